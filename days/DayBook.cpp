/*
 * Builds the day model of a month by starting it with its length and first weekday and letting
 * sources add their days. One holiday law goes first, then the user's files in their order.
 * ForRedPasses puts a cheap check in front of Month and adds almanac notes when the style needs
 * them.
 */
#include "DayBook.h"

#include "AlmanacNotes.h"
#include "BuiltInHolidays.h"
#include "DateRules.h"
#include "HolidayHistory.h"
#include "StringList.h"

TDayBook::TDayBook(TDateRules& dates) : FDates(dates) {}

// Defined here because the header only declares TBuiltInHolidays, and the unique_ptr needs the
// complete type to delete it.
TDayBook::~TDayBook() = default;

void TDayBook::SetBuiltInRules(const TStringList& rules, const TStringList& equinoxes) {
    // Destroys any earlier rules object, whose address AddDays has put into the days it added.
    FBuiltIn = std::make_unique<TBuiltInHolidays>(rules.Lines(), equinoxes.Lines());
}

namespace {

// A month without a day.
TMonthDays NoDays(std::int32_t year, std::int32_t month) {
    TMonthDays days;
    days.Start(year, month, 0, 1);
    return days;
}

} // namespace

TMonthDays TDayBook::ForRedPasses(std::int32_t year, std::int32_t month,
                                  const TLayoutSettings& settings) {
    if (!settings.SundayRed && !settings.HolidayRed && !settings.Style.StylesMonths())
        return NoDays(year, month);
    TMonthDays days = Month(year, month, settings.AutoSM);
    if (settings.Style.Notes.NeedsAlmanac()) AddAlmanacNotes(days);
    return days;
}

TMonthDays TDayBook::Month(std::int32_t year, std::int32_t month, bool equinoxTable) {
    if (month < 1 || month > 12) return NoDays(year, month);
    TMonthDays days;
    days.Start(year, month, FDates.MonthLength(year, month), FDates.FirstWeekday(year, month));
    const TDaySource* law = &THolidayHistory::Instance();
    // Until SetBuiltInRules has been called there is no built-in source, and the historical law is
    // used even if BuiltIn is chosen.
    if (FSettings.Law == THolidayLaw::BuiltIn && FBuiltIn) {
        FBuiltIn->SetUseEquinoxTable(equinoxTable);
        law = FBuiltIn.get();
    }
    law->AddDays(days, FDates);
    for (const auto& file : FSettings.Files)
        file->AddDays(days, FDates);
    return days;
}
