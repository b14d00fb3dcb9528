// The four date questions of TCalendarX: the core's Gregorian answers, each asking the others
// through this object's virtual slots.
#include "CalendarX.h"

// Whether IsLeapYear is replaced cannot be read from the object portably; the class that
// answers it must say so. Comparing the object's class with the one named, rather than asking
// a yes or no, keeps a class's answer from passing to the classes derived from it.
const std::type_info& TCalendarX::OwnLeapRuleClass() const { return typeid(TCalendarX); }

bool TCalendarX::OwnLeapRule() const { return typeid(*this) == OwnLeapRuleClass(); }

bool TCalendarX::IsLeapYear(std::int32_t year) { return GregorianDates::IsLeapYear(year); }

std::int32_t TCalendarX::FirstWeekday(std::int32_t year, std::int32_t month) {
    return GregorianDates::FirstWeekday(*FDates, year, month, OwnLeapRule());
}

bool TCalendarX::DayAtPosition(TCalendarDate& date) {
    return GregorianDates::DayAtPosition(*FDates, date);
}

bool TCalendarX::PositionOfDay(TCalendarDate& date) {
    return GregorianDates::PositionOfDay(*FDates, date);
}
