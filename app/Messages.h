// The command line's own texts (messages, help) in the user's language.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The context of the command line's texts in the translations.
inline constexpr char kCommandLineContext[] = "CommandLine";

// `source` translated, each %1 ... %9 replaced by the argument of that number, as UTF-8. Mark
// the source with QT_TRANSLATE_NOOP("CommandLine", ...) where it is written.
std::string Message(const char* source, const QStringList& arguments = {});

// "'text'": how the command line quotes what the user gave.
QString Quoted(const QString& text);
