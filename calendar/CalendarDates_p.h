// The calendar's four date questions as the day sources ask them.
#pragma once

#include "CalendarX.h"
#include "DateQuestions.h"

// The calendar's date questions, through its virtual slots.
class TCalendarX::TDates final : public TDateQuestions {
  public:
    explicit TDates(TCalendarX& calendar) : C(calendar) {}
    bool IsLeapYear(std::int32_t year) override { return C.IsLeapYear(year); }
    std::int32_t FirstWeekday(std::int32_t year, std::int32_t month) override {
        return C.FirstWeekday(year, month);
    }
    bool DayAtPosition(TCalendarDate& date) override { return C.DayAtPosition(date); }
    bool PositionOfDay(TCalendarDate& date) override { return C.PositionOfDay(date); }

  private:
    TCalendarX& C;
};
