/*
 * Lays months out on pages once, in the constructor, and answers every later question about
 * position from the settings and a place or page number. Character positions come from
 * CharacterMetrics, pixel rectangles from the metrics the caller passes in. Both kinds find their
 * row and column through CellOf, so the sheet text and the picture agree on the order. The
 * constructor's page list serves the month counts and the first and last month.
 */
#include "SheetPlan.h"

#include "Clamp.h"

#include <algorithm>

namespace {

// Where place n (from 1) of a grid `columns` wide lies, row by row: row and column from 1.
struct TGridCell {
    std::int32_t Row;
    std::int32_t Column;
};

// `columns` must be at least 1. Place 5 in a grid of 3 columns gives row 4 / 3 + 1 = 2 and column
// 4 % 3 + 1 = 2.
TGridCell CellOf(std::int32_t place, std::int32_t columns) {
    return {(place - 1) / columns + 1, (place - 1) % columns + 1};
}

// The pixels of the gaps: GapW characters wide, GapH lines high.
struct TGapPixels {
    std::int64_t Width;
    std::int64_t Height;
};

// Widened before multiplying, which also carries the sums in MonthRect and PageRect into 64 bits.
TGapPixels GapPixels(const TLayoutSettings& s, const TSheetMetrics& m) {
    return {std::int64_t{s.GapW} * m.CharWidth, std::int64_t{s.GapH} * m.CharHeight};
}

// Each edge is summed in 64 bits and clamped by itself, so a rectangle far outside the range may
// come out narrower than `width`, but never wraps round.
TRect RectAt(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    return {Clamp32(left), Clamp32(top), Clamp32(left + width), Clamp32(top + height)};
}

} // namespace

// With 4 x 3 months on 1 x 1 pages there are 12 places, so a Count of 20 gives 12 and a Count of 5
// stays 5.
std::int32_t TSheetPlan::LaidOutCount(const TLayoutSettings& s) {
    const std::int64_t places = std::int64_t{s.RowB} * s.ColB * s.RowC * s.ColC;
    return static_cast<std::int32_t>(std::min<std::int64_t>(s.Count, places));
}

// The outer loop makes a page per turn, the inner one fills it until the page or the months run
// out. `place = 1` runs after each page, so StartPoint affects only the first: with 12 places,
// StartPoint 11 and 12 months, the pages hold 2 and 10. RowB x ColB must be at least 1, or no
// month would ever be laid and the loop would not end.
TSheetPlan::TSheetPlan(const TLayoutSettings& settings, std::int32_t laidOut)
    : FSettings(settings), FLaidOut(laidOut) {
    const std::int32_t pagePlaces = settings.RowB * settings.ColB;
    std::int32_t year = settings.StartYear;
    std::int32_t month = settings.StartMonth;
    std::int32_t place = settings.StartPoint;
    for (std::int32_t laid = 0; laid < laidOut; place = 1) {
        TPlannedPage page;
        page.Number = static_cast<std::int32_t>(FPages.size()) + 1;
        const TGridCell at = CellOf(page.Number, settings.ColC);
        page.Row = at.Row;
        page.Column = at.Column;
        // Taken before the months advance `year`, so a page running past December keeps its first
        // month's year.
        page.Year = year;
        for (; laid < laidOut && place <= pagePlaces; ++laid, ++place) {
            const TGridCell cell = CellOf(place, settings.ColB);
            page.Months.push_back({place, cell.Row, cell.Column, year, month});
            if (++month == 13) {
                month = 1;
                year = Clamp32(std::int64_t{year} + 1); // the largest year stays
            }
        }
        FPages.push_back(std::move(page));
    }
}

std::int32_t TSheetPlan::Placed() const {
    std::int32_t placed = 0;
    for (const TPlannedPage& page : FPages)
        if (page.OnSheet(FSettings)) placed += static_cast<std::int32_t>(page.Months.size());
    return placed;
}

TPoint TSheetPlan::FirstMonth() const {
    for (const TPlannedPage& page : FPages)
        if (page.OnSheet(FSettings) && !page.Months.empty())
            return {page.Months.front().Year, page.Months.front().Month};
    return {FSettings.StartYear, FSettings.StartMonth};
}

// Searches from the back, passing over pages below the sheet. When no page qualifies, FirstMonth
// finds none either and gives the start settings.
TPoint TSheetPlan::LastMonth() const {
    for (auto page = FPages.rbegin(); page != FPages.rend(); ++page)
        if (page->OnSheet(FSettings) && !page->Months.empty())
            return {page->Months.back().Year, page->Months.back().Month};
    return FirstMonth();
}

// A gap precedes every column and row, the first included; the extra 1 is the page's title line.
// With MonthCols 28 and GapW 2, the second column starts at 1 * 30 + 2 = 32.
TPoint TSheetPlan::MonthCell(std::int32_t place) const {
    const TLayoutSettings& s = FSettings;
    const TSheetMetrics m = CharacterMetrics(s);
    const TGridCell cell = CellOf(place, s.ColB);
    return {(cell.Column - 1) * (m.MonthCols + s.GapW) + s.GapW,
            (cell.Row - 1) * (m.MonthRows + s.GapH) + s.GapH + 1};
}

TPoint TSheetPlan::PageCell(std::int32_t page) const {
    const TLayoutSettings& s = FSettings;
    const TSheetMetrics m = CharacterMetrics(s);
    const TGridCell cell = CellOf(page, s.ColC);
    return {(cell.Column - 1) * (m.PageCols + s.GapW) + s.GapW,
            (cell.Row - 1) * (m.PageRows + s.GapH) + s.GapH};
}

// The pixel counterpart of MonthCell: CharHeight stands for the title line.
TRect TSheetPlan::MonthRect(const TSheetMetrics& m, std::int32_t place) const {
    const TGridCell cell = CellOf(place, FSettings.ColB);
    const std::int64_t r = cell.Row;
    const std::int64_t c = cell.Column;
    const auto [gw, gh] = GapPixels(FSettings, m);
    return RectAt((c - 1) * (m.MonthWidth + gw) + gw,
                  (r - 1) * (m.MonthHeight + gh) + gh + m.CharHeight,
                  std::int64_t{m.MonthWidth} + 1, std::int64_t{m.MonthHeight} + 1);
}

TRect TSheetPlan::PageRect(const TSheetMetrics& m, std::int32_t page) const {
    const TGridCell cell = CellOf(page, FSettings.ColC);
    const std::int64_t r = cell.Row;
    const std::int64_t c = cell.Column;
    const auto [gw, gh] = GapPixels(FSettings, m);
    return RectAt(FSettings.CalendarLeft + gw + (c - 1) * (m.PageWidth + gw),
                  FSettings.CalendarTop + gh + (r - 1) * (m.PageHeight + gh), m.PageWidth,
                  m.PageHeight);
}

TRect TSheetPlan::SheetRect(const TSheetMetrics& m) const {
    return RectAt(FSettings.CalendarLeft, FSettings.CalendarTop, m.SheetWidth, m.SheetHeight);
}
