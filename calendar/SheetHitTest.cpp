// Which day of the last redraw lies under a point of the picture: the page and the month from
// the sheet plan, the day from the cell of the month grid.
#include "CalendarX.h"

#include "Clamp.h"
#include "MonthInk.h"

namespace {

bool Contains(const TRect& rect, std::int64_t x, std::int64_t y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

} // namespace

bool TCalendarX::DateAt(std::int32_t x, std::int32_t y, TCalendarDate& date) {
    const TSheetMetrics metrics = Metrics();
    if (metrics.CharWidth <= 0 || metrics.CharHeight <= 0) return false;
    for (const TPlannedPage& page : FPlan.Pages()) {
        const TRect pageRect = FPlan.PageRect(metrics, page.Number);
        if (!Contains(pageRect, x, y)) continue;
        for (const TPlannedMonth& month : page.Months) {
            const TRect monthRect = FPlan.MonthRect(metrics, month.Place);
            const std::int64_t mx = std::int64_t{x} - pageRect.Left - monthRect.Left;
            const std::int64_t my = std::int64_t{y} - pageRect.Top - monthRect.Top;
            if (mx < 0 || my < 0 || mx > metrics.MonthWidth || my > metrics.MonthHeight) continue;
            // The text line and byte under the point, and the cell they lie in.
            if (my < kMonthTextTop || mx < kMonthTextLeft) return false;
            const TMonthCells cells(FDayW, FDayH);
            const std::int64_t line = (my - kMonthTextTop) / metrics.CharHeight;
            const std::int64_t column =
                cells.ColumnOfByte((mx - kMonthTextLeft) / metrics.CharWidth);
            if (line < TMonthCells::kFirstRowLine || column > 7) return false;
            std::int64_t weekday = column;
            std::int64_t week = cells.RowOfLine(line);
            if (FStyle.WeekStart != TWeekStart::Sunday) {
                // The view's columns back in the Sunday grid the date questions answer in.
                const TDayCell at =
                    TWeekView(FStyle.WeekStart, FirstWeekday(month.Year, month.Month))
                        .PositionOfCell(week, weekday);
                if (at.Row < 1 || at.Row > 6) return false;
                weekday = at.Column;
                week = at.Row;
            }
            date = {month.Year, month.Month, 0, static_cast<std::int32_t>(weekday),
                    static_cast<std::int32_t>(week)};
            return DayAtPosition(date);
        }
        return false;
    }
    return false;
}
