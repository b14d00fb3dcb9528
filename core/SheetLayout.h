// What every drawing and export of the grid calendar is made from, with no widget: the plan
// (its settings and look), the metrics measured for the calendar font, the size of the picture
// the sheet is drawn on, and the two sources the drawing asks as it goes: the date rules and
// the days of each month.
#pragma once

#include "DateRules.h"
#include "LayoutSettings.h"
#include "MonthDays.h"
#include "SheetMetrics.h"
#include "SheetPlan.h"
#include "SheetText.h"
#include "Types.h"

#include <cstdint>

// What each day of a month is, from the day model in use. Each answer is a value of its own,
// which no later question changes.
class TMonthDaysSource {
  public:
    virtual ~TMonthDaysSource() = default;
    // `equinoxTable` (AutoSM): the built-in spring and autumn rules take their days from the
    // table.
    virtual TMonthDays Month(std::int32_t year, std::int32_t month, bool equinoxTable) = 0;
    // The month as the coloured passes of its picture need it: with SundayRed, HolidayRed or a
    // style that colours, shifts or notes days as Month gives it, else without a day (and
    // without a date question asked).
    virtual TMonthDays ForRedPasses(std::int32_t year, std::int32_t month,
                                    const TLayoutSettings& settings) = 0;
};

struct TSheetLayout {
    TSheetPlan Plan;
    TSheetMetrics Metrics;
    // The picture the sheet is drawn on: the sheet with its margins when the calendar is drawn
    // alone, else the picture under it.
    TSize Picture;
    // Both belong to the calendar the layout was made by, and must outlive the layout.
    TDateRules* Dates = nullptr;
    TMonthDaysSource* Days = nullptr;

    const TLayoutSettings& Settings() const { return Plan.Settings(); }
    // RCount: the months laid out, placed or not.
    std::int32_t LaidOut() const { return Plan.LaidOut(); }
    // What each day of a month is, as the sheet text and the holiday list name them.
    TMonthDays MonthDays(std::int32_t year, std::int32_t month) const {
        return Days->Month(year, month, Settings().AutoSM);
    }
};

// The days of each month from `days` (which must outlive the function), as the sheet text's
// notes and the holiday list ask them.
inline TMonthDaysOf MonthDaysOf(TMonthDaysSource& days, bool equinoxTable) {
    return [&days, equinoxTable](std::int32_t year, std::int32_t month) {
        return days.Month(year, month, equinoxTable);
    };
}
inline TMonthDaysOf MonthDaysOf(const TSheetLayout& layout) {
    return MonthDaysOf(*layout.Days, layout.Settings().AutoSM);
}
