#include "MonthPainter.h"

#include "Clamp.h"
#include "DayBook.h"
#include "MonthInk.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The Sunday column: the head 日, and the first two bytes of the row line of each week row whose
// Sunday is a day of the month (its number and what follows it in the cell).
std::vector<TRedSpan> SundaySpans(const TMonthDays& days, const TStringList& lines,
                                  std::int32_t dayH) {
    std::vector<TRedSpan> spans;
    const auto add = [&](std::int64_t line) {
        if (line < 0 || line >= lines.Count()) return;
        const std::string_view first = std::string_view(lines[static_cast<int>(line)]).substr(0, 2);
        if (first != "  ") spans.push_back({line, 0, std::string(first)});
    };
    add(1);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        if (days.Weekday(day) != 1) continue;
        // Week row w of the month text holds day 7 (w - 1) + 2 - FirstWeekday on its Sunday.
        const std::int64_t week = (std::int64_t{day} + days.FirstWeekday() - 2) / 7 + 1;
        add(2 + std::int64_t{dayH} * (week - 1));
    }
    return spans;
}

// The number of each red holiday at the start of its cell, where the date questions place it (in
// 64 bits: replaced date rules may answer any week row and weekday).
std::vector<TRedSpan> HolidaySpans(const TMonthDays& days, TDateRules& dates, std::int32_t dayW,
                                   std::int32_t dayH) {
    std::vector<TRedSpan> spans;
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        TCalendarDate date{days.Year(), days.Month(), day, 0, 0};
        if (!days.IsRedHoliday(day) || !dates.PositionOfDay(date)) continue;
        spans.push_back({2 + std::int64_t{dayH} * (std::int64_t{date.Week} - 1),
                         std::int64_t{dayW} * (std::int64_t{date.Weekday} - 1),
                         std::to_string(day)});
    }
    return spans;
}

} // namespace

TMonthPainter::TMonthPainter(TCanvas& canvas, TDateRules& dates, const TLayoutSettings& settings,
                             const TSheetMetrics& metrics, TDayBook& days)
    : FCanvas(canvas), FDates(dates), FSettings(settings), FMetrics(metrics), FDays(days) {}

void TMonthPainter::Paint(std::int32_t year, std::int32_t month, const TStringList& lines) {
    FCanvas.SetBrushColor(clWhite);
    FCanvas.FillRect({0, 0, Clamp32(std::int64_t{FMetrics.MonthWidth} + 1),
                      Clamp32(std::int64_t{FMetrics.MonthHeight} + 1)});
    if (FCanvas.Surface() == TSurface::Vector)
        PaintVector(year, month, lines);
    else
        PaintRaster(year, month, lines);
    if (FSettings.Lines) PaintGrid(year, month);
}

std::vector<TRedSpan> TMonthPainter::RedSpans(std::int32_t year, std::int32_t month,
                                              const TStringList& lines) {
    std::vector<TRedSpan> spans;
    if (!FSettings.SundayRed && !FSettings.HolidayRed) return spans;
    const TMonthDays& days = FDays.Month(year, month, FSettings.AutoSM);
    if (FSettings.SundayRed) spans = SundaySpans(days, lines, FSettings.DayH);
    if (FSettings.HolidayRed)
        for (TRedSpan& span : HolidaySpans(days, FDates, FSettings.DayW, FSettings.DayH))
            spans.push_back(std::move(span));
    return spans;
}

void TMonthPainter::PaintHeads(const TStringList& lines, bool sundayRed) {
    if (lines.Count() < 2) return;
    const std::string& line = lines[1];
    const TColor text = FCanvas.Font().Color();
    const double seventh = static_cast<double>(FMetrics.MonthWidth) / 7;
    const int y = kMonthTextTop + FMetrics.CharHeight;
    for (int i = 1; i <= 7; ++i) {
        const auto start =
            static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(FSettings.DayW);
        if (start >= line.size()) break;
        const int x = kMonthTextLeft + static_cast<int>(std::lround(seventh * (i - 1)));
        FCanvas.Font().SetColor(i == 1 && sundayRed ? clRed : text);
        FCanvas.TextOut(x, y, std::string_view(line).substr(start, 2));
    }
    FCanvas.Font().SetColor(text);
}

void TMonthPainter::PaintRaster(std::int32_t year, std::int32_t month, const TStringList& lines) {
    const bool bold = FCanvas.Font().Bold();
    const TColor text = FCanvas.Font().Color();
    // A line of spaces would only paint its white cells over the white just filled.
    const bool blankDrawsNothing = (FCanvas.Font().Style() & (fsUnderline | fsStrikeOut)) == 0;
    for (int k = 0; k < lines.Count(); ++k) {
        if (blankDrawsNothing && IsBlank(lines[k])) continue;
        if (k == 1 && bold)
            PaintHeads(lines, false);
        else
            FCanvas.TextOut(kMonthTextLeft, kMonthTextTop + k * FMetrics.CharHeight, lines[k]);
    }
    // The red passes draw over the text: Sundays, then the holidays, as the month's day model
    // gives them. Text drawn on its opaque cells replaces the glyphs under it.
    if (!FSettings.SundayRed && !FSettings.HolidayRed) return;
    const TMonthDays& days = FDays.Month(year, month, FSettings.AutoSM);
    if (FSettings.SundayRed) {
        FCanvas.Font().SetColor(clRed);
        for (const TRedSpan& span : SundaySpans(days, lines, FSettings.DayH))
            FCanvas.TextOut(kMonthTextLeft,
                            kMonthTextTop + static_cast<int>(span.Line) * FMetrics.CharHeight,
                            span.Text);
        FCanvas.Font().SetColor(text);
    }
    if (FSettings.HolidayRed) {
        const std::vector<TRedSpan> spans =
            HolidaySpans(days, FDates, FSettings.DayW, FSettings.DayH);
        FCanvas.Font().SetColor(clRed);
        for (const TRedSpan& span : spans) {
            const int x =
                Clamp32(kMonthTextLeft + std::int64_t{FCanvas.TextWidth(SpanPrefix(span, lines))});
            const int y = Clamp32(kMonthTextTop + std::int64_t{FMetrics.CharHeight} * span.Line);
            FCanvas.TextOut(x, y, span.Text);
        }
        FCanvas.Font().SetColor(text);
    }
}

void TMonthPainter::PaintVector(std::int32_t year, std::int32_t month, const TStringList& lines) {
    const TColor text = FCanvas.Font().Color();
    // Which bytes of each line are red.
    std::vector<std::vector<bool>> red(static_cast<std::size_t>(lines.Count()));
    for (int k = 0; k < lines.Count(); ++k)
        red[static_cast<std::size_t>(k)].assign(lines[k].size(), false);
    for (const TRedSpan& span : RedSpans(year, month, lines)) {
        if (span.Line < 0 || span.Line >= lines.Count() || span.PrefixBytes < 0) continue;
        std::vector<bool>& marks = red[static_cast<std::size_t>(span.Line)];
        const auto from = static_cast<std::size_t>(span.PrefixBytes);
        for (std::size_t i = from; i < from + span.Text.size() && i < marks.size(); ++i)
            marks[i] = true;
    }
    for (int k = 0; k < lines.Count(); ++k) {
        if (k == 1 && FCanvas.Font().Bold()) {
            PaintHeads(lines, FSettings.SundayRed);
            continue;
        }
        // Runs of one colour, each at the place the whole line's text gives it.
        const std::string& line = lines[k];
        const std::vector<bool>& marks = red[static_cast<std::size_t>(k)];
        const int y = kMonthTextTop + k * FMetrics.CharHeight;
        for (std::size_t start = 0; start < line.size();) {
            std::size_t end = start + 1;
            while (end < line.size() && marks[end] == marks[start])
                ++end;
            const std::string_view run = std::string_view(line).substr(start, end - start);
            FCanvas.Font().SetColor(marks[start] ? clRed : text);
            FCanvas.TextOut(kMonthTextLeft +
                                FCanvas.TextWidth(std::string_view(line).substr(0, start)),
                            y, run);
            start = end;
        }
    }
    FCanvas.Font().SetColor(text);
}

void TMonthPainter::PaintGrid(std::int32_t year, std::int32_t month) {
    for (const TGridLine& line : MonthGridLines(FDates, year, month, FMetrics, FSettings.DayH)) {
        FCanvas.MoveTo(line.X1, line.Y1);
        FCanvas.LineTo(line.X2, line.Y2);
    }
}
