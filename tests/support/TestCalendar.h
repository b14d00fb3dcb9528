// A TCalendarX that opens its protected operations and owned objects to the tests.
#pragma once

#include "CalendarX.h"
#include "TestFonts.h"

// The using-declarations make inherited members public without wrapping them, so tests run the
// calendar's own code.
class TestCalendar : public TCalendarX {
  public:
    using TCalendarX::BuildMonthText;
    using TCalendarX::CalcMetrics;
    using TCalendarX::Equinoxes;
    using TCalendarX::Holidays;
    using TCalendarX::MonthBitmap;
    using TCalendarX::MonthLength;
    using TCalendarX::MonthLines;
    using TCalendarX::PageBitmap;
    using TCalendarX::PageLines;
    using TCalendarX::PasteLines;
    using TCalendarX::PasteText;
    using TCalendarX::RenderMonth;
    using TCalendarX::SetHolidayText;

    // The font is set once the base is constructed; without an argument the calendar starts with 8
    // x 16 cells.
    explicit TestCalendar(const TFont& font = Font8x16()) { Canvas().Font().Assign(font); }
};
