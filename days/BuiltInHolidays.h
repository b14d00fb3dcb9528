// The calendar's built-in holidays: its holiday rules ("0101", "01M2" ...) and equinox table
// ("22202020": autumn day, spring day, year), compiled once and worked out for a month through
// the calendar's date questions. The days are those the calendar has always drawn red: rules in
// reverse order, a Sunday holiday moved forward over holidays already found to the next free
// day before the next Sunday, and one free day between two holidays.
#pragma once

#include "DaySource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TBuiltInHolidays final : public TDaySource {
  public:
    // The rules and table lines as the calendar holds them.
    TBuiltInHolidays(const std::vector<std::string>& rules,
                     const std::vector<std::string>& equinoxes);

    // Whether the spring and autumn rules take their days from the equinox table (AutoSM).
    void SetUseEquinoxTable(bool use) { FUseEquinoxTable = use; }

    void AddDays(TMonthDays& month, TDateRules& dates) const override;
    std::string Name() const override { return "built-in"; }

  private:
    // A rule as read: its month, and a weekday code with week row, or a day of the month.
    struct TRule {
        std::int32_t Month = 0;
        std::int32_t Weekday = 0; // 0 for a fixed date
        std::int32_t Week = 0;
        std::int32_t Day = 0;
        std::string_view Name;
    };
    // What a table line makes of the March and September rules it rewrites.
    struct TEquinoxDays {
        TRule Spring;
        TRule Autumn;
        bool Rewrites = false; // a line shorter than four characters leaves the rules alone
    };
    struct TCompiledRule {
        TRule Rule;
        bool Spring = false; // begins with "032": the table's spring day replaces its day
        bool Autumn = false; // begins with "092"
    };

    static TRule Read(std::string_view text);

    std::vector<TCompiledRule> FRules;
    // The first table line of each year.
    std::unordered_map<std::int32_t, TEquinoxDays> FEquinoxes;
    bool FUseEquinoxTable = true;
};
