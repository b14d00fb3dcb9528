/*
 * Keeps one pair of translators for the whole program, loaded once and installed once. Translate
 * asks the program's translator directly, while tr() goes through the application after
 * InstallTranslations.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

struct TLoadedTranslations {
    QTranslator Program; // calendarx_<lang>.qm, compiled in under :/translations
    QTranslator Qt;      // qtbase_<lang>.qm from Qt's translations folder
    bool Loaded = false;
    bool Installed = false;
};

// Static, so the translators outlive the calls that hand their addresses to the application.
TLoadedTranslations& Loaded() {
    static TLoadedTranslations translations;
    return translations;
}

} // namespace

void LoadTranslations(const QLocale& locale) {
    TLoadedTranslations& translations = Loaded();
    if (translations.Loaded) return;
    // Set before loading, so a failed load is not tried again.
    translations.Loaded = true;
    // A missing file leaves a translator empty: it then passes every text through.
    (void)translations.Program.load(locale, QStringLiteral("calendarx"), QStringLiteral("_"),
                                    QStringLiteral(":/translations"));
    (void)translations.Qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallTranslations(QCoreApplication& application) {
    LoadTranslations();
    TLoadedTranslations& translations = Loaded();
    if (translations.Installed) return;
    translations.Installed = true;
    // Qt asks the translator installed last first, so the program's texts take precedence over
    // Qt's.
    if (!translations.Qt.isEmpty()) application.installTranslator(&translations.Qt);
    if (!translations.Program.isEmpty()) application.installTranslator(&translations.Program);
}

QString Translate(const char* context, const char* sourceText) {
    LoadTranslations();
    const QString translated = Loaded().Program.translate(context, sourceText);
    // A text without a translation comes back empty, and the English source stands in.
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}
