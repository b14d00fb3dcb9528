// The picture of one month at the canvas's origin, from its ink: the month's text on white, the
// Sunday column and the holidays in red, the grid. On a raster canvas the red passes draw over
// the text as the bitmap always had it; on a vector canvas every character is drawn once, in its
// colour. Painting asks no date question, so months can be painted on any thread.
#pragma once

#include "Canvas.h"
#include "LayoutSettings.h"
#include "MonthInk.h"
#include "SheetMetrics.h"
#include "StringList.h"

#include <cstdint>

class TMonthPainter {
  public:
    TMonthPainter(TCanvas& canvas, const TLayoutSettings& settings, const TSheetMetrics& metrics);

    // Fills the (MonthWidth + 1) x (MonthHeight + 1) pixels from the origin white and draws
    // the month.
    void Paint(const TMonthInk& ink);

  private:
    void PaintRaster(const TMonthInk& ink);
    void PaintVector(const TMonthInk& ink);
    // The weekday heads one by one, each at the start of its seventh of the month width (the
    // head line of a bold font); `sundayRed` draws 日 red.
    void PaintHeads(const TStringList& lines, bool sundayRed);
    void PaintGrid(const TMonthInk& ink);

    TCanvas& FCanvas;
    const TLayoutSettings FSettings;
    const TSheetMetrics FMetrics;
};
