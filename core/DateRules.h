// The four date questions of the calendar, as the layout asks them: whether a year is a leap
// year, the weekday of a month's first day, the day at a place of the month grid, the place of
// a day. The widget answers them through its virtual operations (so a descendant's rules decide
// the layout); TGregorianRules answers them alone.
#pragma once

#include "CalendarDate.h"

#include <cstdint>

class TDateRules {
  public:
    virtual ~TDateRules() = default;
    virtual bool IsLeapYear(std::int32_t year) = 0;
    virtual std::int32_t FirstWeekday(std::int32_t year, std::int32_t month) = 0;
    virtual bool DayAtPosition(TCalendarDate& date) = 0;
    virtual bool PositionOfDay(TCalendarDate& date) = 0;

    // The length of a month (1 to 12), asking IsLeapYear for February only.
    std::int32_t MonthLength(std::int32_t year, std::int32_t month);
};

// The proleptic Gregorian answers, numbered astronomically (year 0 precedes year 1). Each asks
// the others through `rules`, so rules that replace one question change every answer that
// depends on it.
namespace GregorianDates {

bool IsLeapYear(std::int32_t year);
// `ownLeapRule`: `rules` answers IsLeapYear as IsLeapYear above, so whole 400-year cycles may
// be counted at once; otherwise the years are asked one by one.
std::int32_t FirstWeekday(TDateRules& rules, std::int32_t year, std::int32_t month,
                          bool ownLeapRule);
bool DayAtPosition(TDateRules& rules, TCalendarDate& date);
bool PositionOfDay(TDateRules& rules, TCalendarDate& date);

} // namespace GregorianDates

// The Gregorian rules on their own, for layouts without a widget.
class TGregorianRules final : public TDateRules {
  public:
    bool IsLeapYear(std::int32_t year) override { return GregorianDates::IsLeapYear(year); }
    std::int32_t FirstWeekday(std::int32_t year, std::int32_t month) override {
        return GregorianDates::FirstWeekday(*this, year, month, true);
    }
    bool DayAtPosition(TCalendarDate& date) override {
        return GregorianDates::DayAtPosition(*this, date);
    }
    bool PositionOfDay(TCalendarDate& date) override {
        return GregorianDates::PositionOfDay(*this, date);
    }
};
