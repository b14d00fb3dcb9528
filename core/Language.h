// The one language of everything the program says: its own messages, Qt's translations and the
// C library's messages. Standard C++ only.
#pragma once

#include <string>

// The locale variables as the C library reads them; an empty one counts as unset.
struct TLocaleVariables {
    std::string All;      // LC_ALL
    std::string Messages; // LC_MESSAGES
    std::string Lang;     // LANG
    std::string Language; // LANGUAGE
};

// "ja" for Japanese, empty for English (the texts as written). The locale is the first of
// LC_ALL, LC_MESSAGES and LANG that is set. As gettext does, LANGUAGE is ignored when the
// locale is C or POSIX (or none is set), which gives English; otherwise LANGUAGE, a list such as
// "ja:en", is read in order and its first Japanese, English or C entry decides (a list of
// neither gives English, the texts as written), and without LANGUAGE the locale's language
// decides.
std::string LanguageOf(const TLocaleVariables& variables);

// The locale variables of this process.
TLocaleVariables ProcessLocaleVariables();

// LanguageOf this process's environment, read once.
const std::string& MessageLanguage();
// Sets it instead (the tools that write English files, tests).
void SetMessageLanguage(const std::string& language);
