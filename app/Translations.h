// The program's translations and Qt's own, chosen by the user's locale (LC_ALL, LC_MESSAGES,
// LANG). The program's texts are written in English; translations/calendarx_<lang>.ts holds the
// other languages and is compiled into the program. The texts the calendar itself draws or
// shows ("計算", the captions, "'%s' は整数ではありません") are not translated.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Loads the translations for `locale` once; later calls do nothing. Needs no application, so
// the command line can speak the user's language before one exists.
void LoadTranslations(const QLocale& locale = QLocale::system());

// Installs the loaded translations (loading them first if need be) in the application, so that
// tr() and Qt's own dialogs and texts use them.
void InstallTranslations(QCoreApplication& application);

// `sourceText` in the loaded language; for texts needed before an application exists. Mark
// the source with QT_TRANSLATE_NOOP(context, text) where it is defined, so that lupdate finds it.
QString Translate(const char* context, const char* sourceText);
