// The command line's own texts (messages, help) in the user's language, from the catalog that
// the build compiles out of translations/calendarx_*.ts. Standard C++ only.
#pragma once

#include <string>
#include <vector>

// Marks a text for lupdate, as Qt's own macro of the same name (and definition) does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The context of the command line's texts in the translations.
inline constexpr char kCommandLineContext[] = "CommandLine";

// The language of the command line: "ja" under a Japanese locale, empty (English, the texts as
// written) otherwise. As the C library chooses: LC_ALL, LC_MESSAGES, LANG for the locale, and
// LANGUAGE before it unless the locale is C or POSIX. Read once.
const std::string& CommandLineLanguage();
// Sets it instead (the tools that write English files, tests).
void SetCommandLineLanguage(const std::string& language);

// `source` translated, each %1 ... %9 replaced by the argument of that number, as UTF-8. Mark
// the source with QT_TRANSLATE_NOOP("CommandLine", ...) where it is written.
std::string Message(const char* source, const std::vector<std::string>& arguments = {});

// "'text'": how the command line quotes what the user gave.
std::string Quoted(const std::string& text);
