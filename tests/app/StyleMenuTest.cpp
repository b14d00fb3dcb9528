// The window's look (View > Style): each choice in the picture and the text, the colour dialog,
// the look remembered for the next window, and a command line's look shown but not stored.
#include "FrameFixture.h"

#include "DayToolTip.h"
#include "StyleMenu.h"

#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// The tests trigger the entries of the style menu and check the result in four places: the
// calendar's style, its picture, the text box and the stored settings. A test first calls Show
// with settings from StartingIn, since the menu, the calendar and the text are reached through
// that window. The fixture's Style group in QSettings is the state that outlives a window, so
// tests of remembering drop Form and call Show again. The two WindowStyleSettings tests need no
// window: they write raw values and read them back with ReadWindowStyle.
TCommandLine StartingIn(int year, int dayH = 1) {
    TCommandLine settings = DefaultCommandLine();
    settings.Settings[cpStartYear] = year;
    settings.Settings[cpDayH] = dayH;
    return settings;
}

// Every test starts and ends with nothing remembered, also when the tests share a process.
class WindowStyle : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Removing a group name deletes the keys below it too. A QSettings without arguments opens
        // the application's own store, the same one Stored() reads.
        QSettings().remove(QStringLiteral("Style"));
    }
    void TearDown() override {
        FrameTest::TearDown();
        QSettings().remove(QStringLiteral("Style"));
    }

    TStyleMenu& Menu() { return Form->StyleMenu(); }
    QString Text() { return Form->Memo1->toPlainText(); }
    // Looks the action up by object name, not by its text, so the lookup does not depend on the
    // language. A wrong name shows up in the failure message.
    QAction* Action(const char* name) {
        auto* action = Form->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Reads through a new QSettings, so a test sees what was stored and not what the calendar
    // shows. Objects on the same store in one process see each other's changes at once.
    static TWindowStyle Stored() {
        QSettings settings;
        return ReadWindowStyle(settings);
    }
};

// The picture's area of a day's cell, found through the calendar's hit-test.
QRect CellOf(TCalendarX& calendar, int month, int day) {
    // Joins the matching pixels one by one, so the result is the rectangle around the whole cell.
    // The year is not compared: the calendar must show a single year, or the cells of two years
    // would merge into one large rectangle.
    QRect cell;
    for (int y = 0; y < calendar.height(); ++y)
        for (int x = 0; x < calendar.width(); ++x) {
            TCalendarDate date;
            if (calendar.DateAt(x, y, date) && date.Month == month && date.Day == day)
                cell |= QRect(x, y, 1, 1);
        }
    EXPECT_FALSE(cell.isEmpty()) << "no cell of " << month << "-" << day;
    return cell;
}

constexpr QRgb kBlue = kJapaneseSaturdayBlue;

TEST_F(WindowStyle, SaturdaysInBlueColourTheSaturdaysAndTheirHead) {
    Show(StartingIn(2027));
    EXPECT_TRUE(Calendar().Style().IsDefault());
    EXPECT_FALSE(HasColor(Picture(), kBlue));
    const QImage plain = Picture();
    // 2 January 2027 is a Saturday in the first week: its head is the line above.
    const QRect saturday = CellOf(Calendar(), 1, 2);
    // With DayH 1 a cell is one line high, so moving it up by one line covers just the weekday's
    // head. This works for a day of the first week; from a later week it would land on another
    // day.
    const QRect head = saturday.translated(0, -Calendar().CharHeight());
    const QRect friday = CellOf(Calendar(), 1, 1);
    // The count is compared with its value after Show, so that the trigger alone accounts for the
    // one further Calculate.
    const int calculates = Calculates;

    Menu().SaturdaysBlueAction()->trigger();
    EXPECT_EQ(Calculates, calculates + 1);
    EXPECT_TRUE(HasColor(Picture(), saturday, kBlue));
    EXPECT_TRUE(HasColor(Picture(), head, kBlue));
    // 1 January 2027 is the Friday beside it: the colour must not spill into the neighbouring
    // cell.
    EXPECT_FALSE(HasColor(Picture(), friday, kBlue));

    // Unticked, no Saturday colour: the calendar's own picture again.
    Menu().SaturdaysBlueAction()->trigger();
    EXPECT_FALSE(Calendar().Style().SaturdayColor);
    EXPECT_EQ(Picture(), plain);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(WindowStyle, EachChoiceShowsInTheText) {
    // Each text must be missing from the default look and appear with its choice. Reiwa 1 is 2019,
    // so 2027 is 令和9年.
    const struct {
        const char* Action;
        QString Shown;
    } cases[] = {
        {"MondayFirstAction", QStringLiteral("月 火 水 木 金 土 日")},
        {"EraYearAction", QStringLiteral("令和9年")},
        {"BothYearsAction", QStringLiteral("2027 令和9年")},
        {"KanjiMonthAction", QStringLiteral("1月")},
        // 元日 below 1 January's number (DayH 2), cut to the cell.
        {"NotesAction", QStringLiteral("元")},
    };
    Show(StartingIn(2027, 2));
    const QString plain = Text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        EXPECT_FALSE(plain.contains(c.Shown));
        Action(c.Action)->trigger();
        EXPECT_TRUE(Text().contains(c.Shown)) << Text().toStdString();
        EXPECT_TRUE(Action(c.Action)->isChecked());
        // Back to the default before the next row, so each choice is tested alone. Otherwise the
        // Monday order of the first row would still be in the text of the later ones.
        Menu().DefaultLookAction()->trigger();
        EXPECT_EQ(Text(), plain);
    }
    EXPECT_TRUE(Action("SundayFirstAction")->isChecked());
    EXPECT_TRUE(Action("PlainYearAction")->isChecked());
    EXPECT_FALSE(Action("NotesAction")->isChecked());
}

TEST_F(WindowStyle, TheColourDialogSetsAColourAndACancelChangesNothing) {
    Show(StartingIn(2027));
    QColor offered;
    // The chooser takes the place of the user: it finds the offered colour in dialog.Color, puts
    // the chosen one there and returns true for OK or false for Cancel.
    Menu().ColorDialog.Chooser = [&offered](TColorDialog& dialog) {
        offered = dialog.Color;
        dialog.Color = QColor(0x00, 0xA0, 0x00);
        return true;
    };
    Menu().ColorAction(TStyleColor::Saturday)->trigger();
    // QColor::rgb() fills the top byte with the alpha value FF; the mask leaves the three colour
    // bytes to compare. No Saturday colour is set yet, and the dialog still opens at the blue.
    EXPECT_EQ(offered.rgb() & 0xFFFFFFU, kBlue);
    EXPECT_EQ(Calendar().Style().SaturdayColor, std::optional<TColor>(0x00A000));
    // The tick stands for any Saturday colour, here a green, and not just for the blue the entry
    // itself sets.
    EXPECT_TRUE(Menu().SaturdaysBlueAction()->isChecked());
    EXPECT_TRUE(HasColor(Picture(), CellOf(Calendar(), 1, 2), 0x00A000));

    // The ink is offered as black, and a cancelled dialog leaves everything as it was.
    const QImage before = Picture();
    const int calculates = Calculates;
    Menu().ColorDialog.Chooser = [&offered](TColorDialog& dialog) {
        offered = dialog.Color;
        // The colour is changed although the dialog is cancelled, which proves that the menu goes
        // by the returned false and not by dialog.Color.
        dialog.Color = Qt::magenta;
        return false;
    };
    Menu().ColorAction(TStyleColor::Ink)->trigger();
    EXPECT_EQ(offered.rgb() & 0xFFFFFFU, clBlack);
    EXPECT_FALSE(Calendar().Style().Ink);
    EXPECT_EQ(Calculates, calculates);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Stored().Style.SaturdayColor, std::optional<TColor>(0x00A000));
}

TEST_F(WindowStyle, TheNextWindowShowsTheLookChosen) {
    Show(StartingIn(2027, 2));
    const QImage plain = Picture();
    const QString plainText = Text();
    Menu().ColorDialog.Chooser = [](TColorDialog& dialog) {
        dialog.Color = QColor(0x80, 0x40, 0x00);
        return true;
    };
    Menu().SaturdaysBlueAction()->trigger();
    Action("MondayFirstAction")->trigger();
    Action("BothYearsAction")->trigger();
    Action("KanjiMonthAction")->trigger();
    Menu().NotesAction()->trigger();
    Menu().MarkTodayAction()->trigger();
    Menu().ColorAction(TStyleColor::Ink)->trigger();
    const TCalendarStyle chosen = Calendar().Style();
    EXPECT_EQ(chosen.Today, std::optional<TCivilDate>(LocalToday()));
    const QImage styled = Picture();
    const QString styledText = Text();

    // The first window is gone before the second is made, so the look can reach the second one
    // through the settings alone.
    Form.reset();
    Show(StartingIn(2027, 2));
    // This includes Today: the settings keep a switch, not the date, and the new window works out
    // the day again.
    EXPECT_EQ(Calendar().Style(), chosen);
    EXPECT_EQ(Picture(), styled);
    EXPECT_EQ(Text(), styledText);
    for (const char* name : {"SaturdaysBlueAction", "MondayFirstAction", "BothYearsAction",
                             "KanjiMonthAction", "NotesAction", "MarkTodayAction"})
        EXPECT_TRUE(Action(name)->isChecked()) << name;

    // The default look is remembered too: the window as with nothing stored.
    Menu().DefaultLookAction()->trigger();
    Form.reset();
    Show(StartingIn(2027, 2));
    EXPECT_TRUE(Calendar().Style().IsDefault());
    EXPECT_EQ(Picture(), plain);
    EXPECT_EQ(Text(), plainText);
    EXPECT_FALSE(Menu().SaturdaysBlueAction()->isChecked());
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(WindowStyle, ACommandLinesLookIsShownAndNotStored) {
    // The remembered look has an era year, which the command line's look lacks, so the checks
    // below can tell which of the two is shown and which is stored.
    TWindowStyle remembered;
    remembered.Style.YearTitle = TYearTitle::Era;
    remembered.MarkToday = true;
    {
        QSettings settings;
        WriteWindowStyle(settings, remembered);
    }
    TCommandLine commandLine = StartingIn(2027);
    ApplyJapaneseLook(commandLine.Style);
    commandLine.Style.Today = TCivilDate{2027, 1, 5};
    commandLine.StyleGiven = true;

    Show(commandLine);
    EXPECT_EQ(Calendar().Style(), commandLine.Style);
    EXPECT_TRUE(Menu().SaturdaysBlueAction()->isChecked());
    EXPECT_TRUE(Menu().MarkTodayAction()->isChecked());
    EXPECT_TRUE(Action("PlainYearAction")->isChecked());
    EXPECT_FALSE(Text().contains(QStringLiteral("令和")));
    EXPECT_EQ(Stored(), remembered);

    // A choice stores the look shown, with the change.
    Action("MondayFirstAction")->trigger();
    // The whole look shown is stored, so the remembered era title gives way to the plain year.
    // Today is cleared because the store holds MarkToday in its place; the calendar itself keeps 5
    // January.
    TWindowStyle expected{commandLine.Style, true};
    expected.Style.Today.reset();
    expected.Style.WeekStart = TWeekStart::Monday;
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(Calendar().Style().Today, commandLine.Style.Today);
}

TEST(WindowStyleSettings, ValuesThatCannotBeReadLeaveTheirPartDefault) {
    QSettings settings;
    settings.beginGroup(QStringLiteral("Style"));
    // Readable and unreadable values are mixed on purpose: a bad Sunday colour or week start must
    // not cost the good Saturday colour and year title beside them.
    settings.setValue(QStringLiteral("SaturdayColor"), QStringLiteral("#0000ff"));
    settings.setValue(QStringLiteral("SundayColor"), QStringLiteral("no colour"));
    settings.setValue(QStringLiteral("WeekStart"), QStringLiteral("friday"));
    settings.setValue(QStringLiteral("YearTitle"), QStringLiteral("both"));
    settings.endGroup();
    TWindowStyle expected;
    expected.Style.SaturdayColor = 0x0000FF;
    expected.Style.YearTitle = TYearTitle::Both;
    EXPECT_EQ(ReadWindowStyle(settings), expected);
    settings.remove(QStringLiteral("Style"));
}

// A switch is read as written ("true" or "false"); anything else is a value that cannot be read.
TEST(WindowStyleSettings, SwitchesOtherThanTrueOrFalseStayOff) {
    // QVariant's own conversion to bool would take "maybe", "2", "TRUE" and "yes" as true, so
    // these rows fail if the reading is ever left to toBool().
    const struct {
        const char* Stored;
        bool Read;
    } cases[] = {{"true", true}, {"false", false}, {"maybe", false}, {"2", false},
                 {"", false},    {"TRUE", false},  {"yes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        QSettings settings;
        settings.beginGroup(QStringLiteral("Style"));
        settings.setValue(QStringLiteral("Notes"), QString::fromLatin1(c.Stored));
        settings.setValue(QStringLiteral("MarkToday"), QString::fromLatin1(c.Stored));
        settings.endGroup();
        const TWindowStyle read = ReadWindowStyle(settings);
        EXPECT_EQ(static_cast<bool>(read.Style.Notes), c.Read);
        EXPECT_EQ(read.MarkToday, c.Read);
        settings.remove(QStringLiteral("Style"));
    }
}

// Where the settings cannot be written, the first choice says so in the status bar, once; the
// choice itself is still in force.
TEST_F(WindowStyle, AChoiceThatCannotBeStoredSaysSoInTheStatusBar) {
    QTemporaryDir dir;
    // The settings' folder is a file: nothing can be written under it, also as root.
    QFile(dir.filePath("calendarx")).open(QIODevice::WriteOnly);
    // A new path counts for QSettings objects made afterwards, so it is set before Show.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    // A guard and not a last line, because the ASSERT below leaves the test early when it fails;
    // later tests would then keep the unusable path.
    const auto restore = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
    });
    Show(StartingIn(2027));
    EXPECT_FALSE(Form->statusBar()->isVisible());
    Menu().SaturdaysBlueAction()->trigger();
    EXPECT_TRUE(Calendar().Style().SaturdayColor);
    EXPECT_TRUE(Form->statusBar()->isVisible());
    const QList<QLabel*> notes =
        Form->statusBar()->findChildren<QLabel*>(QStringLiteral("SettingsNote"));
    // ASSERT and not EXPECT, since the next lines index the first label.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0]->isVisible());
    EXPECT_EQ(notes[0]->text(), QStringLiteral("The choices cannot be stored for the next start"));
    // A Calculate and a further choice leave the one note.
    Form->Button1->click();
    Menu().SetNotes(true);
    EXPECT_TRUE(Form->statusBar()->isVisible());
    EXPECT_EQ(Form->statusBar()->findChildren<QLabel*>(QStringLiteral("SettingsNote")).size(), 1);
    EXPECT_TRUE(Boxes.empty());
}
} // namespace

namespace {

// View > Almanac: each field ticked shows under the numbers after the names, in the text and
// the tooltip, is remembered, and unticked leaves the calendar as it was.
TEST_F(WindowStyle, AlmanacFieldsShowInTheCellsAndTheTooltip) {
    // Cells three lines high and 6 wide leave room for the almanac's words under the day's number.
    TCommandLine wide = StartingIn(2027, 3);
    wide.Settings[cpDayW] = 6;
    Show(wide);
    const QString plain = Text();
    // The tooltip belongs to the calendar, so this reference must not be used after Form.reset()
    // below.
    const TDayToolTip& tip = *Calendar().findChild<TDayToolTip*>();
    const QPoint second = CellOf(Calendar(), 1, 2).center();
    EXPECT_EQ(tip.TextAt(second), QString());

    Menu().AlmanacAction(TNoteField::Rokuyo)->trigger();
    EXPECT_TRUE(Text().contains(QStringLiteral("大安"))) << Text().toStdString();
    EXPECT_EQ(NoteFieldsName(Calendar().Style().Notes), "rokuyo");
    // One ticked field is enough for the full line of old date, rokuyo and day name, while the
    // cell's style holds rokuyo alone.
    EXPECT_EQ(tip.TextAt(second), QStringLiteral("旧2026年11月25日 大安 辛巳"));
    Menu().NotesAction()->trigger();
    Menu().AlmanacAction(TNoteField::Sekki)->trigger();
    // The names come in a fixed order, not in the order of the clicks: rokuyo was ticked before
    // the holidays.
    EXPECT_EQ(NoteFieldsName(Calendar().Style().Notes), "holiday,rokuyo,sekki");
    EXPECT_EQ(tip.TextAt(CellOf(Calendar(), 1, 5).center()),
              QStringLiteral("旧2026年11月28日 友引 甲申\n小寒"));
    EXPECT_EQ(NoteFieldsName(Stored().Style.Notes), "holiday,rokuyo,sekki");
    EXPECT_TRUE(Menu().AlmanacAction(TNoteField::Sekki)->isChecked());
    EXPECT_FALSE(Menu().AlmanacAction(TNoteField::Moon)->isChecked());

    Form.reset();
    Show(wide);
    EXPECT_EQ(NoteFieldsName(Calendar().Style().Notes), "holiday,rokuyo,sekki");
    EXPECT_TRUE(Menu().AlmanacAction(TNoteField::Rokuyo)->isChecked());

    // A trigger toggles, so a second one unticks. With the holidays below, the three fields ticked
    // above are off again and the notes are empty.
    for (const TNoteField field : {TNoteField::Rokuyo, TNoteField::Sekki})
        Menu().AlmanacAction(field)->trigger();
    Menu().NotesAction()->trigger();
    EXPECT_FALSE(Calendar().Style().Notes);
    EXPECT_EQ(Text(), plain);
}

} // namespace
