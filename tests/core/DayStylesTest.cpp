// Monday-first columns, notes cut to the cell, colours by name and the colour of each kind of day.
#include "CellNote.h"
#include "ColorNames.h"
#include "LayoutSettings.h"
#include "MonthDays.h"
#include "MonthInk.h"
#include "WeekStart.h"

#include "Sjis.h"

#include <gtest/gtest.h>

TEST(WeekStart, MondayFirstPutsSundayLast) {
    const std::int32_t mondayFirst[7] = {2, 3, 4, 5, 6, 7, 1};
    for (std::int32_t column = 1; column <= 7; ++column) {
        EXPECT_EQ(WeekdayAtColumn(column, TWeekStart::Sunday), column);
        EXPECT_EQ(WeekdayAtColumn(column, TWeekStart::Monday), mondayFirst[column - 1]);
        EXPECT_EQ(ColumnOfWeekday(mondayFirst[column - 1], TWeekStart::Monday), column);
    }
    EXPECT_EQ(WeekStartNamed("monday"), TWeekStart::Monday);
    EXPECT_EQ(WeekStartNamed("Mon"), std::nullopt);
}

// The view moves the days of the Sunday grid into its columns and back: day 1 in its weekday's
// column of row 1, whatever that weekday is.
TEST(WeekStart, ViewCellsAndSundayGridPositions) {
    struct Case {
        TWeekStart start;
        std::int32_t firstWeekday;
        std::int32_t day;
        std::int64_t row, column;   // in the view
        std::int64_t weekday, week; // in the Sunday grid
    };
    const Case cases[] = {
        {TWeekStart::Sunday, 4, 1, 1, 4, 4, 1}, // January 2025: Wednesday
        {TWeekStart::Sunday, 4, 5, 2, 1, 1, 2},
        {TWeekStart::Monday, 4, 1, 1, 3, 4, 1},
        {TWeekStart::Monday, 4, 5, 1, 7, 1, 2}, // the first Sunday ends row 1
        {TWeekStart::Monday, 4, 6, 2, 1, 2, 2},
        {TWeekStart::Monday, 1, 1, 1, 7, 1, 1}, // a month that starts on a Sunday
        {TWeekStart::Monday, 1, 2, 2, 1, 2, 1},
        {TWeekStart::Monday, 1, 31, 6, 2, 3, 5}, // ... needs all six rows
        {TWeekStart::Monday, 2, 1, 1, 1, 2, 1},  // one that starts on a Monday
        {TWeekStart::Monday, 2, 28, 4, 7, 1, 5},
    };
    for (const Case& c : cases) {
        const TWeekView view(c.start, c.firstWeekday);
        const TDayCell cell = view.CellOfDay(c.day);
        EXPECT_EQ(cell.Row, c.row) << c.firstWeekday << " " << c.day;
        EXPECT_EQ(cell.Column, c.column) << c.firstWeekday << " " << c.day;
        const TDayCell moved = view.CellOfPosition(c.weekday, c.week);
        EXPECT_EQ(moved.Row, c.row) << c.firstWeekday << " " << c.day;
        EXPECT_EQ(moved.Column, c.column) << c.firstWeekday << " " << c.day;
        const TDayCell back = view.PositionOfCell(c.row, c.column);
        EXPECT_EQ(back.Column, c.weekday) << c.firstWeekday << " " << c.day;
        EXPECT_EQ(back.Row, c.week) << c.firstWeekday << " " << c.day;
    }
}

TEST(CellNote, CutBetweenWholeCharacters) {
    const std::string name = Sjis("スポーツの日");
    struct Case {
        std::size_t columns;
        const char* expected;
    };
    const Case cases[] = {
        {0, ""},
        {1, ""},
        {2, "ス"},
        {3, "ス"},
        {7, "スポー"},
        {12, "スポーツの日"},
        {40, "スポーツの日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutToColumns(name, c.columns), Sjis(c.expected)) << c.columns;
    // Single-byte characters and a lone lead byte at the end take one column each.
    EXPECT_EQ(CutToColumns("Day 1", 3), "Day");
    EXPECT_EQ(CutToColumns(std::string("A\x93"), 2), std::string("A\x93"));
}

TEST(ColorNames, NamesQtKnowsAndHexadecimal) {
    struct Case {
        const char* text;
        std::optional<TColor> color;
    };
    const Case cases[] = {
        {"red", 0xFF0000},        {"Navy", 0x000080},        {"darkorange", 0xFF8C00},
        {"#0050C8", 0x0050C8},    {"#0050c8", 0x0050C8},     {"#abc", 0xAABBCC},
        {"#12345", std::nullopt}, {"#GG0000", std::nullopt}, {"reddish", std::nullopt},
        {"", std::nullopt},       {"#", std::nullopt},       {"0050C8", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorNamed(c.text), c.color) << c.text;
    EXPECT_EQ(ColorText(0x0050C8), "#0050C8");
}

// Where a day is two kinds, the first colour set wins: user day, holiday, Sunday, Saturday.
TEST(DayColors, EachKindInItsOrder) {
    // November 2025: day 1 a Saturday; 3 Culture Day (Monday), 23 a Sunday holiday moved to 24.
    TMonthDays days;
    days.Start(2025, 11, 30, 7);
    days.Add({3, TDayKind::National, "\x95\xB6\x89\xBB\x82\xCC\x93\xFA"});
    days.Add({3, TDayKind::User, "x"});
    days.Add({23, TDayKind::National, "y", nullptr, true});
    days.Add({24, TDayKind::Substitute, "z"});
    days.Add({29, TDayKind::User, "w"});
    days.Add({30, TDayKind::User, "v"});

    constexpr TColor kSat = 0x0000FF, kSun = 0x00A000, kHoliday = 0xFF8000, kUser = 0x8000FF;
    TLayoutSettings all;
    all.SundayRed = all.HolidayRed = true;
    all.Style.SaturdayColor = kSat;
    all.Style.SundayColor = kSun;
    all.Style.HolidayColor = kHoliday;
    all.Style.DaysColor = kUser;
    TLayoutSettings noUserColor = all;
    noUserColor.Style.DaysColor.reset();
    TLayoutSettings defaults;
    defaults.SundayRed = defaults.HolidayRed = true;
    TLayoutSettings switchesOff = all;
    switchesOff.SundayRed = switchesOff.HolidayRed = false;

    struct Case {
        const TLayoutSettings* settings;
        std::int32_t day;
        std::optional<TColor> color;
    };
    const Case cases[] = {
        {&all, 3, kUser},        // user day over holiday
        {&all, 30, kUser},       // user day over Sunday
        {&all, 29, kUser},       // user day over Saturday
        {&all, 23, kHoliday},    // a styled Sunday holiday is a holiday, moved or not
        {&defaults, 23, clRed},  // in the own look it is red as a Sunday
        {&all, 24, kHoliday},    // the substitute
        {&all, 1, kSat},         // a Saturday
        {&all, 4, std::nullopt}, // a weekday: the ink
        {&noUserColor, 3, kHoliday},
        {&noUserColor, 29, kHoliday}, // user days are holidays without a colour of their own
        {&defaults, 24, clRed},
        {&defaults, 2, clRed},
        {&defaults, 1, std::nullopt},
        {&switchesOff, 3, std::nullopt}, // the switches decide whether, the colours which
        {&switchesOff, 30, std::nullopt},
        {&switchesOff, 29, kSat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayColor(days, c.day, *c.settings), c.color) << c.day;
}
