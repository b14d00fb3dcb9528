/*
 * Counts the months on the sheet's pages and, of those, the ones whose right and bottom edges stay
 * within the picture.
 */
#include "SheetCoverage.h"

TPictureCoverage PictureCoverage(const TSheetPlan& plan, const TSheetMetrics& metrics,
                                 TSize picture) {
    TPictureCoverage coverage;
    coverage.Picture = picture;
    const TRect sheet = plan.SheetRect(metrics);
    coverage.Sheet = {sheet.Right, sheet.Bottom};
    for (const TPlannedPage& page : plan.Pages()) {
        if (!page.OnSheet(plan.Settings())) continue;
        const TRect at = plan.PageRect(metrics, page.Number);
        for (const TPlannedMonth& month : page.Months) {
            ++coverage.Placed;
            // Relative to its page, so the page's corner is added below, in 64 bits because either
            // rectangle may already be saturated at the 32-bit limit.
            const TRect in = plan.MonthRect(metrics, month.Place);
            // MonthRect holds the grid's pixel past the cells.
            if (std::int64_t{at.Left} + in.Right - 1 <= picture.cx &&
                std::int64_t{at.Top} + in.Bottom - 1 <= picture.cy)
                ++coverage.Whole;
        }
    }
    return coverage;
}
