// The settings a layout reads: the calendar's properties as plain values.
#pragma once

#include "CalendarStyle.h"

#include <cstdint>

struct TLayoutSettings {
    std::int32_t StartYear = 2024;
    std::int32_t StartMonth = 1;
    std::int32_t StartPoint = 1;
    std::int32_t RowB = 4;
    std::int32_t ColB = 3;
    std::int32_t RowC = 1;
    std::int32_t ColC = 1;
    std::int32_t Count = 12;
    std::int32_t DayH = 1;
    std::int32_t DayW = 4;
    std::int32_t GapH = 1;
    std::int32_t GapW = 2;
    // Pixel offset of the sheet in the picture.
    std::int32_t CalendarLeft = 0;
    std::int32_t CalendarTop = 0;
    bool CalendarOnly = true;
    bool Lines = false;
    bool SundayRed = false;
    bool HolidayRed = false;
    bool AutoSM = true;
    // Beyond the properties: the look, the calendar's own by default.
    TCalendarStyle Style;
};
