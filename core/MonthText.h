// The text of one month: a title with the month number, the weekday heads 日 月 火 水 木 金 土
// and six week rows of DayH lines, every line 7 x DayW bytes of Shift-JIS.
#pragma once

#include "DateRules.h"
#include "StringList.h"

#include <cstdint>

// Replaces `lines` by the month's text; a month outside 1 to 12 leaves them as they are.
void BuildMonthLines(TDateRules& dates, std::int32_t year, std::int32_t month, std::int32_t dayW,
                     std::int32_t dayH, TStringList& lines);
