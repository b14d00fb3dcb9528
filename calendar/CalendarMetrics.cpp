// CalcMetrics: the sizes of a month, a page and the sheet, in characters and lines and in
// pixels measured on spaces of the calendar font.
#include "CalendarX.h"
#include "Clamp.h"

#include <algorithm>
#include <string>

void TCalendarX::CalcMetrics() {
    const TFont& font = Canvas().Font();
    FMonthBitmap->Canvas().Font().Assign(font);
    FPageBitmap->Canvas().Font().Assign(font);

    TCanvas& canvas = FMonthBitmap->Canvas();
    const TSize space = canvas.TextExtent(" ");
    FCharWidth = space.cx;
    FCharHeight = space.cy;

    const std::int64_t cw = FCharWidth;
    const std::int64_t ch = FCharHeight;
    FMonthCols = 7 * FDayW;
    FMonthRows = 6 * FDayH + 2;
    const TSize run = canvas.TextExtent(std::string(static_cast<std::size_t>(7 * FDayW), ' '));
    FMonthWidth = run.cx;
    FMonthHeight = Clamp32(std::int64_t{run.cy} * (6 * FDayH + 2));
    FPageCols = FMonthCols * FColB + (FColB + 1) * FGapW;
    FPageRows = FMonthRows * FRowB + 1 + (FRowB + 1) * FGapH;
    FPageWidth = Clamp32(std::int64_t{FMonthWidth} * FColB + (FColB + 1) * (FGapW * cw));
    FPageHeight = Clamp32(std::int64_t{FMonthHeight} * FRowB + ch + (FRowB + 1) * (FGapH * ch));
    FSheetCols = FPageCols * FColC + (FColC + 1) * FGapW;
    FSheetRows = FPageRows * FRowC + (FRowC + 1) * FGapH;
    FSheetWidth = Clamp32(std::int64_t{FPageWidth} * FColC + (FColC + 1) * (FGapW * cw));
    FSheetHeight = Clamp32(std::int64_t{FPageHeight} * FRowC + (FRowC + 1) * (FGapH * ch));
}
