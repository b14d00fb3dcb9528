// What a month's picture draws, in the units of its text and of its cells: the text, the
// coloured spans over it (the Sunday column and the red days' numbers, as the month's day model
// gives them, and in a styled look every kind of day in its colour) and the grid lines.
// Everything the date questions decide is settled here, before anything is drawn.
#pragma once

#include "DateRules.h"
#include "LayoutSettings.h"
#include "MonthCells.h"
#include "MonthDays.h"
#include "SheetMetrics.h"
#include "StringList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Text drawn in `Color` over a month line: `Text` at the place of the first `PrefixBytes` bytes
// of line `Line`. A line outside the month (from replaced date rules) has no prefix. A weekday
// head (`HeadColumn` 1 to 7) stands where a bold font's heads stand: at the start of its seventh
// of the month width.
struct TInkSpan {
    std::int64_t Line = 0;
    std::int64_t PrefixBytes = 0;
    std::string Text;
    TColor Color = clRed;
    std::int32_t HeadColumn = 0;
};

// The prefix of a span's line that lies before its text (empty when there is none).
std::string_view SpanPrefix(const TInkSpan& span, const TStringList& monthLines);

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
// heads down. None when the month's last day has no place. `start`: the columns' week start.
std::vector<TGridLine> MonthGridLines(TDateRules& dates, std::int32_t year, std::int32_t month,
                                      const TSheetMetrics& metrics, std::int32_t dayH,
                                      TWeekStart start = TWeekStart::Sunday);

// A month as it is drawn: its text (in `Ink`, or the font's colour), its coloured spans in the
// order they are drawn (Sundays with SundayRed, holidays with HolidayRed; in a styled look also
// Saturdays, the heads and the notes, each day once in the colour its kinds give it), its grid
// (with Lines; in `Ink`, or black) and today's frame, inside the day's cell.
struct TMonthInk {
    TStringList Lines;
    std::optional<TColor> Ink;
    std::vector<TInkSpan> Spans;
    std::vector<TGridLine> Grid;
    std::optional<TRect> Today;
    TColor TodayColor = clBlack;
};

// The colour a day is drawn in, by the first of its kinds that has one: a user day (when the
// style gives user days a colour), a holiday (HolidayRed; in the calendar's own look a holiday
// on a Sunday whose day off moved to its substitute counts as a Sunday only), a Sunday
// (SundayRed), a Saturday (when the style colours them). None: the ink.
std::optional<TColor> DayColor(const TMonthDays& days, std::int32_t day,
                               const TLayoutSettings& settings);

// Asks the date questions for the month in the order a drawing always asked them: the holidays,
// then the grid (in a styled look today's place last). `days` is the month's day model (needed
// with SundayRed, HolidayRed, Saturday colours or notes).
TMonthInk MonthInkOf(TDateRules& dates, const TLayoutSettings& settings,
                     const TSheetMetrics& metrics, const TMonthDays& days, std::int32_t year,
                     std::int32_t month, const TStringList& monthLines);
