// Constants of the calendar engine: built-in holiday rules and equinox table, weekday codes,
// month lengths.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// 16 holiday rules joined by CR LF, no line break after the last.
extern const std::string_view DefaultHolidays;
// 31 equinox lines (autumn day, spring day, year) for 2020 to 2050, joined by CR LF.
extern const std::string_view DefaultEquinoxes;
// The position (from 1) of a letter is the weekday it stands for: S = Sunday ... s = Saturday.
extern const std::string_view WeekdayCodes;
// Days of each month in a common year, indexed 1 to 12 (index 0 unused).
extern const std::array<std::int32_t, 13> MonthLengths;
