#include "MonthPainter.h"

#include "Clamp.h"
#include "LineWords.h"
#include "MonthInk.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

TMonthPainter::TMonthPainter(TCanvas& canvas, const TLayoutSettings& settings,
                             const TSheetMetrics& metrics)
    : FCanvas(canvas), FSettings(settings), FMetrics(metrics) {}

void TMonthPainter::Paint(const TMonthInk& ink) {
    FCanvas.SetBrushColor(clWhite);
    FCanvas.FillRect({0, 0, Clamp32(std::int64_t{FMetrics.MonthWidth} + 1),
                      Clamp32(std::int64_t{FMetrics.MonthHeight} + 1)});
    const TColor font = FCanvas.Font().Color();
    if (ink.Ink) FCanvas.Font().SetColor(*ink.Ink);
    if (FCanvas.Surface() == TSurface::Vector)
        PaintVector(ink);
    else
        PaintRaster(ink);
    FCanvas.Font().SetColor(font);
    PaintGrid(ink);
}

bool TMonthPainter::LineShows(std::int64_t line) const {
    // A glyph may reach beyond its line's cells: a line's height of room on either side.
    const std::int64_t height = FMetrics.CharHeight;
    const std::int64_t top = kMonthTextTop + line * height;
    return top + 2 * height > FTop && top - height < FBottom;
}

int TMonthPainter::HeadX(std::int32_t column) const {
    return TMonthCells(FSettings.DayW, FSettings.DayH).HeadLeft(FMetrics, column);
}

void TMonthPainter::PaintHeads(const TStringList& lines, const std::vector<TColor>* colors) {
    if (lines.Count() < 2) return;
    const std::string& line = lines[1];
    const TColor text = FCanvas.Font().Color();
    const int y = kMonthTextTop + FMetrics.CharHeight;
    for (int i = 1; i <= 7; ++i) {
        const auto start =
            static_cast<std::size_t>(TMonthCells(FSettings.DayW, FSettings.DayH).ColumnByte(i));
        if (start >= line.size()) break;
        FCanvas.Font().SetColor(colors && (*colors)[start] != kTextColor ? (*colors)[start] : text);
        FCanvas.TextOut(HeadX(i), y, std::string_view(line).substr(start, 2));
    }
    FCanvas.Font().SetColor(text);
}

void TMonthPainter::PaintRaster(const TMonthInk& ink) {
    const TStringList& lines = ink.Lines;
    const bool bold = FCanvas.Font().Bold();
    const TColor text = FCanvas.Font().Color();
    // A line of spaces would only paint its white cells over the white just filled.
    const bool blankDrawsNothing = (FCanvas.Font().Style() & (fsUnderline | fsStrikeOut)) == 0;
    for (int k = 0; k < lines.Count(); ++k) {
        if (!LineShows(k) || (blankDrawsNothing && IsBlank(lines[k]))) continue;
        if (k == 1 && bold)
            PaintHeads(lines, nullptr);
        else
            FCanvas.TextOut(kMonthTextLeft, kMonthTextTop + k * FMetrics.CharHeight, lines[k]);
    }
    // The coloured spans draw over the text in their order (the calendar's own look: Sundays,
    // then the holidays as the rules give them). Text drawn on its opaque cells replaces the
    // glyphs under it.
    for (const TInkSpan& span : ink.Spans) {
        if (!LineShows(span.Line)) continue;
        FCanvas.Font().SetColor(span.Color);
        int x = kMonthTextLeft;
        if (span.HeadColumn > 0 && bold)
            x = HeadX(span.HeadColumn);
        else if (span.PrefixBytes != 0)
            x = Clamp32(kMonthTextLeft + std::int64_t{FCanvas.TextWidth(SpanPrefix(span, lines))});
        const int y = Clamp32(kMonthTextTop + std::int64_t{FMetrics.CharHeight} * span.Line);
        FCanvas.TextOut(x, y, span.Text);
    }
    FCanvas.Font().SetColor(text);
}

void TMonthPainter::PaintVector(const TMonthInk& ink) {
    const TStringList& lines = ink.Lines;
    const TColor text = FCanvas.Font().Color();
    // The colour of each byte of each line.
    std::vector<std::vector<TColor>> colors(static_cast<std::size_t>(lines.Count()));
    for (int k = 0; k < lines.Count(); ++k)
        colors[static_cast<std::size_t>(k)].assign(lines[k].size(), kTextColor);
    for (const TInkSpan& span : ink.Spans) {
        if (span.Line < 0 || span.Line >= lines.Count() || span.PrefixBytes < 0) continue;
        std::vector<TColor>& marks = colors[static_cast<std::size_t>(span.Line)];
        const auto from = static_cast<std::size_t>(span.PrefixBytes);
        for (std::size_t i = from; i < from + span.Text.size() && i < marks.size(); ++i)
            marks[i] = span.Color;
    }
    for (int k = 0; k < lines.Count(); ++k) {
        if (k == 1 && FCanvas.Font().Bold()) {
            PaintHeads(lines, &colors[1]);
            continue;
        }
        // Runs of one colour, each word at the place the whole line's text gives it.
        const std::string& line = lines[k];
        const std::vector<TColor>& marks = colors[static_cast<std::size_t>(k)];
        const int y = kMonthTextTop + k * FMetrics.CharHeight;
        for (std::size_t start = 0; start < line.size();) {
            std::size_t end = start + 1;
            while (end < line.size() && marks[end] == marks[start])
                ++end;
            FCanvas.Font().SetColor(marks[start] == kTextColor ? text : marks[start]);
            DrawLineWords(FCanvas, kMonthTextLeft, y, line, start, end);
            start = end;
        }
    }
    FCanvas.Font().SetColor(text);
}

void TMonthPainter::PaintGrid(const TMonthInk& ink) {
    if (ink.Ink) FCanvas.SetPenColor(*ink.Ink);
    for (const TGridLine& line : ink.Grid) {
        FCanvas.MoveTo(line.X1, line.Y1);
        FCanvas.LineTo(line.X2, line.Y2);
    }
    if (ink.Today) {
        // A pixel inside the cell's edges, clear of its grid lines and of its digits. A line
        // leaves out its last pixel: each edge is drawn one further, corners included.
        FCanvas.SetPenColor(ink.TodayColor);
        const TRect& r = *ink.Today;
        const int left = r.Left + 1;
        const int top = r.Top + 1;
        const int right = r.Right - 1;
        const int bottom = r.Bottom - 1;
        if (left < right && top < bottom) {
            for (const int y : {top, bottom}) {
                FCanvas.MoveTo(left, y);
                FCanvas.LineTo(right + 1, y);
            }
            for (const int x : {left, right}) {
                FCanvas.MoveTo(x, top);
                FCanvas.LineTo(x, bottom + 1);
            }
        }
    }
    FCanvas.SetPenColor(clBlack);
}
