// What a month's picture draws over its text, in the units of its text and of its cells: the
// red spans (the Sunday column and the red days' numbers, which the day model gives) and the
// grid lines.
#pragma once

#include "DateRules.h"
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
