// The four date questions of the calendar component, which a descendant may answer otherwise;
// the built-in holiday rules are worked out through them.
#pragma once

#include "CalendarDate.h"

#include <cstdint>

class TDateQuestions {
  public:
    virtual bool IsLeapYear(std::int32_t year) = 0;
    virtual std::int32_t FirstWeekday(std::int32_t year, std::int32_t month) = 0;
    virtual bool DayAtPosition(TCalendarDate& date) = 0;
    virtual bool PositionOfDay(TCalendarDate& date) = 0;

  protected:
    TDateQuestions() = default;
    TDateQuestions(const TDateQuestions&) = default;
    TDateQuestions& operator=(const TDateQuestions&) = default;
    ~TDateQuestions() = default;
};
