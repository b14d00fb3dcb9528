// --list-holidays: the named days (holidays and the user's days) of the months the sheet places,
// by date. The program writes it without Qt and the Qt part through the calendar; both convert
// through TextConversions.h.
#pragma once

#include "CommandLine.h"

#include "MonthDays.h"
#include "SheetPlan.h"
#include "SheetText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <utility>
#include <vector>

// The months a list covers, (year, month) in order.
using TListedMonths = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The months of the pages on the sheet, in the order they are placed.
TListedMonths PlacedMonths(const TSheetPlan& plan);
// Every month from January of `first` to December of `last`.
TListedMonths MonthsOfYears(std::int32_t first, std::int32_t last);
// The months the command line's lists cover: those of --years, or else those placed.
TListedMonths ListedMonths(const TCommandLine& commandLine, const TSheetPlan& plan);

// One line a day, "2027-01-01<TAB>元日<TAB>national": in UTF-8 ending in LF, or in Shift-JIS
// ending in CR LF. A day that several sources (or events) name is one line, "元日 / 会社休業日",
// of the kind whose colour it takes (user over a holiday); control characters in names are
// spaces.
std::string HolidayListText(const TListedMonths& months, const TMonthDaysOf& monthDays,
                            TTextEncoding encoding);
// The same as a JSON array of {"date", "name", "kind", "source"} objects, one a line, UTF-8.
std::string HolidayListJson(const TListedMonths& months, const TMonthDaysOf& monthDays);

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view utf8);
