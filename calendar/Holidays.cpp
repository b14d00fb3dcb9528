// The holiday pass of RenderMonth: the days the month's day model names as holidays (and the
// user's days), drawn in red over their numbers.
#include "MonthRender_p.h"

#include "Clamp_p.h"

#include "MonthDays.h"

void TCalendarX::TMonthRender::HolidayPass(const TMonthDays& days) {
    FCanvas.Font().SetColor(clRed);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        if (!days.IsRedHoliday(day)) continue;
        // The place of the day as the calendar's date questions answer it.
        FDate = {FYear, FMonth, day, 0, 0};
        if (C.PositionOfDay(FDate)) DrawHolidayDay();
    }
    FCanvas.Font().SetColor(FTextColor);
}

// Draws the day number of FDate in the current colour over its place in the row line.
void TCalendarX::TMonthRender::DrawHolidayDay() {
    const TStringList& lines = *C.FMonthLines;
    // In 64 bits: a descendant's PositionOfDay may answer any week row and weekday.
    const std::int64_t j = 2 + std::int64_t{C.FDayH} * (std::int64_t{FDate.Week} - 1);
    const std::int64_t prefixBytes = std::int64_t{C.FDayW} * (std::int64_t{FDate.Weekday} - 1);
    std::string_view prefix;
    if (j >= 0 && j < lines.Count() && prefixBytes > 0)
        prefix = std::string_view(lines[static_cast<int>(j)])
                     .substr(0, static_cast<std::size_t>(prefixBytes));
    const int x = Clamp32(kTextLeft + std::int64_t{FCanvas.TextWidth(prefix)});
    const int y = Clamp32(kTextTop + std::int64_t{C.FCharHeight} * j);
    FCanvas.TextOut(x, y, std::to_string(FDate.Day));
}
