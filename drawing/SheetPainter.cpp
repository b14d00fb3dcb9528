/*
 * Records a sheet as a list of parts while its text is being built, then replays that list onto
 * canvases. PageStarted and MonthBuilt append the parts, each with its clip and contents worked
 * out in sheet positions, and the paint methods only read the list, whether in order, by rows or
 * spread over threads. PaintSheet shows the order the code needs: filters first, then
 * BuildSheetText, which calls the painter back, and painting last.
 */
#include "SheetPainter.h"

#include "AlmanacNotes.h"
#include "Clamp.h"
#include "LineWords.h"
#include "MonthPainter.h"
#include "Parallel.h"

#include <algorithm>

namespace {

// The pixels of the sheet a thread is worth starting for.
constexpr std::int64_t kPixelsAThread = std::int64_t{8} << 20;

// Rectangles that lie apart give an inverted result, with Right below Left or Bottom below Top;
// PaintRows leaves out a part whose Left is not below its Right.
TRect Intersected(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// The offsets are 64-bit so that each sum is made in 64 bits before Clamp32 narrows it; in int, a
// far offset could overflow first.
TRect Moved(const TRect& r, std::int64_t dx, std::int64_t dy) {
    return {Clamp32(r.Left + dx), Clamp32(r.Top + dy), Clamp32(r.Right + dx),
            Clamp32(r.Bottom + dy)};
}

TPoint Added(TPoint a, TPoint b) {
    return {Clamp32(std::int64_t{a.X} + b.X), Clamp32(std::int64_t{a.Y} + b.Y)};
}

} // namespace

// The metrics are copied, but the plan, the date rules and the day source are held by reference.
// The last two are used in MonthBuilt alone, the plan while painting as well.
TSheetPainter::TSheetPainter(const TSheetPlan& plan, const TSheetMetrics& metrics,
                             TDateRules& dates, TMonthDaysSource& days)
    : FPlan(plan), FMetrics(metrics), FDates(dates), FDays(days) {}

void TSheetPainter::PageStarted(const TPlannedPage& page, const TStringList& pageLines) {
    if (!Takes(page)) return;
    TPart part;
    part.Page = true;
    // MonthRect is relative to its page, so each month's rectangle is moved by the page's corner
    // to share the clip's coordinates.
    part.Clip = FPlan.PageRect(FMetrics, page.Number);
    // The months are drawn opaque over their rectangles: only the rest of the page is filled.
    for (const TPlannedMonth& month : page.Months)
        part.Months.push_back(
            Moved(FPlan.MonthRect(FMetrics, month.Place), part.Clip.Left, part.Clip.Top));
    if (pageLines.Count() > 0) part.Title = pageLines[0];
    FParts.push_back(std::move(part));
}

void TSheetPainter::MonthBuilt(const TPlannedPage& page, const TPlannedMonth& month,
                               const TStringList& monthLines) {
    if (!Takes(page)) return;
    const TRect pageAt = FPlan.PageRect(FMetrics, page.Number);
    const TRect at = Moved(FPlan.MonthRect(FMetrics, month.Place), pageAt.Left, pageAt.Top);
    TPart part;
    // Only the clip is cut to the page; the origin keeps the month's own corner. A month at 90 ..
    // 130 on a page ending at 100 is clipped to 90 .. 100 and still drawn from 90, so it is cut
    // off and not shifted.
    part.Clip = Intersected(at, pageAt);
    part.Origin = {at.Left, at.Top};
    part.Ink = MonthInkOf(FDates, FPlan.Settings(), FMetrics,
                          FDays.ForRedPasses(month.Year, month.Month, FPlan.Settings()), month.Year,
                          month.Month, monthLines);
    FParts.push_back(std::move(part));
}

void TSheetPainter::PaintPart(TCanvas& canvas, const TPart& part, TPoint origin,
                              std::optional<std::pair<int, int>> rows) const {
    canvas.SetOrigin(origin);
    // The clip is in sheet positions, so it is set while the canvas is at the sheet's origin; a
    // month's origin is moved to only afterwards.
    canvas.SetClip(part.Clip);
    if (part.Page) {
        canvas.SetBrushColor(clWhite);
        canvas.FillRectExcept(part.Clip, part.Months);
        if (!part.Title.empty()) {
            // The title is in the style's ink, as the months' texts.
            const TColor font = canvas.Font().Color();
            if (const auto& ink = FPlan.Settings().Style.Ink) canvas.Font().SetColor(*ink);
            DrawLineWords(canvas, part.Clip.Left, part.Clip.Top, part.Title, 0, part.Title.size());
            canvas.Font().SetColor(font);
        }
    } else {
        canvas.SetOrigin(Added(origin, part.Origin));
        TMonthPainter painter(canvas, FPlan.Settings(), FMetrics);
        // The band's rows are counted from the sheet's top, OnlyRows counts from the month's: rows
        // 100 .. 150 for a month starting at 120 become -20 .. 30.
        if (rows) painter.OnlyRows(rows->first - part.Origin.Y, rows->second - part.Origin.Y);
        painter.Paint(part.Ink);
        canvas.SetOrigin(origin);
    }
    canvas.ClearClip();
}

void TSheetPainter::Paint(TCanvas& canvas) const {
    const TPoint origin = canvas.Origin();
    for (const TPart& part : FParts)
        PaintPart(canvas, part, origin);
}

void TSheetPainter::PaintRows(TCanvas& canvas, int top, int bottom) const {
    const TPoint origin = canvas.Origin();
    // Rows are half-open, so for rows 100 .. 200 a part ending at 100 is skipped and one ending at
    // 101 is drawn.
    for (const TPart& part : FParts)
        if (part.Clip.Top < bottom && part.Clip.Bottom > top && part.Clip.Left < part.Clip.Right)
            PaintPart(canvas, part, origin, std::pair{top, bottom});
}

void TSheetPainter::PaintInParallel(TCanvas& canvas) const {
    // A month's picture is a pixel wider and taller than the month: it reaches into its
    // neighbours only where no gap lies between them.
    const TLayoutSettings& s = FPlan.Settings();
    const bool apart =
        s.GapW > 0 && s.GapH > 0 && FMetrics.CharWidth > 0 && FMetrics.CharHeight > 0;
    // Each thread resolves the font and renders its glyphs anew: worth it for large sheets only.
    const std::int64_t pixels = std::int64_t{FMetrics.SheetWidth} * FMetrics.SheetHeight;
    // One worker for each full 8,388,608 pixels: a sheet of 5000 x 4000 gets two, and one below
    // 16,777,216 pixels is painted in order by the caller.
    const auto workers =
        static_cast<std::size_t>(std::max<std::int64_t>(1, pixels / kPixelsAThread));
    const std::size_t parts = apart ? std::min({WorkerCount(), FParts.size(), workers}) : 1;
    if (parts <= 1) {
        Paint(canvas);
        return;
    }
    const TPoint origin = canvas.Origin();
    // Worker w takes parts w, w + parts, and so on: of three workers, the second paints parts 1, 4
    // and 7. A page may be painted after its months here, because its fill leaves out their
    // rectangles.
    canvas.PaintInParallel(parts, [&](TCanvas& partCanvas, std::size_t worker) {
        for (std::size_t i = worker; i < FParts.size(); i += parts)
            PaintPart(partCanvas, FParts[i], origin);
    });
}

void PaintSheet(TCanvas& canvas, const TSheetLayout& layout, std::int32_t onlyPage) {
    const TSheetPlan& plan = layout.Plan;
    TDateRules& dates = *layout.Dates;
    TMonthDaysSource& days = *layout.Days;
    TSheetPainter painter(plan, layout.Metrics, dates, days);
    // Both filters must be set before BuildSheetText runs, as Takes is asked when a page or month
    // is reported and not when it is painted.
    painter.OnlyPage(onlyPage);
    painter.OnlySheetPages();
    TStringList sheet;
    TStringList page;
    TStringList month;
    BuildSheetText(plan, dates, sheet, page, month, &painter, NotesOf(days, plan.Settings()));
    painter.Paint(canvas);
}

// An empty function stands for no notes. The lambda keeps a reference to `days`, which must
// outlive it, and adds the almanac's notes to its own copy of the month.
TMonthDaysOf NotesOf(TMonthDaysSource& days, const TLayoutSettings& settings) {
    if (!settings.Style.Notes) return {};
    if (!settings.Style.Notes.NeedsAlmanac()) return MonthDaysOf(days, settings.AutoSM);
    return [&days, equinoxTable = settings.AutoSM](std::int32_t year, std::int32_t month) {
        TMonthDays noted = days.Month(year, month, equinoxTable);
        AddAlmanacNotes(noted);
        return noted;
    };
}
