#include "MonthPainter.h"

#include "Clamp.h"
#include "MonthInk.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// An empty line counts as blank too, since all_of holds for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

TMonthPainter::TMonthPainter(TCanvas& canvas, const TLayoutSettings& settings,
                             const TSheetMetrics& metrics)
    : FCanvas(canvas), FSettings(settings), FMetrics(metrics) {}

void TMonthPainter::Paint(const TMonthInk& ink) {
    FCanvas.SetBrushColor(clWhite);
    // One pixel more than the month each way, added in 64 bits so that a width at the 32-bit limit
    // does not overflow.
    FCanvas.FillRect({0, 0, Clamp32(std::int64_t{FMetrics.MonthWidth} + 1),
                      Clamp32(std::int64_t{FMetrics.MonthHeight} + 1)});
    if (FCanvas.Surface() == TSurface::Vector)
        PaintVector(ink);
    else
        PaintRaster(ink);
    // The grid goes last, because the opaque cells of text drawn later would cover its lines.
    PaintGrid(ink);
}

// Places the seven heads at equal sevenths of the month's width instead of where the font's
// advance would put them. With MonthWidth 200 and DayW 3 the third head is the two bytes from byte
// 6, drawn round(57.14) = 57 pixels right of the text margin. Two bytes hold one Shift-JIS
// character.
void TMonthPainter::PaintHeads(const TStringList& lines, bool sundayRed) {
    if (lines.Count() < 2) return;
    const std::string& line = lines[1];
    const TColor text = FCanvas.Font().Color();
    const double seventh = static_cast<double>(FMetrics.MonthWidth) / 7;
    const int y = kMonthTextTop + FMetrics.CharHeight;
    for (int i = 1; i <= 7; ++i) {
        const auto start =
            static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(FSettings.DayW);
        // A line too short for all seven ends the loop; substr would throw for a start beyond its
        // end.
        if (start >= line.size()) break;
        const int x = kMonthTextLeft + static_cast<int>(std::lround(seventh * (i - 1)));
        FCanvas.Font().SetColor(i == 1 && sundayRed ? clRed : text);
        FCanvas.TextOut(x, y, std::string_view(line).substr(start, 2));
    }
    FCanvas.Font().SetColor(text);
}

void TMonthPainter::PaintRaster(const TMonthInk& ink) {
    const TStringList& lines = ink.Lines;
    const bool bold = FCanvas.Font().Bold();
    // With underline or strike-out even spaces leave a mark, so blank lines are then drawn like
    // the others.
    const TColor text = FCanvas.Font().Color();
    // A line of spaces would only paint its white cells over the white just filled.
    const bool blankDrawsNothing = (FCanvas.Font().Style() & (fsUnderline | fsStrikeOut)) == 0;
    for (int k = 0; k < lines.Count(); ++k) {
        if (blankDrawsNothing && IsBlank(lines[k])) continue;
        // No red here: on this surface it comes only from the spans drawn below.
        if (k == 1 && bold)
            PaintHeads(lines, false);
        else
            FCanvas.TextOut(kMonthTextLeft, kMonthTextTop + k * FMetrics.CharHeight, lines[k]);
    }
    // The red passes draw over the text: Sundays, then the holidays in the order the rules
    // give them. Text drawn on its opaque cells replaces the glyphs under it.
    if (!ink.Sundays.empty()) {
        FCanvas.Font().SetColor(clRed);
        // PrefixBytes is not read for Sundays, so such a span has to start at the first byte of
        // its line.
        for (const TRedSpan& span : ink.Sundays)
            FCanvas.TextOut(kMonthTextLeft,
                            kMonthTextTop + static_cast<int>(span.Line) * FMetrics.CharHeight,
                            span.Text);
        FCanvas.Font().SetColor(text);
    }
    if (!ink.Holidays.empty()) {
        FCanvas.Font().SetColor(clRed);
        for (const TRedSpan& span : ink.Holidays) {
            // The x is the measured width of the text before the day, so the red number lands on
            // the black one.
            const int x =
                Clamp32(kMonthTextLeft + std::int64_t{FCanvas.TextWidth(SpanPrefix(span, lines))});
            const int y = Clamp32(kMonthTextTop + std::int64_t{FMetrics.CharHeight} * span.Line);
            FCanvas.TextOut(x, y, span.Text);
        }
        FCanvas.Font().SetColor(text);
    }
}

// Collects the red as one flag per byte before drawing anything, so overlapping Sunday and holiday
// spans simply set the same flags and their order does not matter.
void TMonthPainter::PaintVector(const TMonthInk& ink) {
    const TStringList& lines = ink.Lines;
    const TColor text = FCanvas.Font().Color();
    // Which bytes of each line are red.
    std::vector<std::vector<bool>> red(static_cast<std::size_t>(lines.Count()));
    for (int k = 0; k < lines.Count(); ++k)
        red[static_cast<std::size_t>(k)].assign(lines[k].size(), false);
    std::vector<TRedSpan> spans = ink.Sundays;
    spans.insert(spans.end(), ink.Holidays.begin(), ink.Holidays.end());
    for (const TRedSpan& span : spans) {
        // A span outside the lines has no flags to set, and a negative prefix would turn into a
        // huge index in the cast below.
        if (span.Line < 0 || span.Line >= lines.Count() || span.PrefixBytes < 0) continue;
        std::vector<bool>& marks = red[static_cast<std::size_t>(span.Line)];
        const auto from = static_cast<std::size_t>(span.PrefixBytes);
        // Only the length of the span's text counts: prefix 6 and "12" mark bytes 6 and 7. Marks
        // stop at the line's end.
        for (std::size_t i = from; i < from + span.Text.size() && i < marks.size(); ++i)
            marks[i] = true;
    }
    for (int k = 0; k < lines.Count(); ++k) {
        // The flags of this line are passed over, so the SundayRed setting decides the colour of
        // the first head.
        if (k == 1 && FCanvas.Font().Bold()) {
            PaintHeads(lines, FSettings.SundayRed);
            continue;
        }
        // Runs of one colour, each at the place the whole line's text gives it.
        const std::string& line = lines[k];
        const std::vector<bool>& marks = red[static_cast<std::size_t>(k)];
        const int y = kMonthTextTop + k * FMetrics.CharHeight;
        // For a line of 21 bytes with the first 3 red, the runs are bytes 0 to 2 and 3 to 20. A
        // span must cover both bytes of a two-byte character, or the cut would split it.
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

// Uses the canvas's pen as it stands; nothing in the painting sets it.
void TMonthPainter::PaintGrid(const TMonthInk& ink) {
    for (const TGridLine& line : ink.Grid) {
        FCanvas.MoveTo(line.X1, line.Y1);
        FCanvas.LineTo(line.X2, line.Y2);
    }
}
