// CalcMetrics: the sizes of a month, a page and the sheet, in characters and lines and in
// pixels measured on spaces of the calendar font.
#include "CalendarX.h"

#include <string>

namespace {

// Measured on a space and on a run of 7 x DayW spaces of the canvas's font.
TSheetMetrics MeasuredOn(const TCanvas& canvas, const TLayoutSettings& settings) {
    const TSize space = canvas.TextExtent(" ");
    const TSize run =
        canvas.TextExtent(std::string(static_cast<std::size_t>(7 * settings.DayW), ' '));
    return SheetMetrics(settings, space, run);
}

} // namespace

void TCalendarX::CalcMetrics() { SetMetrics(MeasuredOn(Canvas(), LayoutSettings())); }

TSheetMetrics TCalendarX::MeasuredMetrics() {
    const TSheetMetrics metrics = MeasuredOn(Canvas(), LayoutSettings());
    CheckPictureSizes(metrics);
    return metrics;
}
