/*
 * Holds one pair of translators for the whole process, filled once in the language of the first
 * load. The texts reach the user by two ways: through the application after InstallTranslations,
 * or straight from the program's translator through Translate. Both load first, so neither depends
 * on an earlier call.
 */
#include "Translations.h"

#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace {

struct TLoadedTranslations {
    QTranslator Program; // calendarx_<lang>.qm, compiled in under :/translations
    QTranslator Qt;      // qtbase_<lang>.qm from Qt's translations folder
    std::string Language;
    bool Loaded = false;
    bool Installed = false;
};

// Static, because installTranslator keeps only pointers: the translators must outlive their use by
// the application.
TLoadedTranslations& Loaded() {
    static TLoadedTranslations translations;
    return translations;
}

} // namespace

void LoadTranslations(const std::string& language) {
    TLoadedTranslations& translations = Loaded();
    if (translations.Loaded) return;
    // Set before the language is looked at, so a first call for English settles the matter too,
    // and a later "ja" loads nothing.
    translations.Loaded = true;
    translations.Language = language;
    // English is the texts as written: both translators stay empty and pass every text through,
    // as they do when a file is missing.
    if (language.empty()) return;
    const QLocale locale(QString::fromStdString(language));
    (void)translations.Program.load(locale, QStringLiteral("calendarx"), QStringLiteral("_"),
                                    QStringLiteral(":/translations"));
    (void)translations.Qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallTranslations(QCoreApplication& application) {
    LoadTranslations(MessageLanguage());
    TLoadedTranslations& translations = Loaded();
    if (translations.Installed) return;
    translations.Installed = true;
    if (translations.Language.empty()) std::setlocale(LC_MESSAGES, "C");
    // Qt asks the translator installed last first, so the program's own texts go before Qt's.
    if (!translations.Qt.isEmpty()) application.installTranslator(&translations.Qt);
    if (!translations.Program.isEmpty()) application.installTranslator(&translations.Program);
}

QString Translate(const char* context, const char* sourceText) {
    LoadTranslations(MessageLanguage());
    const QString translated = Loaded().Program.translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}
