// The holidays Japan has or had, day by day, from the law in force on each date: none before
// 20 July 1948, then every change of the Act on National Holidays, its substitute and citizens'
// holidays, the days off of laws of their own and the moves of 2020 and 2021. The equinox days
// are computed from the sun (an estimate after 2150).
#pragma once

#include "CivilDate.h"
#include "DayKind.h"
#include "DaySource.h"
#include "HolidayNames.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class THolidayHistory final : public TDaySource {
  public:
    struct TDay {
        TCivilDate Date;
        TDayKind Kind;
        THolidayName Name;
        bool MovedToSubstitute = false;
    };

    // The holidays of a year by date, worked out once. GUI thread only.
    const std::vector<TDay>& YearDays(std::int32_t year) const;

    void AddDays(TMonthDays& month, TDateRules& dates) const override;
    std::string Name() const override { return "history"; }

    // The one source of the program.
    static const THolidayHistory& Instance();

  private:
    static std::vector<TDay> WorkOut(std::int32_t year);

    mutable std::unordered_map<std::int32_t, std::vector<TDay>> FYears;
};
