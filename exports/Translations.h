// The program's translations and Qt's own, in the message language (Language.h), which also
// decides the command line's messages and the C library's. The program's texts are written in
// English; translations/calendarx_<lang>.ts holds the other languages and is compiled into the
// program. The texts the calendar itself draws or shows ("計算", the captions,
// "'%s' は整数ではありません") are not translated.
#pragma once

#include <QString>
#include <string>

class QCoreApplication;

// Loads the translations for `language` ("ja"; empty for English, the texts as written) once;
// later calls do nothing. Needs no application, so the command line can speak the user's
// language before one exists.
void LoadTranslations(const std::string& language);

// Installs the loaded translations (loading them first for the message language if need be) in
// the application, so that tr() and Qt's own dialogs and texts use them. When the program speaks
// English, the C library's messages are its English too: the application has set the locale
// from the environment, and the C library has catalogs of languages the program has not.
void InstallTranslations(QCoreApplication& application);

// `sourceText` in the loaded language; for texts needed before an application exists. Mark
// the source with QT_TRANSLATE_NOOP(context, text) where it is defined, so that lupdate finds it.
QString Translate(const char* context, const char* sourceText);
