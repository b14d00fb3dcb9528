// The sexagenary cycle (干支): the signs of years and days, 0 甲子 ... 59 癸亥.
#pragma once

#include <cstdint>
#include <string_view>

// (year - 4) mod 60: 2027 is 丁未.
std::int32_t YearKanshi(std::int32_t year);
// From the Julian day number of a day number (days since 1970-01-01): 2000-01-01 is 戊午.
std::int32_t DayKanshi(std::int64_t dayNumber);
// The sign's name, UTF-8.
std::string_view KanshiName(std::int32_t kanshi);
