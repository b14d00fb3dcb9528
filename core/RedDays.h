// Which days of a month are drawn red, and why: Japanese national holidays from the rule lines
// (fixed dates "MMDD", n-th weekdays "MM" + weekday code + n), the equinox days from the table,
// substitute holidays for a holiday on a Sunday, and a weekday between two holidays. Sundays
// are red by a rule of the month text (RedSpans in MonthInk.h).
#pragma once

#include "DateRules.h"
#include "StringList.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TRedReason {
    Holiday,    // the rule's own day
    Substitute, // the first free weekday after a holiday on a Sunday
    Between,    // a single weekday between two holidays
};

struct TRedDay {
    std::int32_t Day = 0;
    std::int32_t Weekday = 0; // 1 = Sunday ... 7 = Saturday
    std::int32_t Week = 0;    // week row, from 1
    TRedReason Reason = TRedReason::Holiday;
    std::string Rule; // the rule line that made the day red
};

// The rules for a month with the equinox days of the table line for its year written into the
// March ("032x") or September ("092x") rules; the rules as they are for any other month, a year
// outside the table, or `autoSM` off.
TStringList RulesForMonth(const TStringList& rules, const TStringList& equinoxes, bool autoSM,
                          std::int32_t year, std::int32_t month);

// The holidays of the month in the order they are drawn: the rules walked from the last to the
// first, each substitute and in-between day right after the holiday that makes it. The date
// questions go through `dates`, whose answers may be any day: only days of the month count.
std::vector<TRedDay> HolidayRedDays(TDateRules& dates, const TStringList& rules, std::int32_t year,
                                    std::int32_t month);
