// The almanac of a month's days as the notes under the day numbers show it.
#pragma once

#include "MonthDays.h"
#include "SheetLayout.h"

// Sets each day's almanac in `days` (Shift-JIS): 大安, 旧11/24 (閏11/1 in a leap month), 冬至,
// the seasonal days separated by spaces, 満月. The almanac of the last years asked is kept.
void AddAlmanacNotes(TMonthDays& days);

// The months of another source with their almanac added; `days` must outlive it.
class TAlmanacMonthDays final : public TMonthDaysSource {
  public:
    explicit TAlmanacMonthDays(TMonthDaysSource& days) : FDays(days) {}

    TMonthDays Month(std::int32_t year, std::int32_t month, bool equinoxTable) override;
    TMonthDays ForRedPasses(std::int32_t year, std::int32_t month,
                            const TLayoutSettings& settings) override;

  private:
    TMonthDaysSource& FDays;
};
