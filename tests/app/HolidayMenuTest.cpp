// The window's holiday entries: the law chosen, days files added and removed, a bad file shown
// in the error box, and the names of the day under the mouse.
#include "FrameFixture.h"

#include "DayToolTip.h"
#include "HolidayMenu.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

namespace {

// Drives the holiday entries by triggering their actions, then looks at what reached the calendar:
// its day settings, the drawn picture, the count of recalculations and the text under the mouse.
// Show comes first in each test, since the menu and the calendar are reached through the form.
// Checked and enabled states are read after a call of AddTo. Choosing a file goes through a
// replaceable Chooser, so no dialog waits for a user.
QString Fixture(const char* name) { return QStringLiteral(CALENDARX_TEST_DATA "/days/") + name; }

TCommandLine StartingIn(int year) {
    TCommandLine settings = DefaultCommandLine();
    settings.Settings[cpStartYear] = year;
    return settings;
}

// A point of the picture over the day, found through the calendar's hit-test.
QPoint PointOf(TCalendarX& calendar, int month, int day) {
    // Samples every fourth pixel, row by row, and returns the first hit; a day drawn smaller than
    // 4 pixels either way could slip between the samples. The year is not compared, so with
    // several years on show the first match would win.
    for (int y = 0; y < calendar.height(); y += 4)
        for (int x = 0; x < calendar.width(); x += 4) {
            TCalendarDate date;
            if (calendar.DateAt(x, y, date) && date.Month == month && date.Day == day)
                return {x, y};
        }
    // The failure does not stop the caller, which goes on with the point (0, 0).
    ADD_FAILURE() << "no point over " << month << "-" << day;
    return {};
}

TEST_F(FrameTest, TheTextBoxsContextMenuOffersTheHolidayEntries) {
    TFrameForm& form = Show();
    const QStringList texts = ContextMenuTexts(form.Memo1);
    EXPECT_TRUE(texts.contains(QStringLiteral("&Open Days File...")));
    EXPECT_TRUE(texts.contains(form.HolidayMenu().HistoryAction()->text()));
}

TEST_F(FrameTest, TheLawOfTheHolidaysIsChosenInTheContextMenu) {
    TFrameForm& form = Show(StartingIn(2019));
    THolidayMenu& holidays = form.HolidayMenu();
    QMenu menu;
    holidays.AddTo(menu);
    EXPECT_TRUE(holidays.BuiltInAction()->isChecked());
    EXPECT_FALSE(holidays.RemoveDaysAction()->isEnabled());
    const QImage builtIn = Picture();
    // Taken after the form is up, so that the comparison below counts just the one recalculation
    // caused by the trigger.
    const int calculates = Calculates;

    holidays.HistoryAction()->trigger();
    EXPECT_EQ(Calendar().DaySettings().Law, THolidayLaw::History);
    EXPECT_EQ(Calculates, calculates + 1);
    EXPECT_NE(Picture(), builtIn);
    holidays.AddTo(menu);
    EXPECT_TRUE(holidays.HistoryAction()->isChecked());

    // Going back must give the very same picture, which shows that nothing of the other law stays
    // behind.
    holidays.BuiltInAction()->trigger();
    EXPECT_EQ(Picture(), builtIn);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FrameTest, DaysFilesAreAddedAndNamedUnderTheMouse) {
    TFrameForm& form = Show(StartingIn(2027));
    THolidayMenu& holidays = form.HolidayMenu();
    const TDayToolTip& tip = *Calendar().findChild<TDayToolTip*>();
    const QPoint newYear = PointOf(Calendar(), 1, 1);
    EXPECT_EQ(tip.TextAt(newYear), QStringLiteral("元日"));
    EXPECT_EQ(tip.TextAt(PointOf(Calendar(), 1, 2)), QString());
    // The tooltip event over the day shows it.
    QHelpEvent help(QEvent::ToolTip, newYear, Calendar().mapToGlobal(newYear));
    // sendEvent delivers at once, so the tooltip's text can be read on the next line, and the
    // event may live on the stack because Qt does not take it over.
    QApplication::sendEvent(&Calendar(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("元日"));

    // Stands in for the user: it fills in the file name and returns true, as for an accepted
    // choice.
    holidays.DaysDialog.Chooser = [](TOpenDialog& dialog) {
        dialog.FileName = Fixture("syukujitsu-sjis.csv");
        return true;
    };
    holidays.OpenDaysAction()->trigger();
    ASSERT_EQ(Calendar().DaySettings().Files.size(), 1U);
    // 1 January is named by both sources: the law's name comes first, then the file's name for the
    // day with the file in brackets. 29 December is named by the file alone.
    EXPECT_EQ(tip.TextAt(newYear), QStringLiteral("元日\n元日（syukujitsu-sjis.csv）"));
    EXPECT_EQ(tip.TextAt(PointOf(Calendar(), 12, 29)),
              QStringLiteral("年末休業（syukujitsu-sjis.csv）"));

    // A file that cannot be used: the error box, and the calendar as before.
    const QImage before = Picture();
    // A refused file must leave this count, the list of files and the picture unchanged; the file
    // added earlier stays in use.
    const int calculates = Calculates;
    holidays.DaysDialog.Chooser = [](TOpenDialog& dialog) {
        dialog.FileName = Fixture("missing.ics");
        return true;
    };
    holidays.OpenDaysAction()->trigger();
    const std::vector<QString> errors = TakeErrors();
    // Fatal, because errors[0] is read next and must exist.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("missing.ics: cannot be read")))
        << errors[0].toStdString();
    EXPECT_EQ(Calendar().DaySettings().Files.size(), 1U);
    EXPECT_EQ(Calculates, calculates);
    EXPECT_EQ(Picture(), before);

    QMenu menu;
    holidays.AddTo(menu);
    // An action disabled with setEnabled(false) ignores trigger(), so the enabled state is settled
    // first.
    ASSERT_TRUE(holidays.RemoveDaysAction()->isEnabled());
    holidays.RemoveDaysAction()->trigger();
    EXPECT_TRUE(Calendar().DaySettings().Files.empty());
    // The name on 29 December came from the file, so its absence shows that the calendar dropped
    // the file's days and not just the list entry.
    EXPECT_EQ(tip.TextAt(PointOf(Calendar(), 12, 29)), QString());
}

} // namespace
