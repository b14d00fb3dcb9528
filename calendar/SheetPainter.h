// The pages of a sheet drawn in place on a canvas, as the sheet text is built: each page a
// white rectangle with its year title, each month at its place within it. The screen picture,
// the PDF and the SVG all draw through it.
#pragma once

#include "Canvas.h"
#include "DateRules.h"
#include "MonthPainter.h"
#include "SheetPlan.h"
#include "SheetText.h"

class TSheetPainter : public TSheetVisitor {
  public:
    // Positions are those of the picture (CalendarLeft and CalendarTop included), offset by the
    // canvas's origin at construction.
    TSheetPainter(TCanvas& canvas, const TSheetPlan& plan, const TSheetMetrics& metrics,
                  TDateRules& dates, TDayBook& days);

    // Draws only the page numbered `page` (0: every page).
    void OnlyPage(std::int32_t page) { FOnlyPage = page; }

    void PageStarted(const TPlannedPage& page, const TStringList& pageLines) override;
    void MonthBuilt(const TPlannedPage& page, const TPlannedMonth& month,
                    const TStringList& monthLines) override;

  private:
    bool Draws(const TPlannedPage& page) const {
        return FOnlyPage == 0 || page.Number == FOnlyPage;
    }

    TCanvas& FCanvas;
    const TSheetPlan& FPlan;
    const TSheetMetrics& FMetrics;
    TMonthPainter FMonths;
    const TPoint FOrigin;
    std::int32_t FOnlyPage = 0;
};

// Draws the whole plan on the canvas (the sheet text built on the way is thrown away).
void PaintSheet(TCanvas& canvas, const TSheetPlan& plan, const TSheetMetrics& metrics,
                TDateRules& dates, TDayBook& days, std::int32_t onlyPage = 0);
