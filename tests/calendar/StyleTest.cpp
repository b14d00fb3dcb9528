// The calendar styles, case by case: each a small sheet whose text and picture are kept under
// tests/data/styles (Name.txt, one UTF-8 line per sheet line, and Name.png). Any change of the
// styled drawing shows here; the calendar's own look is held by the other golden files.
// CALENDARX_UPDATE_GOLDEN=1 writes the reference files anew (only for a deliberate change).
#include "ImageCompare.h"
#include "ShiftJis.h"
#include "TestCalendar.h"

#include "DaysFile.h"
#include "ICalendarDays.h"
#include "SheetPainter.h"
#include "UserDays.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct StyleCase {
    std::string Name;
    int Year, Month, Count;
    int RowB, ColB, DayW, DayH, GapW;
    bool Lines;
    TCalendarStyle Style;
    const char* Days = nullptr; // a days file of plain text, UTF-8
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.Name; }

TCalendarStyle Japanese() {
    TCalendarStyle style;
    ApplyJapaneseLook(style);
    return style;
}

TCalendarStyle With(TCalendarStyle style, void (*change)(TCalendarStyle&)) {
    change(style);
    return style;
}

QString DataPath(const std::string& name, const char* extension) {
    return QString(CALENDARX_TEST_DATA) + "/styles/" + QString::fromStdString(name) + extension;
}

bool Updating() { return qEnvironmentVariableIntValue("CALENDARX_UPDATE_GOLDEN") == 1; }

void Draw(TestCalendar& cal, const StyleCase& c) {
    cal.SetCalendarEnabled(false);
    cal.SetStartYear(c.Year);
    cal.SetStartMonth(c.Month);
    cal.SetCount(c.Count);
    cal.SetRowB(c.RowB);
    cal.SetColB(c.ColB);
    cal.SetDayW(c.DayW);
    cal.SetDayH(c.DayH);
    cal.SetGapW(c.GapW);
    cal.SetLines(c.Lines);
    cal.SetSundayRed(true);
    cal.SetHolidayRed(true);
    if (c.Days) {
        TDaySettings days;
        days.Files.push_back(ParseDaysFile("days.txt", c.Days, ReadICalendarDays));
        cal.SetDaySettings(days);
    }
    cal.SetStyle(c.Style);
    cal.SetCalendarEnabled(true);
}

class Styles : public testing::TestWithParam<StyleCase> {};

TEST_P(Styles, TextAndPictureAreTheReferences) {
    const StyleCase& c = GetParam();
    TestCalendar cal;
    Draw(cal, c);

    QString text;
    for (const std::string& line : cal.SheetLines().Lines())
        text += SjisToUnicode(line) + '\n';
    const QImage picture = cal.Picture().Bitmap().Image().convertToFormat(QImage::Format_RGB32);
    if (Updating()) {
        QDir().mkpath(QString(CALENDARX_TEST_DATA) + "/styles");
        QFile file(DataPath(c.Name, ".txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        ASSERT_TRUE(picture.save(DataPath(c.Name, ".png"), "PNG"));
    }
    QFile file(DataPath(c.Name, ".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no reference text for " << c.Name;
    EXPECT_EQ(text.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    const QImage expected = QImage(DataPath(c.Name, ".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference picture for " << c.Name;
    EXPECT_EQ(FirstDifference(picture, expected), "");
}

// November 2025: Saturday the 1st and 29th, Culture Day on Monday the 3rd, Labour Thanksgiving
// Day on Sunday the 23rd moved to Monday the 24th; user days on a holiday, a Saturday and a
// Sunday.
constexpr const char* kNovemberDays = "2025-11-03 文化祭\n2025-11-29 大掃除\n2025-11-30 休館\n";
// January 2027, New Year's Day on a Friday, Coming of Age Day on the 11th: a second name on it.
constexpr const char* kJanuaryDays = "2027-01-11 成人式の会場当番\n2027-01-20 締切\n";

TCalendarStyle EveryColour() {
    TCalendarStyle style;
    style.SaturdayColor = 0x0000FF;
    style.SundayColor = 0x00A000;
    style.HolidayColor = 0xFF8000;
    style.DaysColor = 0x8000FF;
    style.Ink = 0x505050;
    return style;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Styles,
    testing::Values(
        StyleCase{"SaturdayBlueWithHeads", 2027, 1, 1, 1, 1, 3, 1, 2, false, Japanese()},
        // February 2026 starts on a Sunday: day 1 ends the first row.
        StyleCase{"MondayFirstSundayStart", 2026, 2, 1, 1, 1, 3, 1, 2, true,
                  With(Japanese(), [](TCalendarStyle& s) { s.WeekStart = TWeekStart::Monday; })},
        // June 2026 starts on a Monday: day 1 begins it.
        StyleCase{"MondayFirstMondayStart", 2026, 6, 1, 1, 1, 3, 1, 2, true,
                  With(Japanese(), [](TCalendarStyle& s) { s.WeekStart = TWeekStart::Monday; })},
        StyleCase{"EveryColourInItsOrder", 2025, 11, 1, 1, 1, 4, 1, 2, true, EveryColour(),
                  kNovemberDays},
        StyleCase{"HolidayColourForUserDays", 2025, 11, 1, 1, 1, 4, 1, 2, false,
                  With(EveryColour(), [](TCalendarStyle& s) { s.DaysColor.reset(); }),
                  kNovemberDays},
        // The year of two eras, kanji month titles.
        StyleCase{"EraTitlesTwoEras", 2019, 4, 2, 1, 2, 3, 1, 2, false,
                  With(Japanese(),
                       [](TCalendarStyle& s) {
                           s.YearTitle = TYearTitle::Era;
                           s.MonthTitle = TMonthTitle::Kanji;
                       })},
        StyleCase{
            "BothTitlesAcrossPages", 1988, 12, 3, 1, 1, 4, 1, 2, false,
            With(TCalendarStyle{}, [](TCalendarStyle& s) { s.YearTitle = TYearTitle::Both; })},
        // January 1989 holds both eras: 21 columns hold "昭和64年/平成元年" but not
        // "1989 昭和64年/平成元年".
        StyleCase{
            "BothTooWideIsTheYear", 1989, 1, 1, 1, 1, 3, 1, 0, false,
            With(TCalendarStyle{}, [](TCalendarStyle& s) { s.YearTitle = TYearTitle::Both; })},
        // The wall calendar: one month a page, names wrapped over DayH - 1 = 2 lines of
        // DayW - 1 = 7 columns; the second name on the 11th finds no line left.
        StyleCase{"WallCalendarNotes", 2027, 1, 1, 1, 1, 8, 3, 2, true,
                  With(Japanese(),
                       [](TCalendarStyle& s) {
                           s.Notes = TNoteFields::Holidays();
                           s.WeekStart = TWeekStart::Monday;
                           s.MonthTitle = TMonthTitle::Kanji;
                       }),
                  kJanuaryDays},
        StyleCase{"NotesInNarrowCells", 2025, 11, 1, 1, 1, 4, 2, 2, false,
                  With(EveryColour(), [](TCalendarStyle& s) { s.Notes = TNoteFields::Holidays(); }),
                  kNovemberDays},
        // The almanac under the numbers: 冬至 on the 21st, 閏11月 from the new moon of the 22nd.
        StyleCase{"AlmanacNotesLeapMonth", 2033, 12, 1, 1, 1, 8, 5, 2, true,
                  With(Japanese(),
                       [](TCalendarStyle& s) {
                           s.Notes = *NoteFieldsNamed("holiday,lunar,rokuyo,sekki,moon");
                       })},
        // 節分 and 立春, and 建国記念の日 wrapped over two lines, then cut with … on the 11th.
        StyleCase{
            "AlmanacNotesSeasonalDays", 2027, 2, 1, 1, 1, 6, 3, 2, true,
            With(Japanese(),
                 [](TCalendarStyle& s) { s.Notes = *NoteFieldsNamed("holiday,zassetsu,sekki"); })},
        StyleCase{"TodayFirstDayOfTheSheet", 2027, 1, 2, 1, 2, 3, 1, 2, true,
                  With(Japanese(),
                       [](TCalendarStyle& s) {
                           s.Today = TCivilDate{2027, 1, 1};
                       })},
        StyleCase{"TodayLastDayOfTheSheet", 2027, 1, 2, 1, 2, 3, 2, 2, false,
                  With(Japanese(),
                       [](TCalendarStyle& s) {
                           s.Today = TCivilDate{2027, 2, 28};
                           s.WeekStart = TWeekStart::Monday;
                       })}),
    [](const testing::TestParamInfo<StyleCase>& info) { return info.param.Name; });

// Today's frame is a closed rectangle, corners included, a pixel clear of its digits, with the grid
// and without, in cells of one line and of more.
TEST(StyleToday, TheFrameIsClosedAndClearOfTheDigits) {
    const struct {
        const char* Name;
        int DayW, DayH;
        bool Lines;
    } cases[] = {{"Plain", 3, 1, false}, {"Grid", 3, 1, true}, {"Tall", 4, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestCalendar cal;
        // 15 January 2027, a day of the days file: the frame in its colour, the digits too, and
        // nothing else.
        Draw(cal, {"", 2027, 1, 1, 1, 1, c.DayW, c.DayH, 2, c.Lines,
                   With(TCalendarStyle{},
                        [](TCalendarStyle& s) {
                            s.Today = TCivilDate{2027, 1, 15};
                            s.DaysColor = 0x00A050;
                        }),
                   "2027-01-15 closed\n"});
        const QImage image = cal.Picture().Bitmap().Image();
        const auto ink = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0x00A050; };
        QRect frame;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (ink(x, y)) frame |= QRect(x, y, 1, 1);
        ASSERT_FALSE(frame.isEmpty());
        for (int x = frame.left(); x <= frame.right(); ++x) {
            EXPECT_TRUE(ink(x, frame.top())) << x;
            EXPECT_TRUE(ink(x, frame.bottom())) << x;
        }
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            EXPECT_TRUE(ink(frame.left(), y)) << y;
            EXPECT_TRUE(ink(frame.right(), y)) << y;
        }
        // Nothing on the ring just inside it: the digits keep clear.
        const QRect ring = frame.adjusted(1, 1, -1, -1);
        int touching = 0;
        for (int x = ring.left(); x <= ring.right(); ++x)
            touching += ink(x, ring.top()) + ink(x, ring.bottom());
        for (int y = ring.top() + 1; y < ring.bottom(); ++y)
            touching += ink(ring.left(), y) + ink(ring.right(), y);
        EXPECT_EQ(touching, 0);
        int digits = 0;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                digits += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(digits, 20); // the digits are there, within it
    }
}

// The day under the pointer (the tooltip's) is the one the Monday-first picture shows there.
TEST(StyleHitTest, DayUnderThePointerInMondayFirstColumns) {
    TestCalendar cal;
    Draw(cal, {"", 2026, 2, 1, 1, 1, 3, 1, 2, false, With(TCalendarStyle{}, [](TCalendarStyle& s) {
                   s.WeekStart = TWeekStart::Monday;
               })});
    // February 2026 Monday first: day 1 (a Sunday) in column 7 of row 1, day 2 in column 1 of
    // row 2. A cell is 3 x 8 pixels wide; week row 1 is text line 2.
    const TRect month = cal.Plan().MonthRect(cal.Metrics(), 1);
    const TRect page = cal.Plan().PageRect(cal.Metrics(), 1);
    const auto at = [&](int column, int line) {
        TCalendarDate date{};
        const int x = page.Left + month.Left + 3 + (column - 1) * 24 + 4;
        const int y = page.Top + month.Top + 1 + line * 16 + 4;
        return cal.DateAt(x, y, date) ? date.Day : 0;
    };
    EXPECT_EQ(at(7, 2), 1);
    EXPECT_EQ(at(1, 3), 2);
    EXPECT_EQ(at(6, 2), 0);
    EXPECT_EQ(at(6, 6), 28);
}

} // namespace
