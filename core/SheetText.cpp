/*
 * Builds the sheet's text from the inside out: month lines are pasted into a page block, and the
 * finished page into the sheet. Both blocks are reused, so a visitor must take what it needs from
 * them during its call. It sees a page before its months are pasted, and each month just after.
 */
#include "SheetText.h"

#include "Kanshi.h"
#include "MonthText.h"
#include "TextConversions.h"
#include "TextPaste.h"

#include <string>

// A page from November 2024 to February 2025 gives 2024 with months 11 to 12, since its last month
// belongs to another year.
TMonthsOfYear TitleMonths(const TPlannedPage& page) {
    if (page.Months.empty()) return {page.Year};
    const TPlannedMonth& first = page.Months.front();
    const TPlannedMonth& last = page.Months.back();
    return {page.Year, first.Year == page.Year ? first.Month : 1,
            last.Year == page.Year ? last.Month : 12};
}

void PastePageTitle(const TMonthsOfYear& months, std::int32_t pageCols, TStringList& pageLines,
                    TYearTitle style, bool kanshi) {
    std::string title = style == TYearTitle::Plain ? std::to_string(months.Year)
                                                   : PageTitleText(months, style, pageCols);
    if (kanshi) {
        const std::string sign = " " + Utf8ToSjis(KanshiName(YearKanshi(months.Year)));
        // As the title's forms fit: from the first column on.
        const auto length = static_cast<std::int64_t>(title.size() + sign.size());
        // In 20 columns a length of 18 leaves 2 / 2 = 1 and fits; 19 leaves 1 / 2 = 0, and the
        // title stays without the sign.
        if ((std::int64_t{pageCols} - length) / 2 >= 1) title += sign;
    }
    PasteText(title, &pageLines, {(pageCols - static_cast<std::int32_t>(title.size())) / 2, 0});
}

void BuildSheetText(const TSheetPlan& plan, TDateRules& dates, TStringList& sheet,
                    TStringList& pageLines, TStringList& monthLines, TSheetVisitor* visitor,
                    const TMonthDaysOf& days) {
    const TLayoutSettings& s = plan.Settings();
    const TSheetMetrics m = CharacterMetrics(s);
    TMonthTextStyle style{s.Style.WeekStart, s.Style.MonthTitle, nullptr, s.Style.Notes};
    // Notes go below the day number, so they need a second line in each day's cell as well as a
    // source to ask.
    const bool notes = s.Style.Notes && s.DayH > 1 && days;
    FillBlank(sheet, m.SheetRows, m.SheetCols);
    for (const TPlannedPage& page : plan.Pages()) {
        FillBlank(pageLines, m.PageRows, m.PageCols);
        PastePageTitle(TitleMonths(page), m.PageCols, pageLines, s.Style.YearTitle,
                       s.Style.YearKanshi);
        if (visitor) visitor->PageStarted(page, pageLines);
        for (const TPlannedMonth& month : page.Months) {
            TMonthDays named;
            if (notes) {
                named = days(month.Year, month.Month);
                // `named` lives for this month only; the pointer is set anew before each
                // BuildMonthLines call that reads it.
                style.Notes = &named;
            }
            BuildMonthLines(dates, month.Year, month.Month, s.DayW, s.DayH, monthLines, style);
            const TPoint at = plan.MonthCell(month.Place);
            // MonthCell counts columns from 0 and pasting counts them from 1, while rows count
            // from 0 in both.
            PasteLines(&monthLines, &pageLines, {at.X + 1, at.Y});
            if (visitor) visitor->MonthBuilt(page, month, monthLines);
        }
        const TPoint at = plan.PageCell(page.Number);
        // Pasted last, once the page block holds all its months.
        PasteLines(&pageLines, &sheet, {at.X + 1, at.Y});
    }
}
