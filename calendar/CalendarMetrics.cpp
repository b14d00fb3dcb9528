// CalcMetrics: the sizes of a month, a page and the sheet, in characters and lines and in
// pixels measured on spaces of the calendar font.
#include "CalendarX.h"

#include <string>

void TCalendarX::CalcMetrics() {
    const TFont& font = Canvas().Font();
    FMonthBitmap->Canvas().Font().Assign(font);
    FPageBitmap->Canvas().Font().Assign(font);

    const TCanvas& canvas = FMonthBitmap->Canvas();
    const TSize space = canvas.TextExtent(" ");
    const TSize run = canvas.TextExtent(std::string(static_cast<std::size_t>(7 * FDayW), ' '));
    SetMetrics(SheetMetrics(LayoutSettings(), space, run));
}
