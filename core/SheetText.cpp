#include "SheetText.h"

#include "MonthText.h"
#include "TextPaste.h"

#include <string>

void PastePageTitle(std::int32_t year, std::int32_t pageCols, TStringList& pageLines) {
    const std::string title = std::to_string(year);
    PasteText(title, &pageLines, {(pageCols - static_cast<std::int32_t>(title.size())) / 2, 0});
}

void BuildSheetText(const TSheetPlan& plan, TDateRules& dates, TStringList& sheet,
                    TStringList& pageLines, TStringList& monthLines, TSheetVisitor* visitor) {
    const TLayoutSettings& s = plan.Settings();
    const TSheetMetrics m = CharacterMetrics(s);
    FillBlank(sheet, m.SheetRows, m.SheetCols);
    for (const TPlannedPage& page : plan.Pages()) {
        FillBlank(pageLines, m.PageRows, m.PageCols);
        PastePageTitle(page.Year, m.PageCols, pageLines);
        if (visitor) visitor->PageStarted(page, pageLines);
        for (const TPlannedMonth& month : page.Months) {
            BuildMonthLines(dates, month.Year, month.Month, s.DayW, s.DayH, monthLines);
            const TPoint at = plan.MonthCell(month.Place);
            PasteLines(&monthLines, &pageLines, {at.X + 1, at.Y});
            if (visitor) visitor->MonthBuilt(page, month, monthLines);
        }
        const TPoint at = plan.PageCell(page.Number);
        PasteLines(&pageLines, &sheet, {at.X + 1, at.Y});
    }
}
