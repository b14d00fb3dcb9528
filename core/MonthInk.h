// What a month's picture draws, in the units of its text and of its cells: the text, the red
// spans over it (the Sunday column and the red days' numbers, as the month's day model gives
// them) and the grid lines. Everything the date questions decide is settled here, before
// anything is drawn.
#pragma once

#include "DateRules.h"
#include "LayoutSettings.h"
#include "MonthDays.h"
#include "SheetMetrics.h"
#include "StringList.h"

#include <cstdint>
#include <string>
#include <vector>

// Where a month's text starts in its picture: the top-left corner of line 0, in pixels.
inline constexpr int kMonthTextLeft = 3;
inline constexpr int kMonthTextTop = 1;

// Text drawn red over a month line: `Text` at the place of the first `PrefixBytes` bytes of line
// `Line`. A line outside the month (from replaced date rules) has no prefix.
struct TRedSpan {
    std::int64_t Line = 0;
    std::int64_t PrefixBytes = 0;
    std::string Text;
};

// The Sunday column: the head 日, and the first two bytes of the row line of each week row whose
// Sunday is a day of the month (its number and what follows it in the cell).
std::vector<TRedSpan> SundaySpans(const TMonthDays& days, const TStringList& monthLines,
                                  std::int32_t dayH);

// The number of each red holiday (and user's day) at the start of its cell in its week row's
// line, where the date questions place it.
std::vector<TRedSpan> HolidaySpans(const TMonthDays& days, TDateRules& dates, std::int32_t dayW,
                                   std::int32_t dayH);

// The prefix of a span's line that lies before its text (empty when there is none).
std::string_view SpanPrefix(const TRedSpan& span, const TStringList& monthLines);

// A grid line from (X1, Y1) to (X2, Y2) in the month's pixels: the pixels from the first point
// up to, not including, the second.
struct TGridLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// The grid of a month over the week rows it uses: a line above the title, the heads and each
// week row, and under the last; the outer edges from the title down, the six dividers from the
// heads down. None when the month's last day has no place.
std::vector<TGridLine> MonthGridLines(TDateRules& dates, std::int32_t year, std::int32_t month,
                                      const TSheetMetrics& metrics, std::int32_t dayH);

// A month as it is drawn: its text, its red spans (Sundays with SundayRed, holidays with
// HolidayRed, in the order they are drawn) and its grid (with Lines).
struct TMonthInk {
    TStringList Lines;
    std::vector<TRedSpan> Sundays;
    std::vector<TRedSpan> Holidays;
    std::vector<TGridLine> Grid;
};

// Asks the date questions for the month in the order a drawing always asked them: the holidays,
// then the grid. `days` is the month's day model (needed with SundayRed or HolidayRed).
TMonthInk MonthInkOf(TDateRules& dates, const TLayoutSettings& settings,
                     const TSheetMetrics& metrics, const TMonthDays& days, std::int32_t year,
                     std::int32_t month, const TStringList& monthLines);
