/*
 * Decides the message language from the locale variables and keeps it in one string for the whole
 * process. The environment is read when that string is first used; a language set later replaces
 * the result.
 */
#include "Language.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "ja" of "ja_JP.UTF-8", "ja_JP@variant" or "ja".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsCLocale(std::string_view locale) { return locale == "C" || locale == "POSIX"; }

// Setting the language also comes through here, so the environment is read first even when its
// answer is overwritten at once.
std::string& ChosenLanguage() {
    static std::string language = LanguageOf(ProcessLocaleVariables());
    return language;
}

} // namespace

std::string LanguageOf(const TLocaleVariables& variables) {
    std::string_view locale = variables.All;
    if (locale.empty()) locale = variables.Messages;
    if (locale.empty()) locale = variables.Lang;
    // This comes before LANGUAGE is looked at, so LANG=C with LANGUAGE=ja still gives English.
    if (locale.empty() || IsCLocale(locale)) return "";
    if (variables.Language.empty()) return LanguagePart(locale) == "ja" ? "ja" : "";
    std::string_view list = variables.Language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        const std::string_view language = LanguagePart(entry);
        if (language == "ja") return "ja";
        // English ends the search, while other languages are passed over: "en:ja" gives English,
        // "fr:ja" Japanese.
        if (language == "en" || IsCLocale(entry)) return "";
    }
    return "";
}

TLocaleVariables ProcessLocaleVariables() {
    return {Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG"),
            Environment("LANGUAGE")};
}

const std::string& MessageLanguage() { return ChosenLanguage(); }

void SetMessageLanguage(const std::string& language) { ChosenLanguage() = language; }
