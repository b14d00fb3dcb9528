// RenderMonth: the picture of one month in FMonthBitmap, drawn from FMonthLines, then the
// Sunday, holiday and grid passes over it.
#include "MonthRender_p.h"

#include "Clamp_p.h"

#include "MonthDays.h"

#include <algorithm>
#include <cmath>

void TCalendarX::RenderMonth(std::int32_t year, std::int32_t month) {
    TMonthRender(*this, year, month).Run();
}

TCalendarX::TMonthRender::TMonthRender(TCalendarX& calendar, std::int32_t year, std::int32_t month)
    : C(calendar), FCanvas(calendar.FMonthBitmap->Canvas()), FYear(year), FMonth(month),
      FTextColor(FCanvas.Font().Color()) {}

void TCalendarX::TMonthRender::Run() {
    TBitmap& bitmap = *C.FMonthBitmap;
    bitmap.SetSize(C.FMonthWidth + 1, C.FMonthHeight + 1);
    FCanvas.SetBrushColor(clWhite);
    FCanvas.FillRect({0, 0, bitmap.Width(), bitmap.Height()});

    TextPass();
    if (C.FSundayRed || C.FHolidayRed) {
        const TMonthDays& days = C.MonthDays(FYear, FMonth);
        if (C.FSundayRed) SundayPass(days);
        if (C.FHolidayRed) HolidayPass(days);
    }
    if (C.FLines) GridPass();
}

void TCalendarX::TMonthRender::TextPass() {
    const TStringList& lines = *C.FMonthLines;
    const bool bold = FCanvas.Font().Bold();
    FX = kTextLeft;
    FY = kTextTop;
    for (int k = 0; k < lines.Count(); ++k) {
        if (k == 1 && bold)
            DrawWeekdayHeader();
        else
            FCanvas.TextOut(FX, FY, lines[k]);
        FY += C.FCharHeight;
    }
}

// A bold head line is drawn head by head, each at the start of its seventh of the month width.
void TCalendarX::TMonthRender::DrawWeekdayHeader() {
    const std::string& line = (*C.FMonthLines)[1];
    const double seventh = static_cast<double>(C.FMonthWidth) / 7;
    for (int i = 1; i <= 7; ++i) {
        const auto start = static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(C.FDayW);
        if (start >= line.size()) break;
        const int x = kTextLeft + static_cast<int>(std::lround(seventh * (i - 1)));
        FCanvas.TextOut(x, FY, std::string_view(line).substr(start, 2));
    }
}

// Repaints in red the Sunday head and the first two bytes of the row line of every week row
// whose Sunday is a day of the month: its number and what follows it in the cell.
void TCalendarX::TMonthRender::SundayPass(const TMonthDays& days) {
    const TStringList& lines = *C.FMonthLines;
    FCanvas.Font().SetColor(clRed);
    const auto redraw = [&](std::int64_t line) {
        if (line < 0 || line >= lines.Count()) return;
        const std::string_view first = std::string_view(lines[static_cast<int>(line)]).substr(0, 2);
        if (first != "  ")
            FCanvas.TextOut(kTextLeft, Clamp32(kTextTop + std::int64_t{C.FCharHeight} * line),
                            first);
    };
    redraw(1);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        if (days.Weekday(day) != 1) continue;
        // Week row w of the month text holds day 7 (w - 1) + 2 - FirstWeekday on its Sunday.
        const std::int64_t week = (std::int64_t{day} + days.FirstWeekday() - 2) / 7 + 1;
        redraw(2 + std::int64_t{C.FDayH} * (week - 1));
    }
    FCanvas.Font().SetColor(FTextColor);
}

void TCalendarX::TMonthRender::GridPass() {
    const std::int32_t length = C.MonthLength(FYear, FMonth);
    FDate = {FYear, FMonth, length, 0, 0};
    if (!C.PositionOfDay(FDate)) return;
    const std::int32_t weeks = FDate.Week;

    const int cw = static_cast<int>(std::lround(static_cast<double>(C.FMonthWidth) / 7));
    const int rh = C.FCharHeight * C.FDayH;
    const int right = std::min(7 * cw, C.FMonthWidth);
    const int bottom = std::min(2 * C.FCharHeight + rh * weeks, C.FMonthHeight);

    int y = 0;
    for (int k = 1; k <= weeks + 3; ++k) {
        FCanvas.MoveTo(0, y);
        FCanvas.LineTo(right, y);
        y = std::min(y + (k <= 2 ? C.FCharHeight : rh), bottom);
    }
    int x = 0;
    for (int k = 1; k <= 8; ++k) {
        FCanvas.MoveTo(x, k == 1 || k == 8 ? 0 : C.FCharHeight);
        FCanvas.LineTo(x, bottom);
        x = std::min(x + cw, right);
    }
}
