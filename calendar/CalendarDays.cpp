// The calendar's day model: the built-in holidays compiled from its rules, the day settings,
// and the model of a month built through the calendar's own date questions.
#include "CalendarX.h"

#include "CalendarDates_p.h"

#include "BuiltInHolidays.h"
#include "HolidayHistory.h"
#include "MonthDays.h"

void TCalendarX::CompileHolidays() {
    FBuiltInHolidays = std::make_unique<TBuiltInHolidays>(FHolidays->Lines(), FEquinoxes->Lines());
}

void TCalendarX::SetHolidayText(std::string_view text) {
    FHolidays->SetText(text);
    CompileHolidays();
}

void TCalendarX::SetDaySettings(TDaySettings settings) {
    FDaySettings = std::move(settings);
    Redraw();
}

const TMonthDays& TCalendarX::MonthDays(std::int32_t year, std::int32_t month) {
    if (!FMonthDays) FMonthDays = std::make_unique<TMonthDays>();
    if (!FDates) FDates = std::make_unique<TDates>(*this);
    if (month < 1 || month > 12) {
        FMonthDays->Start(year, month, 0, 1);
        return *FMonthDays;
    }
    FMonthDays->Start(year, month, MonthLength(year, month), FirstWeekday(year, month));
    FBuiltInHolidays->SetUseEquinoxTable(FAutoSM);
    const TDaySource& law = FDaySettings.Law == THolidayLaw::History
                                ? static_cast<const TDaySource&>(THolidayHistory::Instance())
                                : *FBuiltInHolidays;
    law.AddDays(*FMonthDays, *FDates);
    for (const auto& file : FDaySettings.Files)
        file->AddDays(*FMonthDays, *FDates);
    return *FMonthDays;
}
