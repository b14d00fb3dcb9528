// The picture of one month at the canvas's origin: the month's text on white, the Sunday
// column and the holidays in red, the grid. On a raster canvas the red passes draw over the
// text as the bitmap always had it; on a vector canvas every character is drawn once, in its
// colour.
#pragma once

#include "Canvas.h"
#include "DateRules.h"
#include "LayoutSettings.h"
#include "MonthInk.h"
#include "SheetMetrics.h"
#include "StringList.h"

#include <cstdint>
#include <vector>

class TDayBook;

class TMonthPainter {
  public:
    // The red days are those of the month's day model in `days`: its Sundays with SundayRed, its
    // holidays and user days with HolidayRed.
    TMonthPainter(TCanvas& canvas, TDateRules& dates, const TLayoutSettings& settings,
                  const TSheetMetrics& metrics, TDayBook& days);

    // Fills the (MonthWidth + 1) x (MonthHeight + 1) pixels from the origin white and draws
    // the month from its text.
    void Paint(std::int32_t year, std::int32_t month, const TStringList& monthLines);

  private:
    void PaintRaster(std::int32_t year, std::int32_t month, const TStringList& lines);
    void PaintVector(std::int32_t year, std::int32_t month, const TStringList& lines);
    // The weekday heads one by one, each at the start of its seventh of the month width (the
    // head line of a bold font); `sundayRed` draws 日 red.
    void PaintHeads(const TStringList& lines, bool sundayRed);
    void PaintGrid(std::int32_t year, std::int32_t month);
    // The spans of the Sunday column (with SundayRed) and of the red holidays (with
    // HolidayRed).
    std::vector<TRedSpan> RedSpans(std::int32_t year, std::int32_t month, const TStringList& lines);

    TCanvas& FCanvas;
    TDateRules& FDates;
    const TLayoutSettings& FSettings;
    const TSheetMetrics& FMetrics;
    TDayBook& FDays;
};
