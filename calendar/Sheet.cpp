// Redraw: the sheet text from the sheet plan in FSheetLines, and the pages drawn in place on the
// component's own picture.
#include "CalendarX.h"

#include "Clamp.h"
#include "DayBook.h"
#include "LayoutPictures.h"
#include "SheetPainter.h"
#include "SheetText.h"

#include <optional>
#include <vector>

// Refuses, before anything is drawn, a layout whose pictures could not be allocated. The month
// and page sizes are those of the pictures the engine once drew them into; a layout refused then
// stays refused.
void TCalendarX::CheckPictureSizes(const TSheetMetrics& m) const {
    for (const TPictureExtent& picture : LayoutPictures(LayoutSettings(), m))
        CheckBitmapSize(picture.Width, picture.Height);
}

void TCalendarX::Redraw() {
    if (!FCalendarEnabled) return;

    // A layout whose pictures cannot be had is refused as a whole: RCount and the metrics keep
    // describing the text and picture that stay.
    const TLayoutState before{FRCount, Metrics()};
    const TLayoutSettings settings = LayoutSettings();
    FRCount = TSheetPlan::LaidOutCount(settings);
    try {
        CalcMetrics();
        CheckPictureSizes(Metrics());
    } catch (...) {
        FRCount = before.RCount;
        SetMetrics(before.Metrics);
        throw;
    }
    FPlan = TSheetPlan(settings, FRCount);

    std::optional<TSheetPainter> painter;
    if (FDrawsPictures) {
        PrepareSheet();
        painter.emplace(FPlan, Metrics(), *FDates, *FDays);
    }
    BuildSheetText(FPlan, *FDates, *FSheetLines, *FPageLines, *FMonthLines,
                   painter ? &*painter : nullptr, NotesOf(*FDays, settings));
    if (painter) painter->PaintInParallel(Canvas());
}

void TCalendarX::PrepareSheet() {
    if (!FCalendarOnly) return;
    const int w = Clamp32(std::int64_t{FCalendarLeft} + FSheetWidth);
    const int h = Clamp32(std::int64_t{FCalendarTop} + FSheetHeight);
    SetWidth(w);
    SetHeight(h);
    TBitmap& bitmap = Picture().Bitmap();
    bitmap.SetSize(w, h);
    // Every page is drawn opaque over its rectangle: only the rest is painted.
    std::vector<TRect> pages;
    for (const TPlannedPage& page : FPlan.Pages())
        pages.push_back(FPlan.PageRect(Metrics(), page.Number));
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetBrushColor(clWhite);
    canvas.FillRectExcept({0, 0, w, h}, pages);
}
