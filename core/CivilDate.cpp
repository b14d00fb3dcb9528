/*
 * Converts between Gregorian dates and day counts by arithmetic alone, and answers weekdays, leap
 * years and month lengths. DayNumber and DateOfDayNumber undo each other for valid dates, so their
 * shared constants must change together.
 */
#include "CivilDate.h"

namespace {

// Plain division rounds toward zero, which would put year -1 in era 0 instead of -1. The divisor
// must be positive.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && (a < 0)); }

} // namespace

// Counted in 400-year eras of 146097 days from 1 March of year 0, so that the leap day ends
// its year (H. Hinnant's days_from_civil).
std::int64_t DayNumber(const TCivilDate& date) {
    const std::int64_t y = std::int64_t{date.Year} - (date.Month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = date.Month > 2 ? date.Month - 3 : date.Month + 9;
    // Gives the days before a month counted from March: April is 1, and (153 + 2) / 5 = 31.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.Day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 1 March of year 0 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

TCivilDate DateOfDayNumber(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. The era's last day, 146096, gives 145999 /
    // 365 = 399, not 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(day)};
}

std::int32_t WeekdayOfDayNumber(std::int64_t dayNumber) {
    // 1970-01-01 was a Thursday (5).
    return static_cast<std::int32_t>(((dayNumber + 4) % 7 + 7) % 7) + 1;
}

bool IsGregorianLeapYear(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kLengths[month - 1] + (month == 2 && IsGregorianLeapYear(year) ? 1 : 0);
}

// A bad month has length 0, so no day passes.
bool IsValidDate(const TCivilDate& date) {
    return date.Day >= 1 && date.Day <= DaysInMonth(date.Year, date.Month);
}
