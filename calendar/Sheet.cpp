// Redraw: months into pages under their year, pages into the sheet, as text in FSheetLines and
// as a picture on the component's own canvas.
#include "CalendarX.h"

#include <algorithm>

namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int32_t Clamp32(std::int64_t value) {
    return ClampToInt(value);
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

void TCalendarX::Redraw() {
    if (!FCalendarEnabled) return;

    const std::int64_t places = std::int64_t{FRowB} * FColB * FRowC * FColC;
    FRCount = static_cast<std::int32_t>(std::min<std::int64_t>(FCount, places));
    CalcMetrics();
    CheckPictureSizes();

    std::int32_t year = FStartYear;
    std::int32_t month = FStartMonth;
    std::int32_t place = FStartPoint;
    std::int32_t page = 1;
    std::int32_t laidOut = 0;
    const std::int64_t cw = FCharWidth;
    const std::int64_t ch = FCharHeight;

    PrepareSheet();
    TCanvas& sheetCanvas = Canvas();
    while (laidOut < FRCount) {
        PreparePage(year);
        while (laidOut < FRCount && place <= FRowB * FColB) {
            BuildMonthText(year, month);
            const std::int32_t r = (place - 1) / FColB + 1;
            const std::int32_t c = (place - 1) % FColB + 1;
            PasteLines(FMonthLines.get(), FPageLines.get(),
                       {(c - 1) * (FMonthCols + FGapW) + FGapW + 1,
                        (r - 1) * (FMonthRows + FGapH) + FGapH + 1});
            RenderMonth(year, month);
            FPageBitmap->Canvas().Draw(
                ClampToInt((c - 1) * (FMonthWidth + FGapW * cw) + FGapW * cw),
                ClampToInt((r - 1) * (FMonthHeight + FGapH * ch) + (FGapH + 1) * ch),
                *FMonthBitmap);
            ++laidOut;
            ++place;
            if (++month == 13) {
                month = 1;
                year = Clamp32(std::int64_t{year} + 1);
            }
        }
        const std::int32_t R = (page - 1) / FColC + 1;
        const std::int32_t C = (page - 1) % FColC + 1;
        PasteLines(
            FPageLines.get(), FSheetLines.get(),
            {(C - 1) * (FPageCols + FGapW) + FGapW + 1, (R - 1) * (FPageRows + FGapH) + FGapH});
        sheetCanvas.Draw(
            ClampToInt(FCalendarLeft + FGapW * cw + (C - 1) * (FPageWidth + FGapW * cw)),
            ClampToInt(FCalendarTop + FGapH * ch + (R - 1) * (FPageHeight + FGapH * ch)),
            *FPageBitmap);
        ++page;
        place = 1;
    }
}

void TCalendarX::PrepareSheet() {
    TStringList& sheet = *FSheetLines;
    sheet.Clear();
    sheet.Reserve(FSheetRows);
    for (std::int32_t i = 0; i < FSheetRows; ++i)
        sheet.Add(std::string(static_cast<std::size_t>(FSheetCols), ' '));
    if (!FCalendarOnly) return;

    const int w = ClampToInt(std::int64_t{FCalendarLeft} + FSheetWidth);
    const int h = ClampToInt(std::int64_t{FCalendarTop} + FSheetHeight);
    SetWidth(w);
    SetHeight(h);
    TBitmap& bitmap = Picture().Bitmap();
    bitmap.SetSize(w, h);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetBrushColor(clWhite);
    canvas.FillRect({0, 0, w, h});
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
    canvas.FillRect({0, 0, FPageWidth, FPageHeight});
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
