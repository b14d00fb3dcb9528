/*
 * Turns a source text of the command line into the user's language and fills in its arguments.
 * Message asks Translated for the text, and Translated asks CommandLineLanguage which language to
 * look for in the compiled catalog. The language is one shared optional: the first question fills
 * it from the environment, unless SetCommandLineLanguage has set it before.
 */
#include "Messages.h"

#include "CommandLineCatalog.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A variable that is set but empty counts as unset. With LANG=ja_JP.UTF-8 alone the result is
// "ja"; with LANGUAGE=en:ja as well it is "en", since only the first entry of that list is used.
std::string LanguageOfEnvironment() {
    std::string locale = Environment("LC_ALL");
    if (locale.empty()) locale = Environment("LC_MESSAGES");
    if (locale.empty()) locale = Environment("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
        return "";
    const std::string languages = Environment("LANGUAGE");
    const std::string chosen =
        languages.empty() ? locale : languages.substr(0, languages.find(':'));
    return chosen.substr(0, chosen.find_first_of("_.@"));
}

// No value means not yet determined; an empty string is a finished answer, so the environment is
// not read again.
std::optional<std::string>& ChosenLanguage() {
    static std::optional<std::string> language;
    return language;
}

const char* Translated(const char* source) {
    const std::string& language = CommandLineLanguage();
    if (language.empty()) return source;
    for (std::size_t i = 0; i < kCommandLineCatalogSize; ++i) {
        const TCatalogEntry& entry = kCommandLineCatalog[i];
        if (language == entry.Language && std::strcmp(source, entry.Source) == 0)
            return entry.Translation;
    }
    return source;
}

} // namespace

const std::string& CommandLineLanguage() {
    std::optional<std::string>& language = ChosenLanguage();
    if (!language) language = LanguageOfEnvironment();
    return *language;
}

void SetCommandLineLanguage(const std::string& language) { ChosenLanguage() = language; }

std::string Message(const char* source, const std::vector<std::string>& arguments) {
    const std::string text = Translated(source);
    // One pass, so that a %1 inside an argument (a file name) is not replaced in turn.
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // A number without an argument stays in the text: the % is copied below like any other
            // character.
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }
