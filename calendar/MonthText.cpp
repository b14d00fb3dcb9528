// BuildMonthText and RenderMonth: the text of one month in FMonthLines, and its picture in
// FMonthBitmap, drawn from that text.
#include "CalendarX.h"

#include "Clamp.h"
#include "DayBook.h"
#include "MonthPainter.h"
#include "MonthText.h"

void TCalendarX::BuildMonthText(std::int32_t year, std::int32_t month) {
    TMonthTextStyle style{FStyle.WeekStart, FStyle.MonthTitle, nullptr};
    // Declared outside the block because style keeps a pointer to it, which must stay valid until
    // BuildMonthLines returns.
    TMonthDays notes;
    if (FStyle.Notes) {
        notes = FDays->Month(year, month, FAutoSM);
        style.Notes = &notes;
    }
    BuildMonthLines(*FDates, year, month, FDayW, FDayH, *FMonthLines, style);
}

void TCalendarX::RenderMonth(std::int32_t year, std::int32_t month) {
    // Widened to 64 bits before the 1 is added, so a width of 2147483647 cannot overflow the sum.
    FMonthBitmap->SetSize(Clamp32(std::int64_t{FMonthWidth} + 1),
                          Clamp32(std::int64_t{FMonthHeight} + 1));
    const TLayoutSettings settings = LayoutSettings();
    const TSheetMetrics metrics = Metrics();
    // The picture is painted from FMonthLines as they stand, so BuildMonthText must have run for
    // this same year and month first.
    TMonthPainter(FMonthBitmap->Canvas(), settings, metrics)
        .Paint(MonthInkOf(*FDates, settings, metrics, FDays->ForRedPasses(year, month, settings),
                          year, month, *FMonthLines));
}
