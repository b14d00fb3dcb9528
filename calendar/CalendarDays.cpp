// The calendar's day model: its day book, with the built-in holidays read from its rules.
#include "CalendarX.h"

#include "DayBook.h"

void TCalendarX::CompileHolidays() { FDays->SetBuiltInRules(*FHolidays, *FEquinoxes); }

void TCalendarX::SetHolidayText(std::string_view text) {
    FHolidays->SetText(text);
    CompileHolidays();
}

const TDaySettings& TCalendarX::DaySettings() const { return FDays->Settings(); }

void TCalendarX::SetDaySettings(TDaySettings settings) {
    FDays->SetSettings(std::move(settings));
    Redraw();
}

TMonthDays TCalendarX::MonthDays(std::int32_t year, std::int32_t month) {
    return FDays->Month(year, month, FAutoSM);
}
