// Redraw: months into pages under their year, pages into the sheet, as text in FSheetLines and
// as a picture on the component's own canvas.
#include "CalendarX.h"
#include "Clamp_p.h"

#include <algorithm>
#include <vector>

namespace {

// Where place n (from 1) of a grid `columns` wide lies, row by row: row and column from 1.
struct TGridCell {
    std::int32_t Row;
    std::int32_t Column;
};

TGridCell CellOf(std::int32_t place, std::int32_t columns) {
    return {(place - 1) / columns + 1, (place - 1) % columns + 1};
}

// Empties the opaque areas however the redraw ends, so that no later call sees them.
struct TClearOnExit {
    explicit TClearOnExit(std::vector<TRect>& areas) : Areas(areas) {}
    TClearOnExit(const TClearOnExit&) = delete;
    TClearOnExit& operator=(const TClearOnExit&) = delete;
    ~TClearOnExit() { Areas.clear(); }
    std::vector<TRect>& Areas;
};

TRect RectAt(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    return {Clamp32(left), Clamp32(top), Clamp32(left + width), Clamp32(top + height)};
}

} // namespace

// Refuses, before anything is drawn, a layout whose pictures could not be allocated.
void TCalendarX::CheckPictureSizes() const {
    CheckBitmapSize(std::int64_t{FMonthWidth} + 1, std::int64_t{FMonthHeight} + 1);
    CheckBitmapSize(FPageWidth, FPageHeight);
    if (FCalendarOnly)
        CheckBitmapSize(std::int64_t{FCalendarLeft} + FSheetWidth,
                        std::int64_t{FCalendarTop} + FSheetHeight);
}

// RCount and the fourteen metrics: what a redraw computes before it draws anything.
namespace {
using TLayoutField = std::int32_t TCalendarX::*;
} // namespace

TCalendarX::TLayoutState TCalendarX::SaveLayout() const {
    TLayoutState state;
    for (std::size_t i = 0; i < LayoutFields().size(); ++i)
        state[i] = this->*LayoutFields()[i];
    return state;
}

void TCalendarX::RestoreLayout(const TLayoutState& state) {
    for (std::size_t i = 0; i < LayoutFields().size(); ++i)
        this->*LayoutFields()[i] = state[i];
}

const std::array<std::int32_t TCalendarX::*, TCalendarX::kLayoutFieldCount>&
TCalendarX::LayoutFields() {
    static const std::array<TLayoutField, kLayoutFieldCount> fields = {
        &TCalendarX::FRCount,      &TCalendarX::FMonthCols,   &TCalendarX::FMonthRows,
        &TCalendarX::FMonthWidth,  &TCalendarX::FMonthHeight, &TCalendarX::FPageCols,
        &TCalendarX::FPageRows,    &TCalendarX::FPageWidth,   &TCalendarX::FPageHeight,
        &TCalendarX::FSheetCols,   &TCalendarX::FSheetRows,   &TCalendarX::FSheetWidth,
        &TCalendarX::FSheetHeight, &TCalendarX::FCharWidth,   &TCalendarX::FCharHeight,
    };
    return fields;
}

TRect TCalendarX::MonthRect(std::int32_t place) const {
    const TGridCell cell = CellOf(place, FColB);
    const std::int64_t r = cell.Row;
    const std::int64_t c = cell.Column;
    const std::int64_t gw = std::int64_t{FGapW} * FCharWidth;
    const std::int64_t gh = std::int64_t{FGapH} * FCharHeight;
    return RectAt((c - 1) * (FMonthWidth + gw) + gw,
                  (r - 1) * (FMonthHeight + gh) + gh + FCharHeight, std::int64_t{FMonthWidth} + 1,
                  std::int64_t{FMonthHeight} + 1);
}

TRect TCalendarX::PageRect(std::int32_t page) const {
    const TGridCell cell = CellOf(page, FColC);
    const std::int64_t R = cell.Row;
    const std::int64_t C = cell.Column;
    const std::int64_t gw = std::int64_t{FGapW} * FCharWidth;
    const std::int64_t gh = std::int64_t{FGapH} * FCharHeight;
    return RectAt(FCalendarLeft + gw + (C - 1) * (FPageWidth + gw),
                  FCalendarTop + gh + (R - 1) * (FPageHeight + gh), FPageWidth, FPageHeight);
}

void TCalendarX::Redraw() {
    if (!FCalendarEnabled) return;

    // A layout whose pictures cannot be had is refused as a whole: RCount and the metrics keep
    // describing the text and picture that stay.
    const TLayoutState before = SaveLayout();
    const std::int64_t places = std::int64_t{FRowB} * FColB * FRowC * FColC;
    FRCount = static_cast<std::int32_t>(std::min<std::int64_t>(FCount, places));
    try {
        CalcMetrics();
        CheckPictureSizes();
    } catch (...) {
        RestoreLayout(before);
        throw;
    }

    // The pages to build: the first starts at StartPoint, every later one at place 1.
    struct PagePlan {
        std::int32_t firstPlace;
        std::int32_t months;
    };
    std::vector<PagePlan> plan;
    const std::int32_t pagePlaces = FRowB * FColB;
    for (std::int32_t laid = 0, place = FStartPoint; laid < FRCount; place = 1) {
        const std::int32_t months = std::min(FRCount - laid, std::max(0, pagePlaces - place + 1));
        plan.push_back({place, months});
        laid += months;
    }

    // Each page and month picture is drawn opaque over its whole rectangle, so the white
    // backgrounds under them need not be painted first.
    FOpaqueAreas.clear();
    for (std::size_t n = 0; n < plan.size(); ++n)
        FOpaqueAreas.push_back(PageRect(static_cast<std::int32_t>(n + 1)));
    const TClearOnExit clearAreas{FOpaqueAreas};
    PrepareSheet();

    std::int32_t year = FStartYear;
    std::int32_t month = FStartMonth;
    TCanvas& sheetCanvas = Canvas();
    for (std::size_t n = 0; n < plan.size(); ++n) {
        const auto page = static_cast<std::int32_t>(n + 1);
        const std::int32_t firstPlace = plan[n].firstPlace;
        const std::int32_t lastPlace = firstPlace + plan[n].months - 1;
        FOpaqueAreas.clear();
        for (std::int32_t place = firstPlace; place <= lastPlace; ++place)
            FOpaqueAreas.push_back(MonthRect(place));
        PreparePage(year);
        for (std::int32_t place = firstPlace; place <= lastPlace; ++place) {
            BuildMonthText(year, month);
            const auto [r, c] = CellOf(place, FColB);
            PasteLines(FMonthLines.get(), FPageLines.get(),
                       {(c - 1) * (FMonthCols + FGapW) + FGapW + 1,
                        (r - 1) * (FMonthRows + FGapH) + FGapH + 1});
            RenderMonth(year, month);
            const TRect at = MonthRect(place);
            FPageBitmap->Canvas().Draw(at.Left, at.Top, *FMonthBitmap);
            if (++month == 13) {
                month = 1;
                year = Clamp32(std::int64_t{year} + 1);
            }
        }
        const auto [R, C] = CellOf(page, FColC);
        PasteLines(
            FPageLines.get(), FSheetLines.get(),
            {(C - 1) * (FPageCols + FGapW) + FGapW + 1, (R - 1) * (FPageRows + FGapH) + FGapH});
        const TRect at = PageRect(page);
        sheetCanvas.Draw(at.Left, at.Top, *FPageBitmap);
    }
}

void TCalendarX::PrepareSheet() {
    TStringList& sheet = *FSheetLines;
    sheet.Clear();
    sheet.Reserve(FSheetRows);
    for (std::int32_t i = 0; i < FSheetRows; ++i)
        sheet.Add(std::string(static_cast<std::size_t>(FSheetCols), ' '));
    if (!FCalendarOnly) return;

    const int w = Clamp32(std::int64_t{FCalendarLeft} + FSheetWidth);
    const int h = Clamp32(std::int64_t{FCalendarTop} + FSheetHeight);
    SetWidth(w);
    SetHeight(h);
    TBitmap& bitmap = Picture().Bitmap();
    bitmap.SetSize(w, h);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetBrushColor(clWhite);
    canvas.FillRectExcept({0, 0, w, h}, FOpaqueAreas);
}

void TCalendarX::PreparePage(std::int32_t year) {
    TStringList& page = *FPageLines;
    page.Clear();
    page.Reserve(FPageRows);
    for (std::int32_t i = 0; i < FPageRows; ++i)
        page.Add(std::string(static_cast<std::size_t>(FPageCols), ' '));
    const std::string title = std::to_string(year);
    PasteText(title, &page, {(FPageCols - static_cast<std::int32_t>(title.size())) / 2, 0});

    FPageBitmap->SetSize(FPageWidth, FPageHeight);
    TCanvas& canvas = FPageBitmap->Canvas();
    canvas.SetBrushColor(clWhite);
    canvas.FillRectExcept({0, 0, FPageWidth, FPageHeight}, FOpaqueAreas);
    if (page.Count() > 0) canvas.TextOut(0, 0, page[0]);
}

void TCalendarX::PasteText(std::string_view text, TStringList* target, TPoint position) {
    if (text.empty() || !target || position.X < 1 || position.Y < 0 ||
        position.Y > target->Count() - 1)
        return;
    std::string& line = (*target)[position.Y];
    std::int64_t n = static_cast<std::int64_t>(line.size()) - position.X + 1;
    if (n <= 0) return;
    n = std::min<std::int64_t>(n, static_cast<std::int64_t>(text.size()));
    line.replace(static_cast<std::size_t>(position.X - 1), static_cast<std::size_t>(n),
                 text.substr(0, static_cast<std::size_t>(n)));
}

void TCalendarX::PasteLines(const TStringList* source, TStringList* target, TPoint position) {
    if (!source || !target || position.X < 1 || position.Y < 0 ||
        position.Y > target->Count() - 1 || source->Count() == 0)
        return;
    for (int i = 0; i < source->Count(); ++i)
        PasteText((*source)[i], target,
                  {position.X, static_cast<std::int32_t>(std::min<std::int64_t>(
                                   std::int64_t{position.Y} + i, INT32_MAX))});
}
