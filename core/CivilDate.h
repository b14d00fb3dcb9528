// Dates of the proleptic Gregorian calendar as the law and the days files use them, apart from
// the calendar component's replaceable date questions: day numbers, weekdays, month lengths.
#pragma once

#include <cstdint>
#include <tuple>

struct TCivilDate {
    std::int32_t Year = 0;
    std::int32_t Month = 1;
    std::int32_t Day = 1;

    bool operator==(const TCivilDate&) const = default;
    bool operator<(const TCivilDate& other) const {
        return std::tie(Year, Month, Day) < std::tie(other.Year, other.Month, other.Day);
    }
    bool operator<=(const TCivilDate& other) const { return !(other < *this); }
};

// Days since 1970-01-01 (negative before it), exact for every 32-bit year.
std::int64_t DayNumber(const TCivilDate& date);
TCivilDate DateOfDayNumber(std::int64_t dayNumber);

// 1 = Sunday ... 7 = Saturday.
std::int32_t WeekdayOfDayNumber(std::int64_t dayNumber);

bool IsGregorianLeapYear(std::int32_t year);
// 0 for a month outside 1 to 12.
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);
// Whether the date names a day of the calendar.
bool IsValidDate(const TCivilDate& date);
