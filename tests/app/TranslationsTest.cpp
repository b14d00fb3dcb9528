// The translations follow the locale: Qt's own texts (dialog buttons) and the program's in
// Japanese under a Japanese locale. Loading happens once a process, so the first test owns its
// process's locale; the second installs translators of its own and removes them again.
#include "Translations.h"
#include "FrameFixture.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>

TEST(Translations, JapaneseLocaleGivesQtsDialogsInJapanese) {
    LoadTranslations("ja");
    InstallTranslations(*QCoreApplication::instance());
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // A text with no translation passes through as written.
    EXPECT_EQ(Translate("NoSuchContext", "calendarx"), QStringLiteral("calendarx"));
}

namespace {

// Japanese for the program's texts and Qt's while it exists.
class TJapanese {
  public:
    TJapanese() {
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        EXPECT_TRUE(FProgram.load(japanese, QStringLiteral("calendarx"), QStringLiteral("_"),
                                  QStringLiteral(":/translations")));
        EXPECT_TRUE(FQt.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&FQt);
        QCoreApplication::installTranslator(&FProgram);
    }
    ~TJapanese() {
        QCoreApplication::removeTranslator(&FProgram);
        QCoreApplication::removeTranslator(&FQt);
    }
    TJapanese(const TJapanese&) = delete;
    TJapanese& operator=(const TJapanese&) = delete;

  private:
    QTranslator FProgram;
    QTranslator FQt;
};

} // namespace

// In Japanese the program's own texts (menus, the text box's menu, Qt's entries in it) are
// Japanese; the window's captions and "計算", "フォント", "開く" stay as they are.
TEST(Translations, JapaneseGivesTheWindowsMenusInJapaneseAndKeepsItsCaptions) {
    const TJapanese japanese;
    TFrameForm form;
    QStringList titles;
    for (const QAction* menu : form.menuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}));
    QStringList file;
    for (const QAction* action : form.menuBar()->actions()[0]->menu()->actions())
        if (!action->isSeparator()) file.append(action->text());
    EXPECT_EQ(file, QStringList({"開く(&O)...", "画像を保存(&S)...", "テキストを保存(&T)...",
                                 "PDF に書き出す(&E)...", "SVG に書き出す(&V)...", "印刷(&P)...",
                                 "印刷プレビュー(&W)...", "終了(&Q)"}));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("CopyPictureAction"))->text(),
              QStringLiteral("画像をコピー(&C)"));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("StyleMenu"))->text(),
              QStringLiteral("表示スタイル(&S)"));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("SaturdaysBlueAction"))->text(),
              QStringLiteral("土曜日を青にする(&B)"));

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_EQ(form.Button1->text(), QStringLiteral("計算"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("フォント"));
    EXPECT_EQ(form.Button3->text(), QStringLiteral("開く"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("StartYear"));
    EXPECT_EQ(form.CheckBox4->text(), QStringLiteral("CalendarOnly"));
    EXPECT_TRUE(form.OpenDialog1.Filter.endsWith(QStringLiteral("全てのファイル|*.*")));

    const std::unique_ptr<QMenu> textMenu(form.Memo1->createStandardContextMenu());
    EXPECT_EQ(textMenu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("元に戻す(&U)"));
}

// Every text of the sources has its Japanese: lupdate marks a new or changed one unfinished.
TEST(Translations, JapaneseHasNoUnfinishedText) {
    QFile file(QStringLiteral(CALENDARX_TEST_DATA "/../../translations/calendarx_ja.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    QStringList unfinished;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
            unfinished.append(source);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(unfinished.isEmpty()) << unfinished.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The letters after "&" in the entries of a menu, upper case, with the entries that have each.
std::map<QChar, QStringList> Mnemonics(const QStringList& entries) {
    std::map<QChar, QStringList> letters;
    for (const QString& entry : entries) {
        const QString text = entry.section(QLatin1Char('\t'), 0, 0);
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] != QLatin1Char('&')) letters[text[i + 1].toUpper()].append(entry);
            ++i;
        }
    }
    return letters;
}

// The menus that share a letter, each with its entries; every submenu is walked.
void RepeatedMnemonics(const QString& menu, const QStringList& entries, QStringList& repeated) {
    for (const auto& [letter, having] : Mnemonics(entries))
        if (having.size() > 1) repeated.append(menu + ": " + having.join(QStringLiteral(", ")));
}
void RepeatedMnemonics(const QMenu& menu, QStringList& repeated) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        entries.append(action->text());
        if (action->menu()) RepeatedMnemonics(*action->menu(), repeated);
    }
    RepeatedMnemonics(menu.title(), entries, repeated);
}

QStringList RepeatedMnemonics(TFrameForm& form) {
    QStringList repeated;
    QStringList bar;
    for (const QAction* menu : form.menuBar()->actions()) {
        bar.append(menu->text());
        RepeatedMnemonics(*menu->menu(), repeated);
    }
    RepeatedMnemonics(QStringLiteral("menu bar"), bar, repeated);
    RepeatedMnemonics(QStringLiteral("text box"), ContextMenuTexts(form.Memo1), repeated);
    RepeatedMnemonics(QStringLiteral("picture"), ContextMenuTexts(form.CalendarX1), repeated);
    return repeated;
}

} // namespace

// In every menu, the menu bar's and the context menus, each letter underlined once, in English
// and in Japanese.
TEST(Translations, NoMenuRepeatsAMnemonic) {
    {
        TFrameForm form;
        const QStringList repeated = RepeatedMnemonics(form);
        EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QLatin1Char('\n')).toStdString();
    }
    const TJapanese japanese;
    TFrameForm form;
    const QStringList repeated = RepeatedMnemonics(form);
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QLatin1Char('\n')).toStdString();
}
