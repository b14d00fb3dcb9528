// The menu bar: every command in its menu with its shortcut, and each entry running the handler
// that its shortcut and its button run.
#include "FrameFixture.h"

#include "AboutBox.h"
#include "Export.h"
#include "SheetTextExport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

namespace {

// Each menu's entries by object name, "-" for a separator.
std::map<QString, QStringList> MenuEntries(const TFrameForm& form) {
    // Keyed by the title with its ampersand, as in "&File". A map sorts its keys, so the order of
    // the menus on the bar is lost here and the test checks it separately; the order of entries
    // within a menu is kept. A menu without entries gets no key.
    std::map<QString, QStringList> menus;
    for (const QAction* menu : form.menuBar()->actions())
        for (const QAction* action : menu->menu()->actions())
            menus[menu->text()].append(action->isSeparator() ? QStringLiteral("-")
                                                             : action->objectName());
    return menus;
}

// The search goes through all descendants of the form, so entries of submenus are found as well.
// The name has to exist, since the result is dereferenced; the form owns the action, and the
// reference lasts no longer than the form.
QAction& ActionNamed(const TFrameForm& form, const char* name) {
    auto* action = form.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return *action;
}

} // namespace

TEST_F(FrameTest, MenusOfferEveryCommandWithItsShortcut) {
    // Only created, never shown: the menus and their first check marks must be complete once the
    // constructor has returned.
    TFrameForm& form = Create();
    QStringList titles;
    for (const QAction* menu : form.menuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(form.ViewMenu(), form.menuBar()->actions()[2]->menu());

    const std::map<QString, QStringList> menus = MenuEntries(form);
    // A missing menu makes at() throw, which fails the test instead of comparing with an empty
    // list.
    EXPECT_EQ(menus.at("&File"),
              QStringList({"OpenAction", "-", "SavePictureAction", "SaveTextAction",
                           "ExportPdfAction", "ExportSvgAction", "-", "PrintAction",
                           "PrintPreviewAction", "-", "QuitAction"}));
    EXPECT_EQ(menus.at("&Edit"), QStringList({"CopyPictureAction"}));
    EXPECT_EQ(menus.at("&View"),
              QStringList({"CalculateAction", "FontAction", "-", "FitMenu", "HolidaysMenu",
                           "StyleMenu", "AlmanacMenu", "DesignMenu"}));
    // A submenu appears in its parent as a single action. It is looked up as a QAction by that
    // name, and its menu() leads to the entries.
    QStringList style;
    for (const QAction* action :
         form.findChild<QAction*>(QStringLiteral("StyleMenu"))->menu()->actions())
        style.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(style, QStringList({"SaturdaysBlueAction", "MarkTodayAction", "NotesAction", "-",
                                  "WeekStartMenu", "YearTitleMenu", "MonthTitleMenu", "-",
                                  "SaturdayColorAction", "SundayColorAction", "HolidayColorAction",
                                  "DaysColorAction", "InkAction", "-", "DefaultLookAction"}));
    QStringList fits;
    for (const QAction* action :
         form.findChild<QAction*>(QStringLiteral("FitMenu"))->menu()->actions()) {
        fits.append(action->objectName());
        EXPECT_TRUE(action->isCheckable());
        // Holds for exactly one entry: no fitting is the choice a new window starts with, and the
        // other two must be unchecked.
        EXPECT_EQ(action->isChecked(), action->objectName() == QLatin1String("FitNoneAction"));
    }
    EXPECT_EQ(fits, QStringList({"FitNoneAction", "FitCoverAction", "FitContainAction"}));
    QStringList almanac;
    for (const QAction* action :
         form.findChild<QAction*>(QStringLiteral("AlmanacMenu"))->menu()->actions()) {
        almanac.append(action->objectName());
        EXPECT_TRUE(action->isCheckable());
        // Unlike the fit entries, none of these is on at the start.
        EXPECT_FALSE(action->isChecked());
    }
    EXPECT_EQ(almanac, QStringList({"RokuyoAction", "LunarAction", "SekkiAction", "ZassetsuAction",
                                    "MoonAction"}));
    EXPECT_EQ(menus.at("&Help"), QStringList({"AboutAction", "AboutQtAction"}));

    const std::pair<const char*, const char*> shortcuts[] = {
        {"OpenAction", "Ctrl+O"},
        {"SavePictureAction", "Ctrl+S"},
        {"SaveTextAction", ""},
        {"ExportPdfAction", "Ctrl+Shift+E"},
        {"ExportSvgAction", ""},
        {"PrintAction", "Ctrl+P"},
        {"QuitAction", "Ctrl+Q"},
        {"CopyPictureAction", "Ctrl+C"},
        {"AboutAction", ""},
        {"CalculateAction", "F5"},
        {"FontAction", "Ctrl+Shift+F"},
    };
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(ActionNamed(form, name).shortcut(), QKeySequence(QString::fromLatin1(keys)))
            << name;
}

// Each command through its menu entry and through its shortcut reaches the same dialog (the
// Open command also through its button).
TEST_F(FrameTest, MenuEntriesRunWhatTheirShortcutsRun) {
    TFrameForm& form = Show();
    QTemporaryDir dir;
    int opened = 0;
    // The comma expression counts the call and then returns false. Each command thus gets as far
    // as its dialog and is cancelled there, so nothing is opened, written or printed. The Choosers
    // below work the same way.
    form.OpenDialog1.Chooser = [&](TOpenDialog&) { return ++opened, false; };
    int picturesSaved = 0;
    form.PictureSaveDialog.Chooser = [&](TOpenDialog&) { return ++picturesSaved, false; };
    int pdfsExported = 0;
    form.PdfSaveDialog.Chooser = [&](TOpenDialog&) { return ++pdfsExported, false; };
    int printed = 0;
    form.PrintChooser = [&](QPrinter&) { return ++printed, false; };
    // Pairs each action with the counter of its own dialog, so an entry wired to another command
    // leaves its counter behind and fails.
    const struct {
        const char* Action;
        int* Count;
    } commands[] = {{"OpenAction", &opened},
                    {"SavePictureAction", &picturesSaved},
                    {"ExportPdfAction", &pdfsExported},
                    {"PrintAction", &printed}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.Action);
        QAction& action = ActionNamed(form, c.Action);
        action.trigger();
        // The count goes to 1 by the menu entry and to 2 by the key press, so each route must
        // reach the dialog exactly once.
        EXPECT_EQ(*c.Count, 1);
        form.Memo1->setFocus();
        // The keys are taken from the action itself, so this loop tests that the shortcut works
        // and leaves which keys it has to the test above. Copy is not in the list because Ctrl+C
        // in the text box copies text.
        const QKeyCombination keys = action.shortcut()[0];
        QTest::keyClick(form.Memo1, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(*c.Count, 2);
    }
    form.Button3->click();
    // Two from the loop and one from the button.
    EXPECT_EQ(opened, 3);
    int svgsExported = 0;
    form.SvgSaveDialog.Chooser = [&](TOpenDialog&) { return ++svgsExported, false; };
    ActionNamed(form, "ExportSvgAction").trigger();
    EXPECT_EQ(svgsExported, 1);

    // Save Text: the encoding is the filter chosen in the dialog.
    form.TextSaveDialog.Chooser = [&](TOpenDialog& dialog) {
        dialog.FileName = dir.filePath("sheet.txt");
        // The second filter stands for Shift-JIS, so the file must equal SheetTextCp932 of the
        // sheet.
        dialog.FilterIndex = 2;
        return true;
    };
    ActionNamed(form, "SaveTextAction").trigger();
    QFile saved(dir.filePath("sheet.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), SheetTextCp932(Calendar().SheetLines()));

    QApplication::clipboard()->clear();
    ActionNamed(form, "CopyPictureAction").trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), Picture().size());

    // The About box names the program's version and Qt's.
    EXPECT_TRUE(AboutText().contains(QStringLiteral(CALENDARX_VERSION)));
    EXPECT_TRUE(AboutText().contains(QString::fromLatin1(qVersion())));
    // ... and the program's copyright and licence.
    EXPECT_TRUE(AboutText().contains(QStringLiteral("Copyright 2026 the calendarx developers")));
    EXPECT_TRUE(AboutText().contains(QStringLiteral("MIT licence")));
    QString aboutTitle;
    // The timer has to be set before the action is triggered: the modal box holds up trigger()
    // until it is closed, and the timer fires while the box is waiting. If no box is open, the
    // title stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            aboutTitle = box->windowTitle();
            box->close();
        }
    });
    ActionNamed(form, "AboutAction").trigger();
    EXPECT_EQ(aboutTitle, QStringLiteral("About calendarx"));
    EXPECT_TRUE(Boxes.empty());

    // A window's shortcut needs that window to be active, and the About box has just been in
    // front. Quitting comes last because it closes the form that the steps before it use.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.Memo1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

// Calculate and Font from the menu run what the buttons run.
TEST_F(FrameTest, CalculateAndFontAreInTheMenu) {
    TFrameForm& form = Show();
    // Typing alone applies nothing; the year reaches the calendar through the Calculate command.
    form.Edit1->setText("2031");
    Calculates = 0;
    ActionNamed(form, "CalculateAction").trigger();
    EXPECT_EQ(Calculates, 1);
    EXPECT_EQ(Calendar().StartYear(), 2031);
    int asked = 0;
    form.FontDialog1.Chooser = [&](TFont& font) {
        ++asked;
        font.SetHeight(-14);
        return true;
    };
    ActionNamed(form, "FontAction").trigger();
    EXPECT_EQ(asked, 1);
    // The counter was not reset, so 2 means that the accepted font caused exactly one more
    // calculation.
    EXPECT_EQ(Calculates, 2);
    EXPECT_EQ(form.Memo1->Font().Height(), -14);
    EXPECT_TRUE(Boxes.empty());
}

// At its smallest the window still shows every control of the panel whole.
TEST_F(FrameTest, EveryControlIsWithinTheWindowAtItsMinimumSize) {
    // The window must be shown, since isVisible is false for every control of a window that is
    // not, and the loop would then skip them all.
    TFrameForm& form = Show();
    // Qt holds a resize to the minimum size, so asking for 1 x 1 gives the smallest window without
    // naming its size here.
    form.resize(1, 1);
    QApplication::processEvents();
    ASSERT_EQ(form.size(), form.minimumSize());
    const QRect client = form.rect();
    for (const QWidget* control : form.Panel1->findChildren<QWidget*>()) {
        // findChildren also returns the inner parts of compound controls. Only visible direct
        // children of the panel are measured.
        if (!control->isVisible() || control->parentWidget() != form.Panel1) continue;
        // Moved into the form's coordinates, the ones client is in. The whole rectangle has to
        // fit: in a client 400 wide, a control 10 wide at x 390 passes and one 11 wide does not.
        const QRect place(control->mapTo(&form, QPoint(0, 0)), control->size());
        EXPECT_TRUE(client.contains(place))
            << control->objectName().toStdString() << " at " << place.x() << "," << place.y() << " "
            << place.width() << "x" << place.height() << " beyond " << client.width() << "x"
            << client.height();
    }
}
