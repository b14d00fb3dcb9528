// The translations follow the locale: Qt's own texts (dialog buttons) and the program's in
// Japanese under a Japanese locale. Loading happens once a process, so the first test owns its
// process's locale; the second installs translators of its own and removes them again.
#include "Translations.h"
#include "Frame.h"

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
                                 "終了(&Q)"}));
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
