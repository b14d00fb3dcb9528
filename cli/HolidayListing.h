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

// One line a day, "2027-01-01<TAB>元日<TAB>national": in UTF-8 ending in LF, or in Shift-JIS
// ending in CR LF. A day that several sources (or events) name is one line, "元日 / 会社休業日",
// of the kind whose colour it takes (user over a holiday); control characters in names are
// spaces.
std::string HolidayListText(const TSheetPlan& plan, const TMonthDaysOf& monthDays,
                            TTextEncoding encoding);
// The same as a JSON array of {"date", "name", "kind", "source"} objects, one a line, UTF-8.
std::string HolidayListJson(const TSheetPlan& plan, const TMonthDaysOf& monthDays);

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view utf8);
