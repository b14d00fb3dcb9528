// The text of one month: a title with the month number, the weekday heads 日 月 火 水 木 金 土
// and six week rows of DayH lines, every line 7 x DayW bytes of Shift-JIS.
#pragma once

#include "DateRules.h"
#include "NoteFields.h"
#include "StringList.h"
#include "Titles.h"
#include "WeekStart.h"

#include <cstdint>

class TMonthDays;

// How a month's text departs from the calendar's own: its week start, its title, and the day
// model whose names and almanac go below the day numbers (null: none), the fields in order.
struct TMonthTextStyle {
    TWeekStart WeekStart = TWeekStart::Sunday;
    TMonthTitle Title = TMonthTitle::Plain;
    const TMonthDays* Notes = nullptr;
    TNoteFields NoteFields = TNoteFields::Holidays();
};

// Replaces `lines` by the month's text; a month outside 1 to 12 leaves them as they are.
void BuildMonthLines(TDateRules& dates, std::int32_t year, std::int32_t month, std::int32_t dayW,
                     std::int32_t dayH, TStringList& lines, const TMonthTextStyle& style = {});

// The weekday head (two bytes of Shift-JIS) of weekday 1 (日) to 7 (土).
const char* WeekdayHead(std::int32_t weekday);
