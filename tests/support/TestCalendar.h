// A TCalendarX that opens its protected operations and owned objects to the tests, and keeps the
// component's date rules.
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

    // The font is set once the base is constructed; without an argument the calendar starts with 8
    // x 16 cells.
    explicit TestCalendar(const TFont& font = Font8x16()) { Canvas().Font().Assign(font); }

  protected:
    // The component's leap rule, kept: counted in 400-year cycles. A test's class derived from
    // this one is counted year by year unless it says so too.
    const std::type_info& OwnLeapRuleClass() const override { return typeid(TestCalendar); }
};
