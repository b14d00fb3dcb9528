#pragma once

#include <cstdint>

// A day and its place in the month grid. Weekday 1 = Sunday ... 7 = Saturday; Week is the week
// row, from 1.
struct TCalendarDate {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Weekday = 0;
    std::int32_t Week = 0;
};
