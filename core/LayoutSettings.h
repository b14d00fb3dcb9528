// The settings a layout reads: the calendar's properties as plain values.
#pragma once

#include "CalendarStyle.h"
#include "PropertyRules.h"

#include <cstdint>

// The calendar's properties as plain values, starting as the properties start.
struct TLayoutSettings {
    std::int32_t StartYear = InitialValue(cpStartYear);
    std::int32_t StartMonth = InitialValue(cpStartMonth);
    std::int32_t StartPoint = InitialValue(cpStartPoint);
    std::int32_t RowB = InitialValue(cpRowB);
    std::int32_t ColB = InitialValue(cpColB);
    std::int32_t RowC = InitialValue(cpRowC);
    std::int32_t ColC = InitialValue(cpColC);
    std::int32_t Count = InitialValue(cpCount);
    std::int32_t DayH = InitialValue(cpDayH);
    std::int32_t DayW = InitialValue(cpDayW);
    std::int32_t GapH = InitialValue(cpGapH);
    std::int32_t GapW = InitialValue(cpGapW);
    // Pixel offset of the sheet in the picture.
    std::int32_t CalendarLeft = InitialValue(cpCalendarLeft);
    std::int32_t CalendarTop = InitialValue(cpCalendarTop);
    bool CalendarOnly = InitialValue(cpCalendarOnly) != 0;
    bool Lines = InitialValue(cpLines) != 0;
    bool SundayRed = InitialValue(cpSundayRed) != 0;
    bool HolidayRed = InitialValue(cpHolidayRed) != 0;
    bool AutoSM = InitialValue(cpAutoSM) != 0;
    // Beyond the properties: the look, the calendar's own by default.
    TCalendarStyle Style;
};
