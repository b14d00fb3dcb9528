/*
 * Counts which planned months lie wholly inside the picture and words the warning for the rest.
 * The count is pure geometry on the plan's rectangles, without looking at a pixel; CutOffWarning
 * then works from the finished numbers alone.
 */
#include "PictureCoverage.h"

TPictureCoverage PictureCoverage(const TCalendarX& calendar) {
    TPictureCoverage coverage;
    coverage.Picture = calendar.PictureSize();
    const TSheetMetrics metrics = calendar.Metrics();
    const TSheetPlan& plan = calendar.Plan();
    const TRect sheet = plan.SheetRect(metrics);
    coverage.Sheet = {sheet.Right, sheet.Bottom};
    for (const TPlannedPage& page : plan.Pages()) {
        if (!page.OnSheet(plan.Settings())) continue;
        const TRect at = plan.PageRect(metrics, page.Number);
        for (const TPlannedMonth& month : page.Months) {
            ++coverage.Placed;
            const TRect in = plan.MonthRect(metrics, month.Place);
            // MonthRect is relative to its page, so the page's corner is added, widened to 64 bits
            // first so that the sum cannot overflow. A month that ends exactly at the edge, 600 on
            // a picture 600 wide, still counts as whole.
            if (std::int64_t{at.Left} + in.Right <= coverage.Picture.cx &&
                std::int64_t{at.Top} + in.Bottom <= coverage.Picture.cy)
                ++coverage.Whole;
        }
    }
    return coverage;
}

std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy) {
    const std::int32_t cut = coverage.CutOff();
    if (cut <= 0) return {};
    const auto size = [](const TSize& s) {
        return std::to_string(s.cx) + " x " + std::to_string(s.cy);
    };
    return "the picture (" + size(coverage.Picture) + ") is smaller than the sheet (" +
           size(coverage.Sheet) + "); " + std::to_string(cut) +
           (cut == 1 ? " month is" : " months are") + " cut off; " + remedy;
}
