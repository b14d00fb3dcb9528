// Which day of the last redraw lies under a point of the picture: the page and the place of the
// month from the layout, the day from the cell of the month grid.
#include "CalendarX.h"

#include "Clamp_p.h"
#include "MonthRender_p.h"

#include <algorithm>

namespace {

bool Contains(const TRect& rect, std::int64_t x, std::int64_t y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

} // namespace

bool TCalendarX::DateAt(std::int32_t x, std::int32_t y, TCalendarDate& date) {
    if (FRCount <= 0 || FCharWidth <= 0 || FCharHeight <= 0) return false;
    // The months as the redraw lays them out: the first page from StartPoint, every later one
    // from place 1.
    const std::int64_t pagePlaces = std::int64_t{FRowB} * FColB;
    const std::int64_t onFirstPage =
        std::clamp<std::int64_t>(pagePlaces - FStartPoint + 1, 0, FRCount);
    const std::int64_t pages = 1 + (FRCount - onFirstPage + pagePlaces - 1) / pagePlaces;
    for (std::int64_t page = 1; page <= pages; ++page) {
        const TRect pageRect = PageRect(static_cast<std::int32_t>(page));
        if (!Contains(pageRect, x, y)) continue;
        for (std::int64_t place = 1; place <= pagePlaces; ++place) {
            const std::int64_t index =
                page == 1 ? place - FStartPoint : onFirstPage + (page - 2) * pagePlaces + place - 1;
            if (index < 0 || index >= FRCount) continue;
            const TRect monthRect = MonthRect(static_cast<std::int32_t>(place));
            const std::int64_t mx = std::int64_t{x} - pageRect.Left - monthRect.Left;
            const std::int64_t my = std::int64_t{y} - pageRect.Top - monthRect.Top;
            if (mx < 0 || my < 0 || mx >= FMonthWidth || my >= FMonthHeight) continue;
            // Line 2 on are the week rows, DayH lines each; a cell is DayW characters wide.
            const std::int64_t line = (my - TMonthRender::kTextTop) / FCharHeight;
            const std::int64_t column =
                (mx - TMonthRender::kTextLeft) / (std::int64_t{FDayW} * FCharWidth);
            if (my < TMonthRender::kTextTop || mx < TMonthRender::kTextLeft || line < 2 ||
                column > 6)
                return false;
            const std::int64_t months = std::int64_t{FStartMonth} - 1 + index;
            date.Year = Clamp32(std::int64_t{FStartYear} + months / 12);
            date.Month = static_cast<std::int32_t>(months % 12) + 1;
            date.Weekday = static_cast<std::int32_t>(column) + 1;
            date.Week = static_cast<std::int32_t>((line - 2) / FDayH) + 1;
            return DayAtPosition(date);
        }
        return false;
    }
    return false;
}
