// The translations follow the locale: Qt's own texts (dialog buttons) in Japanese under a
// Japanese locale. Loading happens once a process, so this test owns its process's locale.
#include "Translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Translations, JapaneseLocaleGivesQtsDialogsInJapanese) {
    LoadTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    InstallTranslations(*QCoreApplication::instance());
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // A text with no translation passes through as written.
    EXPECT_EQ(Translate("NoSuchContext", "calendarx"), QStringLiteral("calendarx"));
}
