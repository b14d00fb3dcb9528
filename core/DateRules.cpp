#include "DateRules.h"

#include "CalendarConstants.h"

namespace {

// Floor division and the remainder that goes with it, for any sign of the dividend.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && (a < 0)); }
std::int32_t Mod7(std::int64_t a) { return static_cast<std::int32_t>(((a % 7) + 7) % 7); }

// Days in the months before `month` of a year, February counted as 28.
std::int64_t DaysBeforeMonth(std::int32_t month) {
    std::int64_t days = 0;
    for (std::int32_t m = 1; m < month; ++m)
        days += MonthLengths[static_cast<std::size_t>(m)];
    return days;
}

// Walks the days of a month through its grid from day 1 in column `weekday` of week row 1, as
// far as six week rows go, until `visit(day, weekday, row)` answers true; answers whether it did.
// The walk is stepwise, as replaced rules may answer any first weekday.
template <typename Visit>
bool WalkMonthGrid(std::int32_t weekday, std::int32_t length, const Visit& visit) {
    for (std::int32_t d = 1, row = 1; d <= length && row <= 6; ++d) {
        if (visit(d, weekday, row)) return true;
        if (++weekday > 7) {
            weekday = 1;
            ++row;
        }
    }
    return false;
}

} // namespace

std::int32_t TDateRules::MonthLength(std::int32_t year, std::int32_t month) {
    std::int32_t length = MonthLengths[static_cast<std::size_t>(month)];
    if (month == 2 && IsLeapYear(year)) ++length;
    return length;
}

namespace GregorianDates {

bool IsLeapYear(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int32_t FirstWeekday(TDateRules& rules, std::int32_t year, std::int32_t month,
                          bool ownLeapRule) {
    if (month < 1 || month > 12) return 0;

    // The day counter starts at 2, the weekday of 1 January of year 1 (a Monday), and moves by
    // the days between that day and the first of the month. It is 64 bits wide, so every
    // 32-bit year is exact.
    std::int64_t counter = 2;
    if (ownLeapRule) {
        // Whole 400-year cycles in closed form: days from 1 January of year 1 to 1 January of
        // `year`, negative for years before 1.
        const std::int64_t y = std::int64_t{year} - 1;
        counter += 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
        counter += DaysBeforeMonth(month);
        if (month > 2 && rules.IsLeapYear(year)) ++counter;
    } else if (year >= 1) {
        // A replaced leap rule is asked year by year.
        for (std::int32_t y = 1; y < year; ++y)
            counter += rules.IsLeapYear(y) ? 366 : 365;
        counter += DaysBeforeMonth(month);
        if (month > 2 && rules.IsLeapYear(year)) ++counter;
    } else {
        std::int64_t d = 0;
        for (std::int32_t y = 0; y > year; --y)
            d += rules.IsLeapYear(y) ? 366 : 365;
        for (std::int32_t m = 12; m >= month; --m)
            d += MonthLengths[static_cast<std::size_t>(m)];
        if (month <= 2 && rules.IsLeapYear(year)) ++d;
        counter -= d;
    }
    return Mod7(counter - 1) + 1;
}

bool DayAtPosition(TDateRules& rules, TCalendarDate& date) {
    if (date.Month < 1 || date.Month > 12) return false;
    if (date.Weekday < 1 || date.Weekday > 7) return false;
    if (date.Week < 1 || date.Week > 6) return false;
    const std::int32_t first = rules.FirstWeekday(date.Year, date.Month);
    return WalkMonthGrid(first, rules.MonthLength(date.Year, date.Month),
                         [&date](std::int32_t day, std::int32_t weekday, std::int32_t row) {
                             if (row != date.Week || weekday != date.Weekday) return false;
                             date.Day = day;
                             return true;
                         });
}

bool PositionOfDay(TDateRules& rules, TCalendarDate& date) {
    if (date.Month < 1 || date.Month > 12) return false;
    const std::int32_t length = rules.MonthLength(date.Year, date.Month);
    if (date.Day < 1 || date.Day > length) return false;
    return WalkMonthGrid(rules.FirstWeekday(date.Year, date.Month), length,
                         [&date](std::int32_t day, std::int32_t weekday, std::int32_t row) {
                             if (day != date.Day) return false;
                             date.Weekday = weekday;
                             date.Week = row;
                             return true;
                         });
}

} // namespace GregorianDates
