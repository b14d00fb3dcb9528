/*
 * Draws sheet pages straight onto a canvas while BuildSheetText produces their text and reports to
 * the painter. PageStarted fills a page around its months and writes the title; MonthBuilt draws a
 * month into the gap left for it. Both begin by restoring the origin saved at construction, so
 * neither depends on where the last call left it.
 */
#include "SheetPainter.h"

#include "Clamp.h"

#include <algorithm>
#include <vector>

namespace {

// Rectangles that do not meet give a Left at or beyond Right, or a Top at or beyond Bottom.
TRect Intersected(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

TRect Moved(const TRect& r, std::int64_t dx, std::int64_t dy) {
    return {Clamp32(r.Left + dx), Clamp32(r.Top + dy), Clamp32(r.Right + dx),
            Clamp32(r.Bottom + dy)};
}

} // namespace

TSheetPainter::TSheetPainter(TCanvas& canvas, const TSheetPlan& plan, const TSheetMetrics& metrics,
                             TDateRules& dates, TDayBook& days)
    : FCanvas(canvas), FPlan(plan), FMetrics(metrics),
      FMonths(canvas, dates, plan.Settings(), metrics, days), FOrigin(canvas.Origin()) {}

void TSheetPainter::PageStarted(const TPlannedPage& page, const TStringList& pageLines) {
    if (!Draws(page)) return;
    const TRect at = FPlan.PageRect(FMetrics, page.Number);
    // The months are drawn opaque over their rectangles: only the rest of the page is filled.
    std::vector<TRect> months;
    months.reserve(page.Months.size());
    // MonthRect is relative to the page, so each is moved into the coordinates of the page
    // rectangle.
    for (const TPlannedMonth& month : page.Months)
        months.push_back(Moved(FPlan.MonthRect(FMetrics, month.Place), at.Left, at.Top));
    FCanvas.SetOrigin(FOrigin);
    FCanvas.SetClip(at);
    FCanvas.SetBrushColor(clWhite);
    FCanvas.FillRectExcept(at, months);
    if (pageLines.Count() > 0) FCanvas.TextOut(at.Left, at.Top, pageLines[0]);
    FCanvas.ClearClip();
}

void TSheetPainter::MonthBuilt(const TPlannedPage& page, const TPlannedMonth& month,
                               const TStringList& monthLines) {
    if (!Draws(page)) return;
    const TRect pageAt = FPlan.PageRect(FMetrics, page.Number);
    const TRect at = Moved(FPlan.MonthRect(FMetrics, month.Place), pageAt.Left, pageAt.Top);
    FCanvas.SetOrigin(FOrigin);
    FCanvas.SetClip(Intersected(at, pageAt));
    // The clip above is in picture coordinates, so the origin moves to the month only after it is
    // set. With FOrigin.X 10 and at.Left 200, the month draws from x 210.
    FCanvas.SetOrigin(
        {Clamp32(std::int64_t{FOrigin.X} + at.Left), Clamp32(std::int64_t{FOrigin.Y} + at.Top)});
    FMonths.Paint(month.Year, month.Month, monthLines);
    FCanvas.SetOrigin(FOrigin);
    FCanvas.ClearClip();
}

void PaintSheet(TCanvas& canvas, const TSheetPlan& plan, const TSheetMetrics& metrics,
                TDateRules& dates, TDayBook& days, std::int32_t onlyPage) {
    TSheetPainter painter(canvas, plan, metrics, dates, days);
    // The text of the other pages is still built; the painter just skips drawing them.
    painter.OnlyPage(onlyPage);
    TStringList sheet;
    TStringList page;
    TStringList month;
    BuildSheetText(plan, dates, sheet, page, month, &painter);
}
