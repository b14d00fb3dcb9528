// The picture of one month at the canvas's origin, from its ink: the month's text on white, the
// coloured spans (the Sunday column and the holidays in red, or a style's colours), the grid and
// today's frame. On a raster canvas the spans draw over the text as the bitmap always had it; on
// a vector canvas every character is drawn once, in its colour. Painting asks no date question,
// so months can be painted on any thread.
#pragma once

#include "Canvas.h"
#include "LayoutSettings.h"
#include "MonthInk.h"
#include "SheetMetrics.h"
#include "StringList.h"

#include <cstdint>
#include <limits>
#include <vector>

class TMonthPainter {
  public:
    TMonthPainter(TCanvas& canvas, const TLayoutSettings& settings, const TSheetMetrics& metrics);

    // Fills the (MonthWidth + 1) x (MonthHeight + 1) pixels from the origin white and draws
    // the month.
    void Paint(const TMonthInk& ink);
    // Leaves out the text lines that lie wholly a line or more away from the rows `top` ..
    // `bottom` - 1 (from the origin), which a clip keeps on a raster canvas: for a band of a
    // picture. Those rows come out as drawn in full.
    void OnlyRows(int top, int bottom) {
        FTop = top;
        FBottom = bottom;
    }

  private:
    // A byte in the font's (or the ink's) colour; no RGB colour has these high bits.
    static constexpr TColor kTextColor = 0xFF000000;

    void PaintRaster(const TMonthInk& ink);
    void PaintVector(const TMonthInk& ink);
    // Where a bold font's head of a column (1 to 7) starts: at its seventh of the month width.
    int HeadX(std::int32_t column) const;
    // The weekday heads one by one, each at its HeadX (the head line of a bold font), in the
    // colours of the head line's bytes where `colors` gives them.
    void PaintHeads(const TStringList& lines, const std::vector<TColor>* colors);
    void PaintGrid(const TMonthInk& ink);

    // Whether text line `line` may reach the rows kept.
    bool LineShows(std::int64_t line) const;

    TCanvas& FCanvas;
    const TLayoutSettings FSettings;
    const TSheetMetrics FMetrics;
    int FTop = std::numeric_limits<int>::min();
    int FBottom = std::numeric_limits<int>::max();
};
