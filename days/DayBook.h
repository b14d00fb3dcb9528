// The days a calendar marks, month by month: the holidays of the law chosen (the calendar's own
// rules and equinox table, or the law in force on each date) and the user's days files, as the
// day model of a month, built through the calendar's date questions.
#pragma once

#include "DaySettings.h"
#include "LayoutSettings.h"
#include "MonthDays.h"
#include "SheetLayout.h"

#include <cstdint>
#include <memory>

class TBuiltInHolidays;
class TDateRules;
class TStringList;

class TDayBook final : public TMonthDaysSource {
  public:
    explicit TDayBook(TDateRules& dates);
    TDayBook(const TDayBook&) = delete;
    TDayBook& operator=(const TDayBook&) = delete;
    ~TDayBook() override;

    // Reads the calendar's holiday rules and equinox table, once for every month after.
    void SetBuiltInRules(const TStringList& rules, const TStringList& equinoxes);

    const TDaySettings& Settings() const { return FSettings; }
    void SetSettings(TDaySettings settings) { FSettings = std::move(settings); }

    // What each day of the month is. `equinoxTable` (AutoSM): the built-in spring and autumn
    // rules take their days from the table.
    TMonthDays Month(std::int32_t year, std::int32_t month, bool equinoxTable) override;
    // The month as the coloured passes of its picture need it: with SundayRed, HolidayRed or a
    // style that colours, shifts or notes days as Month gives it, else without a day (and
    // without a date question asked).
    TMonthDays ForRedPasses(std::int32_t year, std::int32_t month,
                            const TLayoutSettings& settings) override;

  private:
    TDateRules& FDates;
    std::unique_ptr<TBuiltInHolidays> FBuiltIn;
    TDaySettings FSettings;
};
