/*
 * Checks the calendar component's date arithmetic: leap years, the weekday a month begins on, and
 * the mapping both ways between a day and its cell in a grid of six weeks by seven weekdays.
 * Expected values come from hand-written tables, from std::chrono and from the reference functions
 * below, which count days from 1 January of year 1 under a leap rule passed in. Later tests run
 * small subclasses that replace a virtual date operation, and check how far the change reaches
 * into the other answers and the month text. Weekdays run from 1 for Sunday to 7 for Saturday.
 */
#include "CalendarConstants.h"
#include "CalendarDate.h"
#include "MonthRedraw.h"
#include "TestCalendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Remainders are compared only with zero, so the rule holds for negative years whatever sign %
// gives: -4 and -400 are leap years, -100 is not. Year 0 is one, being a multiple of 400.
bool Gregorian(std::int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
bool NoLeap(std::int64_t) { return false; }
// Differs from the Gregorian rule only in century years not divisible by 400, such as 1900 and
// 2100.
bool EveryFourth(std::int64_t y) { return y % 4 == 0; }

// The C++ remainder takes the sign of the dividend: -365 % 7 is -1. Adding b and reducing again
// gives 6, so for a positive b the result lies in 0 to b - 1.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; }

// Days from 1 January of year 1 to 1 January of `year`, counted year by year.
template <typename Leap> std::int64_t DaysToYear(std::int64_t year, Leap leap) {
    // Year 1 gives 0. For years up to 0 the asked year's own days are subtracted too, since they
    // lie between its 1 January and year 1: under the Gregorian rule year 0 gives -366 and year -1
    // gives -731.
    std::int64_t days = 0;
    if (year >= 1)
        for (std::int64_t y = 1; y < year; ++y)
            days += leap(y) ? 366 : 365;
    else
        for (std::int64_t y = year; y <= 0; ++y)
            days -= leap(y) ? 366 : 365;
    return days;
}

// Reference weekday (1 = Sunday) of the first of a month whose year begins `yearStart` days
// after 1 January of year 1, a Monday.
template <typename Leap>
std::int32_t WeekdayInYear(std::int64_t yearStart, std::int64_t year, std::int32_t month,
                           Leap leap) {
    std::int64_t days = yearStart;
    // Only months before the asked one are added, so a leap day moves March and later months but
    // not January or February.
    for (std::int32_t m = 1; m < month; ++m)
        days += MonthLengths[static_cast<std::size_t>(m)] + (m == 2 && leap(year) ? 1 : 0);
    // Day 0 is a Monday, so the inner + 1 makes Sunday the zero of the remainder and the outer + 1
    // moves the range to 1..7. Day 0 gives 2; January of year 0, at -366, gives FloorMod(-365, 7)
    // + 1 = 7, a Saturday.
    return static_cast<std::int32_t>(FloorMod(days + 1, 7)) + 1;
}

template <typename Leap>
std::int32_t ReferenceWeekday(std::int64_t year, std::int32_t month, Leap leap) {
    return WeekdayInYear(DaysToYear(year, leap), year, month, leap);
}

// The Gregorian weekday for any year: 400 years are 146097 days, a whole number of weeks, so a
// year answers as its counterpart in 1..400.
std::int32_t CycleWeekday(std::int64_t year, std::int32_t month) {
    // Taking 1 off before the reduction and adding it after keeps the range 1..400 instead of
    // 0..399: years 2000, 0 and -400 all become 400, a leap year as they are. The 64-bit parameter
    // lets INT32_MIN go through the subtraction without overflow.
    return ReferenceWeekday(FloorMod(year - 1, 400) + 1, month, Gregorian);
}

std::int32_t Length(std::int64_t year, std::int32_t month, bool (*leap)(std::int64_t)) {
    return MonthLengths[static_cast<std::size_t>(month)] + (month == 2 && leap(year) ? 1 : 0);
}

// std::chrono::year holds only -32767 to 32767, so callers must keep to that range; farther years
// need CycleWeekday or the year-by-year count.
std::int32_t ChronoWeekday(int year, unsigned month, unsigned day = 1) {
    using namespace std::chrono;
    const sys_days date{
        year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}};
    // c_encoding counts Sunday as 0, hence the + 1.
    return static_cast<std::int32_t>(weekday{date}.c_encoding()) + 1;
}

std::int32_t ChronoLength(int year, unsigned month) {
    using namespace std::chrono;
    return static_cast<std::int32_t>(static_cast<unsigned>(year_month_day_last{
        std::chrono::year{year},
        month_day_last{std::chrono::month{month}}}.day()));
}

// The five parameters share one type, so swapped arguments compile silently; the order is year,
// month, day, weekday, week.
TCalendarDate Record(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t weekday,
                     std::int32_t week) {
    TCalendarDate d;
    d.Year = year;
    d.Month = month;
    d.Day = day;
    d.Weekday = weekday;
    d.Week = week;
    return d;
}

// Comparing all five fields also shows that a call left the fields it was given unchanged.
void ExpectRecord(const TCalendarDate& d, const TCalendarDate& e) {
    EXPECT_EQ(d.Year, e.Year);
    EXPECT_EQ(d.Month, e.Month);
    EXPECT_EQ(d.Day, e.Day);
    EXPECT_EQ(d.Weekday, e.Weekday);
    EXPECT_EQ(d.Week, e.Week);
}

// Checks the two grid questions of one month against the closed forms for first weekday `f`
// and length `length`.
void ExpectGrid(TCalendarX& c, std::int32_t year, std::int32_t month, std::int32_t f,
                std::int32_t length) {
    // An ASSERT that fails in this helper ends only the helper, so the calling test goes on to its
    // next month; the trace puts the year and month into the failure message.
    SCOPED_TRACE(testing::Message() << year << "-" << month);
    for (std::int32_t week = 1; week <= 6; ++week)
        for (std::int32_t weekday = 1; weekday <= 7; ++weekday) {
            // Cell 1 of the grid is the Sunday of week 1, and the 1st stands in cell f. For
            // January 2024, f is 2, so the Monday of week 2 holds 7 + 2 - 2 + 1 = 8. Results below
            // 1 or above the length are empty cells.
            const std::int32_t day = 7 * (week - 1) + weekday - f + 1;
            // The -99 can't be a day, so finding it afterwards proves that an empty cell leaves
            // Day unwritten.
            TCalendarDate d = Record(year, month, -99, weekday, week);
            const bool holds = day >= 1 && day <= length;
            ASSERT_EQ(c.DayAtPosition(d), holds) << weekday << ", " << week;
            EXPECT_EQ(d.Day, holds ? day : -99);
        }
    // Runs one past either end of the longest month, so shorter months also get their own first
    // invalid days, such as 29 in a plain February.
    for (std::int32_t day = 0; day <= 32; ++day) {
        TCalendarDate d = Record(year, month, day, -7, -8);
        const bool valid = day >= 1 && day <= length;
        ASSERT_EQ(c.PositionOfDay(d), valid) << day;
        // The day's zero-based cell is day + f - 2; its remainder and quotient by 7 give the
        // column and the row. For 15 June 2024, f is 7, so cell 20 gives weekday 7 and week 3.
        // Invalid days must keep the -7 and -8 set above.
        EXPECT_EQ(d.Weekday, valid ? (day + f - 2) % 7 + 1 : -7);
        EXPECT_EQ(d.Week, valid ? (day + f - 2) / 7 + 1 : -8);
    }
}

class NoLeapYears : public TestCalendar {
  public:
    bool IsLeapYear(std::int32_t) override { return false; }
};

class EveryFourthYear : public TestCalendar {
  public:
    bool IsLeapYear(std::int32_t year) override { return year % 4 == 0; }
};

// The Gregorian rule again, but as a replacement, and recording the years asked.
class RecordingLeapRule : public TestCalendar {
  public:
    bool IsLeapYear(std::int32_t year) override {
        // Recording is off by default, so a test can make long counts without filling Asked; a
        // test that reads Asked clears it first and switches Recording on around the call.
        if (Recording) Asked.push_back(year);
        // The qualified call runs the base rule directly; an unqualified one would come back to
        // this override without end.
        return TestCalendar::IsLeapYear(year);
    }
    bool Recording = false;
    std::vector<std::int32_t> Asked;
};

// The recording rule in a class that says it keeps the component's rule (as it does): counted
// in cycles. Derived from it without a word: counted year by year again.
class DeclaredLeapRule : public RecordingLeapRule {
  public:
    const std::type_info& OwnLeapRuleClass() const override { return typeid(DeclaredLeapRule); }
};
// Inherits an OwnLeapRuleClass that still names DeclaredLeapRule, not this class, so the statement
// does not carry over to a further subclass, which might have replaced the rule again.
class DerivedFromDeclared : public DeclaredLeapRule {};

// Replaces date operations other than the leap rule, delegating to the component's own, and
// says that it keeps the leap rule.
class OtherDateOverrides : public TestCalendar {
  public:
    const std::type_info& OwnLeapRuleClass() const override { return typeid(OtherDateOverrides); }
    bool DayAtPosition(TCalendarDate& date) override {
        ++Calls;
        return TestCalendar::DayAtPosition(date);
    }
    bool PositionOfDay(TCalendarDate& date) override {
        ++Calls;
        return TestCalendar::PositionOfDay(date);
    }
    // Lets the test prove that the replaced operations were really reached, not bypassed.
    int Calls = 0;
};

// Every month begins on a Sunday.
class SundayFirst : public TestCalendar {
  public:
    std::int32_t FirstWeekday(std::int32_t, std::int32_t month) override {
        // Keeps the component's answer of 0 for a month outside 1 to 12, so such months still
        // count as invalid.
        return month >= 1 && month <= 12 ? 1 : 0;
    }
};

// Some of these years lie where a day count from year 1 reaches the 32-bit limit: 5,879,610 years
// of 365.2425 days are about 2,147,483,455 days, just short of INT32_MAX. Others are the ends of
// the year range itself, where adding or subtracting 1 in 32 bits would overflow.
const std::int32_t kFarYears[] = {5'879'609,   5'879'610,       5'879'611,     -5'879'609,
                                  -5'879'610,  -5'879'611,      2'000'000'000, -2'000'000'000,
                                  INT32_MAX,   INT32_MAX - 1,   INT32_MIN,     INT32_MIN + 1,
                                  146'097 * 7, -400 * 1'000'001};

} // namespace

// ---- The four questions ----------------------------------------------------------------------

TEST(DateArithmetic, IsLeapYear) {
    TestCalendar c;
    for (std::int32_t year : {2024, 2000, 4, 0, -4, -400, INT32_MIN, -2'000'000'000})
        EXPECT_TRUE(c.IsLeapYear(year)) << year;
    // -1,999,999,900 is a century year whose remainder by 400 is not zero, so it tests the century
    // exception far below zero.
    for (std::int32_t year : {2023, 1900, 2100, 1, -1, -100, INT32_MAX, -1'999'999'900})
        EXPECT_FALSE(c.IsLeapYear(year)) << year;
}

namespace {

struct FirstWeekdayCase {
    const char* Name;
    std::int32_t Year, Month, Weekday;
};

class FirstWeekdayTable : public ::testing::TestWithParam<FirstWeekdayCase> {};

} // namespace

TEST_P(FirstWeekdayTable, Answer) {
    const FirstWeekdayCase& k = GetParam();
    TestCalendar c;
    EXPECT_EQ(c.FirstWeekday(k.Year, k.Month), k.Weekday);
}

// The names become part of the test names, so they must be unique within the table. March 2024
// begins one weekday after February, 6 against 5, because 29 days are four weeks and a day. The
// last rows pair extreme years with months that must be refused with 0.
INSTANTIATE_TEST_SUITE_P(
    DateArithmetic, FirstWeekdayTable,
    ::testing::Values(
        FirstWeekdayCase{"Year1January", 1, 1, 2}, FirstWeekdayCase{"January2024", 2024, 1, 2},
        FirstWeekdayCase{"February2024", 2024, 2, 5},
        FirstWeekdayCase{"March2024AfterLeapDay", 2024, 3, 6},
        FirstWeekdayCase{"January2025", 2025, 1, 4}, FirstWeekdayCase{"February2026", 2026, 2, 1},
        FirstWeekdayCase{"August2026", 2026, 8, 7},
        FirstWeekdayCase{"March1900NoLeapYear", 1900, 3, 5},
        FirstWeekdayCase{"March2000LeapYear", 2000, 3, 4},
        FirstWeekdayCase{"December9999", 9999, 12, 4}, FirstWeekdayCase{"Year0January", 0, 1, 7},
        FirstWeekdayCase{"Year0MarchLeapYear", 0, 3, 4},
        FirstWeekdayCase{"YearMinus1January", -1, 1, 6},
        FirstWeekdayCase{"YearMinus400AsIn2000", -400, 3, 4},
        FirstWeekdayCase{"Month0", 2024, 0, 0}, FirstWeekdayCase{"Month13", 2024, 13, 0},
        FirstWeekdayCase{"MonthMinus1", 2024, -1, 0}, FirstWeekdayCase{"Year0Month0", 0, 0, 0},
        FirstWeekdayCase{"LargestYearSmallestMonth", INT32_MAX, INT32_MIN, 0},
        FirstWeekdayCase{"SmallestYearLargestMonth", INT32_MIN, INT32_MAX, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct DayAtPositionCase {
    const char* Name;
    std::int32_t Year, Month, Weekday, Week;
    bool Holds;
    std::int32_t Day;
};

class DayAtPositionTable : public ::testing::TestWithParam<DayAtPositionCase> {};

} // namespace

TEST_P(DayAtPositionTable, AnswerAndRecord) {
    const DayAtPositionCase& k = GetParam();
    TestCalendar c;
    // 77 is no possible day, so a refused position must leave it in place; the Day column of the
    // table is read only where Holds is true.
    TCalendarDate d = Record(k.Year, k.Month, 77, k.Weekday, k.Week);
    EXPECT_EQ(c.DayAtPosition(d), k.Holds);
    ExpectRecord(d, Record(k.Year, k.Month, k.Holds ? k.Day : 77, k.Weekday, k.Week));
}

// Pairs of rows stand on either side of a limit. August 2026 begins on a Saturday, so the Monday
// of week 6 holds 35 + 2 - 7 + 1 = 31 and the Tuesday after it is empty.
INSTANTIATE_TEST_SUITE_P(
    DateArithmetic, DayAtPositionTable,
    ::testing::Values(DayAtPositionCase{"SecondMonday", 2024, 1, 2, 2, true, 8},
                      DayAtPositionCase{"SundayBeforeThe1st", 2024, 1, 1, 1, false, 0},
                      DayAtPositionCase{"The31st", 2024, 1, 4, 5, true, 31},
                      DayAtPositionCase{"AfterThe31st", 2024, 1, 5, 5, false, 0},
                      DayAtPositionCase{"SixthRowSunday", 2026, 8, 1, 6, true, 30},
                      DayAtPositionCase{"SixthRowMonday", 2026, 8, 2, 6, true, 31},
                      DayAtPositionCase{"SixthRowTuesday", 2026, 8, 3, 6, false, 0},
                      DayAtPositionCase{"LeapDay", 2024, 2, 5, 5, true, 29},
                      DayAtPositionCase{"No29th", 2023, 2, 4, 5, false, 0},
                      DayAtPositionCase{"FirstOnASunday", 2026, 2, 1, 1, true, 1},
                      DayAtPositionCase{"FourRowsLast", 2026, 2, 7, 4, true, 28},
                      DayAtPositionCase{"FourRowsFifthRow", 2026, 2, 1, 5, false, 0},
                      DayAtPositionCase{"Weekday0", 2024, 1, 0, 2, false, 0},
                      DayAtPositionCase{"Weekday8", 2024, 1, 8, 2, false, 0},
                      DayAtPositionCase{"Week0", 2024, 1, 2, 0, false, 0},
                      DayAtPositionCase{"Week7", 2024, 1, 2, 7, false, 0},
                      DayAtPositionCase{"Month0", 2024, 0, 2, 2, false, 0},
                      DayAtPositionCase{"Month13", 2024, 13, 2, 2, false, 0},
                      DayAtPositionCase{"SmallestWeekday", 2024, 1, INT32_MIN, 2, false, 0},
                      DayAtPositionCase{"LargestWeek", 2024, 1, 2, INT32_MAX, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct PositionOfDayCase {
    const char* Name;
    std::int32_t Year, Month, Day;
    bool Valid;
    std::int32_t Weekday, Week;
};

class PositionOfDayTable : public ::testing::TestWithParam<PositionOfDayCase> {};

} // namespace

TEST_P(PositionOfDayTable, AnswerAndRecord) {
    const PositionOfDayCase& k = GetParam();
    TestCalendar c;
    // 55 and 66 are outside the valid weekdays and weeks, so an invalid date that wrote either
    // field would show.
    TCalendarDate d = Record(k.Year, k.Month, k.Day, 55, 66);
    EXPECT_EQ(c.PositionOfDay(d), k.Valid);
    ExpectRecord(d,
                 Record(k.Year, k.Month, k.Day, k.Valid ? k.Weekday : 55, k.Valid ? k.Week : 66));
}

INSTANTIATE_TEST_SUITE_P(
    DateArithmetic, PositionOfDayTable,
    ::testing::Values(PositionOfDayCase{"MidJune", 2024, 6, 15, true, 7, 3},
                      PositionOfDayCase{"LeapDay", 2024, 2, 29, true, 5, 5},
                      PositionOfDayCase{"No29th", 2023, 2, 29, false, 0, 0},
                      PositionOfDayCase{"FourRowMonth", 2026, 2, 28, true, 7, 4},
                      PositionOfDayCase{"SixthRow", 2026, 8, 31, true, 2, 6},
                      PositionOfDayCase{"YearEnd", 2024, 12, 31, true, 3, 5},
                      PositionOfDayCase{"FirstOnASaturday", 2026, 8, 1, true, 7, 1},
                      PositionOfDayCase{"Day0", 2024, 1, 0, false, 0, 0},
                      PositionOfDayCase{"Day32", 2024, 1, 32, false, 0, 0},
                      PositionOfDayCase{"Month0", 2024, 0, 1, false, 0, 0},
                      PositionOfDayCase{"Month13", 2024, 13, 1, false, 0, 0},
                      PositionOfDayCase{"April31", 2024, 4, 31, false, 0, 0},
                      PositionOfDayCase{"DayMinus1", 2024, 1, -1, false, 0, 0},
                      PositionOfDayCase{"LargestDay", 2024, 1, INT32_MAX, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Agreement with the Gregorian calendar -----------------------------------------------------

TEST(DateArithmetic, AgreesWithTheGregorianCalendarForEveryMonthOfFiveDigitYears) {
    TestCalendar c;
    // These are the limits of std::chrono::year, so the loop can't be widened while ChronoWeekday
    // supplies the expected answer.
    for (int year = -32767; year <= 32767; ++year)
        for (unsigned month = 1; month <= 12; ++month) {
            const auto m = static_cast<std::int32_t>(month);
            ASSERT_EQ(c.FirstWeekday(year, m), ChronoWeekday(year, month)) << year << "-" << month;
            const std::int32_t last = ChronoLength(year, month);
            TCalendarDate d = Record(year, m, last, 0, 0);
            ASSERT_TRUE(c.PositionOfDay(d)) << year << "-" << month;
            // Accepting the last day and refusing the one after it pins the month's length
            // exactly.
            d.Day = last + 1;
            ASSERT_FALSE(c.PositionOfDay(d)) << year << "-" << month;
        }
}

TEST(DateArithmetic, GridAgreesWithTheGregorianCalendarDayByDay) {
    TestCalendar c;
    for (int year = 1995; year <= 2030; ++year)
        for (unsigned month = 1; month <= 12; ++month) {
            const auto m = static_cast<std::int32_t>(month);
            for (unsigned day = 1; day <= static_cast<unsigned>(ChronoLength(year, month)); ++day) {
                TCalendarDate d = Record(year, m, static_cast<std::int32_t>(day), 0, 0);
                ASSERT_TRUE(c.PositionOfDay(d));
                ASSERT_EQ(d.Weekday, ChronoWeekday(year, month, day))
                    << year << "-" << month << "-" << day;
                // The way back starts from the position just found, with Day cleared, so the two
                // operations must be inverses of each other.
                TCalendarDate back = Record(year, m, 0, d.Weekday, d.Week);
                ASSERT_TRUE(c.DayAtPosition(back));
                ASSERT_EQ(back.Day, static_cast<std::int32_t>(day));
            }
            // The loop above visits only days that exist; this adds the empty cells and the
            // invalid day numbers.
            ExpectGrid(c, year, m, ChronoWeekday(year, month), ChronoLength(year, month));
        }
}

TEST(DateArithmetic, FarYearsFollowTheFourHundredYearCycle) {
    // The component itself and a descendant that says it keeps the rule: both in cycles (year
    // by year, these years would take minutes).
    TCalendarX own;
    TestCalendar test;
    // The cast gives both list elements the type TCalendarX*, without which the list's type could
    // not be deduced.
    for (TCalendarX* c : {&own, static_cast<TCalendarX*>(&test)}) {
        for (std::int32_t year : kFarYears)
            for (std::int32_t month = 1; month <= 12; ++month)
                EXPECT_EQ(c->FirstWeekday(year, month), CycleWeekday(year, month))
                    << year << "-" << month;
        for (std::int32_t year : {INT32_MIN, INT32_MAX, -5'879'610, 5'879'610})
            for (std::int32_t month : {1, 2, 3, 12})
                ExpectGrid(*c, year, month, CycleWeekday(year, month),
                           Length(year, month, Gregorian));
    }
}

TEST(DateArithmetic, FarYearsMatchTheYearByYearCount) {
    TestCalendar c;
    for (std::int32_t year : {5'879'609, 5'879'610, -5'879'609, -5'879'610}) {
        // The count walks millions of years, so it is made once per year and shared by the twelve
        // months. It doesn't use the 400-year reduction, which makes it an independent check of
        // the far answers.
        const std::int64_t start = DaysToYear(year, Gregorian);
        for (std::int32_t month = 1; month <= 12; ++month)
            EXPECT_EQ(c.FirstWeekday(year, month), WeekdayInYear(start, year, month, Gregorian))
                << year << "-" << month;
    }
}

// ---- Descendants -------------------------------------------------------------------------------

TEST(DateArithmetic, AReplacedLeapRuleChangesEveryDateAnswer) {
    // Spot values worked out by hand: without leap days, 1 March 2024 comes 491 days (one day
    // past 70 weeks) early, a Thursday; counting every fourth year, 1 March 1900 comes 15 days
    // late, a Friday.
    NoLeapYears noLeap;
    EveryFourthYear fourth;
    EXPECT_EQ(noLeap.FirstWeekday(2024, 3), 5);
    EXPECT_EQ(fourth.FirstWeekday(1900, 3), 6);

    struct Case {
        const char* Name;
        TCalendarX* Calendar;
        // The same rule as the calendar's override, as a plain function, so that the reference
        // count runs without the component.
        bool (*Leap)(std::int64_t);
    };
    const Case cases[] = {{"no leap years", &noLeap, NoLeap},
                          {"every fourth year", &fourth, EveryFourth}};
    const std::int32_t years[] = {-801, -400, -100, -5,   -1,   0,    1,    2,    3,   4,
                                  100,  400,  1582, 1900, 2000, 2023, 2024, 2100, 3001};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        for (std::int32_t year : years)
            for (std::int32_t month = 1; month <= 12; ++month) {
                const std::int32_t f = ReferenceWeekday(year, month, k.Leap);
                ASSERT_EQ(k.Calendar->FirstWeekday(year, month), f) << year << "-" << month;
                ExpectGrid(*k.Calendar, year, month, f, Length(year, month, k.Leap));
            }
    }
}

TEST(DateArithmetic, AReplacedLeapRuleChangesTheMonthText) {
    EveryFourthYear c;
    c.SetDayW(3);
    // Three characters per day and one line per week give lines of 21 characters: the title, the
    // weekday heads, then six weeks, so week w is at index w + 1.
    c.SetDayH(1);
    // 2100 begins on a Tuesday under this rule, and February has 29 days.
    EXPECT_EQ(RedrawMonth(c, 2100, 2).Lines,
              (std::vector<std::string>{
                  "         2           ",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                  "\x93\xFA \x8C\x8E \x89\xCE \x90\x85 \x96\xD8 "
                  "\x8B\xE0 \x93\x79 ",
                  "      1  2  3  4  5  ",
                  "6  7  8  9  10 11 12 ",
                  "13 14 15 16 17 18 19 ",
                  "20 21 22 23 24 25 26 ",
                  "27 28 29             ",
                  "                     ",
              }));
    EXPECT_EQ(ReferenceWeekday(2100, 2, EveryFourth), 3);

    NoLeapYears none;
    none.SetDayW(3);
    none.SetDayH(1);
    const std::vector<std::string> february = RedrawMonth(none, 2024, 2).Lines;
    ASSERT_EQ(february.size(), 8U);
    // Without leap days February 2024 begins on a Thursday, so week 5 starts at 28 + 1 - 5 + 1 =
    // 25 and ends with the 28th; a 29 here would mean that the text ignored the replaced rule.
    EXPECT_EQ(february[6], "25 26 27 28          ");
}

// From year 1 on, the count asks about each earlier year, and about the year itself only from
// March. Up to year 0 it runs backwards from year 1, so the year itself is asked about only for
// January and February, whose way back crosses its leap day. The vectors also fix the order, and
// an invalid month asks nothing.
TEST(DateArithmetic, AReplacedLeapRuleIsAskedForEveryWholeYearAndFebruaryOnly) {
    const struct {
        std::int32_t year, month;
        std::vector<std::int32_t> asked;
    } cases[] = {
        {1, 1, {}},
        {1, 2, {}},
        {1, 3, {1}},
        {5, 2, {1, 2, 3, 4}},
        {5, 3, {1, 2, 3, 4, 5}},
        {0, 1, {0}},
        {0, 3, {}},
        {-2, 2, {0, -1, -2}},
        {-2, 12, {0, -1}},
        {7, 0, {}},
        {7, 13, {}},
    };
    RecordingLeapRule c;
    for (const auto& k : cases) {
        c.Asked.clear();
        c.Recording = true;
        const std::int32_t weekday = c.FirstWeekday(k.year, k.month);
        c.Recording = false;
        EXPECT_EQ(c.Asked, k.asked) << k.year << "-" << k.month;
        EXPECT_EQ(weekday, k.month >= 1 && k.month <= 12 ? CycleWeekday(k.year, k.month) : 0);
    }
    c.Asked.clear();
    c.Recording = true;
    EXPECT_EQ(c.FirstWeekday(2024, 3), 6);
    c.Recording = false;
    // 2023 whole years before 2024, plus 2024 itself for its February.
    ASSERT_EQ(c.Asked.size(), 2024u);
    for (std::size_t i = 0; i < c.Asked.size(); ++i)
        ASSERT_EQ(c.Asked[i], static_cast<std::int32_t>(i + 1));
}

TEST(DateArithmetic, OnlyAClassThatSaysItKeepsTheLeapRuleIsCountedInCycles) {
    DeclaredLeapRule declared;
    DerivedFromDeclared derived;
    RecordingLeapRule silent;
    const struct {
        const char* Name;
        RecordingLeapRule* Calendar;
        // A count in cycles leaves only the question whether year 5 has a leap day before March;
        // the other two classes are asked about each year from 1.
        std::vector<std::int32_t> Asked; // for March of year 5
    } cases[] = {
        {"says so", &declared, {5}},
        {"derived from one that says so", &derived, {1, 2, 3, 4, 5}},
        {"says nothing", &silent, {1, 2, 3, 4, 5}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        k.Calendar->Asked.clear();
        k.Calendar->Recording = true;
        EXPECT_EQ(k.Calendar->FirstWeekday(5, 3), CycleWeekday(5, 3));
        k.Calendar->Recording = false;
        EXPECT_EQ(k.Calendar->Asked, k.Asked);
    }
    declared.Asked.clear();
    declared.Recording = true;
    EXPECT_EQ(declared.FirstWeekday(INT32_MAX, 12), CycleWeekday(INT32_MAX, 12));
    EXPECT_EQ(declared.FirstWeekday(INT32_MIN, 1), CycleWeekday(INT32_MIN, 1));
    // The list is not cleared between the two calls, so a single entry shows that December asked
    // about its own year once and that January of INT32_MIN asked nothing.
    EXPECT_EQ(declared.Asked, std::vector<std::int32_t>{INT32_MAX});
}

TEST(DateArithmetic, YearByYearCountThroughAReplacedRuleMatchesTheGregorianAnswers) {
    // The same rule as the component's own, as a replacement: the answers stay those of the
    // unreplaced component, far years included.
    RecordingLeapRule replaced;
    TestCalendar own;
    // These years are counted one by one for each month, so values near INT32_MAX would make this
    // test very slow.
    for (std::int32_t year : {-5'879'610, -1'000'000, -401, 0, 1, 2024, 1'000'000, 5'879'610})
        for (std::int32_t month : {1, 2, 3, 12}) {
            const std::int32_t f = replaced.FirstWeekday(year, month);
            EXPECT_EQ(f, own.FirstWeekday(year, month)) << year << "-" << month;
            EXPECT_EQ(f, CycleWeekday(year, month)) << year << "-" << month;
        }
}

TEST(DateArithmetic, OtherReplacedOperationsKeepTheGregorianAnswers) {
    OtherDateOverrides c;
    for (std::int32_t year : kFarYears)
        for (std::int32_t month = 1; month <= 12; ++month)
            ASSERT_EQ(c.FirstWeekday(year, month), CycleWeekday(year, month))
                << year << "-" << month;
    ExpectGrid(c, INT32_MAX, 12, CycleWeekday(INT32_MAX, 12), 31);
    ExpectGrid(c, INT32_MIN, 2, CycleWeekday(INT32_MIN, 2), 29);
    // The grid checks above must have gone through the overrides, or the test would prove nothing
    // about them.
    EXPECT_GT(c.Calls, 0);

    c.SetDayW(3);
    c.SetDayH(1);
    const std::vector<std::string> january = RedrawMonth(c, 2025, 1).Lines;
    ASSERT_EQ(january.size(), 8U);
    // January 2025 begins on a Wednesday, so three empty cells of three characters come before the
    // 1.
    EXPECT_EQ(january[2], "         1  2  3  4  ");
}

TEST(DateArithmetic, AReplacedFirstWeekdayMovesTheGridAndTheText) {
    SundayFirst c;
    // The real January 2025 begins on a Wednesday, so finding the 1st on the Sunday shows that the
    // position comes from the replaced FirstWeekday.
    TCalendarDate d = Record(2025, 1, 0, 1, 1);
    ASSERT_TRUE(c.DayAtPosition(d));
    EXPECT_EQ(d.Day, 1);
    // With f = 1 the Tuesday of week 5 holds 28 + 3 - 1 + 1 = 31.
    d = Record(2025, 1, 0, 3, 5);
    ASSERT_TRUE(c.DayAtPosition(d));
    EXPECT_EQ(d.Day, 31);
    d = Record(2025, 1, 8, 0, 0);
    ASSERT_TRUE(c.PositionOfDay(d));
    EXPECT_EQ(d.Weekday, 1);
    EXPECT_EQ(d.Week, 2);

    c.SetDayW(3);
    c.SetDayH(1);
    const std::vector<std::string> january = RedrawMonth(c, 2025, 1).Lines;
    ASSERT_EQ(january.size(), 8U);
    EXPECT_EQ(january[2], "1  2  3  4  5  6  7  ");
    EXPECT_EQ(january[6], "29 30 31             ");
}
