// The sheet text, built page by page from the sheet plan: each page under its year title, each
// month pasted at its place, each page pasted at its place in the sheet. A visitor sees every
// page as it starts and every month as it is built, which is where pictures are drawn.
#pragma once

#include "DateRules.h"
#include "MonthDays.h"
#include "SheetPlan.h"
#include "StringList.h"
#include "Titles.h"

#include <functional>

class TSheetVisitor {
  public:
    virtual ~TSheetVisitor() = default;
    // A page's text is blank but for its title (line 0).
    virtual void PageStarted(const TPlannedPage& page, const TStringList& pageLines) = 0;
    virtual void MonthBuilt(const TPlannedPage& page, const TPlannedMonth& month,
                            const TStringList& monthLines) = 0;
};

// The months of its title's year that a page shows: those of its first month's year, the whole
// year for a page without months.
TMonthsOfYear TitleMonths(const TPlannedPage& page);

// The title of a page: the year of `months` (in the style's form where that fits; with
// `kanshi`, then the year's 干支 where that fits too), pasted at column (PageCols - length) / 2
// (1-based), one to the left of the middle.
void PastePageTitle(const TMonthsOfYear& months, std::int32_t pageCols, TStringList& pageLines,
                    TYearTitle style = TYearTitle::Plain, bool kanshi = false);

// The day model of a month, for the names that notes write into its cells.
using TMonthDaysOf = std::function<TMonthDays(std::int32_t year, std::int32_t month)>;

// Fills `sheet` for the plan (SheetRows lines of SheetCols bytes) in the plan's style; `page`
// and `month` are the working blocks, left holding the last page and month built. `visitor`
// may be null; `days` is asked only when the style writes notes.
void BuildSheetText(const TSheetPlan& plan, TDateRules& dates, TStringList& sheet,
                    TStringList& page, TStringList& month, TSheetVisitor* visitor,
                    const TMonthDaysOf& days = {});
