// A TCalendarX that opens its protected operations and owned objects to the tests.
#pragma once

#include "CalendarX.h"
#include "TestFonts.h"

class TestCalendar : public TCalendarX {
  public:
    using TCalendarX::CalcMetrics;
    using TCalendarX::Equinoxes;
    using TCalendarX::Holidays;
    using TCalendarX::MonthLines;
    using TCalendarX::PageLines;
    using TCalendarX::SetHolidayText;

    explicit TestCalendar(const TFont& font = Font8x16()) { Canvas().Font().Assign(font); }
};
