// The four date questions of TCalendarX: the core's Gregorian answers, each asking the others
// through this object's virtual slots.
#include "CalendarX.h"
#include "VirtualEntry.h"

const void* TCalendarX::LeapRuleEntry() const {
    return VirtualEntry::Entry(*this, &TCalendarX::IsLeapYear);
}

// The leap rule in force is known to be the component's own only where the vtable can be read;
// everywhere else every count goes year by year.
bool TCalendarX::OwnLeapRule() const {
    const void* entry = LeapRuleEntry();
    return entry != nullptr && entry == FOwnLeapRule;
}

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
