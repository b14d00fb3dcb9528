// The pages of a sheet drawn in place on a canvas: each page a white rectangle with its year
// title, each month at its place within it. As the sheet text is built it takes down what each
// page and month shows (asking the date questions then, on the caller's thread); it draws that
// afterwards, in order or, on a bitmap where nothing overlaps, on every core. The screen
// picture, the PDF and the SVG all draw through it.
#pragma once

#include "Canvas.h"
#include "DateRules.h"
#include "MonthInk.h"
#include "SheetLayout.h"
#include "SheetPlan.h"
#include "SheetText.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TSheetPainter : public TSheetVisitor {
  public:
    // Positions are those of the picture (CalendarLeft and CalendarTop included). The plan
    // must outlive the painter.
    TSheetPainter(const TSheetPlan& plan, const TSheetMetrics& metrics, TDateRules& dates,
                  TMonthDaysSource& days);

    // Takes down only the page numbered `page` (0: every page).
    void OnlyPage(std::int32_t page) { FOnlyPage = page; }
    // Takes down only the pages inside the sheet, leaving out those below it, which the
    // picture of the widget draws under the sheet.
    void OnlySheetPages() { FOnlySheetPages = true; }

    void PageStarted(const TPlannedPage& page, const TStringList& pageLines) override;
    void MonthBuilt(const TPlannedPage& page, const TPlannedMonth& month,
                    const TStringList& monthLines) override;

    // Draws what was taken down, in order, offset by the canvas's origin.
    void Paint(TCanvas& canvas) const;
    // The same on a bitmap's canvas, the parts spread over the cores when no two of them
    // overlap (gaps around every month); in order otherwise.
    void PaintInParallel(TCanvas& canvas) const;
    // Draws, in order, only what reaches the rows `top` .. `bottom` - 1 (before the canvas's
    // origin): for a band of the picture, which the canvas's surface holds. Any number of
    // threads may paint bands at once, each on a canvas of its own.
    void PaintRows(TCanvas& canvas, int top, int bottom) const;

  private:
    // A page's white and title, or a month, within `Clip`.
    struct TPart {
        TRect Clip;
        bool Page = false;
        std::vector<TRect> Months; // of a page: the rectangles its months cover
        std::string Title;         // of a page: its line 0
        TPoint Origin;             // of a month: its top-left corner
        TMonthInk Ink;             // of a month
    };

    bool Takes(const TPlannedPage& page) const {
        return (FOnlyPage == 0 || page.Number == FOnlyPage) &&
               (!FOnlySheetPages || page.OnSheet(FPlan.Settings()));
    }
    // `rows`: the rows of the picture that are kept (a band's); the others may be left undrawn.
    void PaintPart(TCanvas& canvas, const TPart& part, TPoint origin,
                   std::optional<std::pair<int, int>> rows = std::nullopt) const;

    const TSheetPlan& FPlan;
    const TSheetMetrics FMetrics;
    TDateRules& FDates;
    TMonthDaysSource& FDays;
    std::int32_t FOnlyPage = 0;
    bool FOnlySheetPages = false;
    std::vector<TPart> FParts;
};

// The day models a sheet text's notes are written from: none unless the style writes notes.
TMonthDaysOf NotesOf(TMonthDaysSource& days, const TLayoutSettings& settings);

// Draws the pages of the sheet (or one of them) on the canvas, as print shows them: a page below
// the sheet is left out. The sheet text built on the way is thrown away.
void PaintSheet(TCanvas& canvas, const TSheetLayout& layout, std::int32_t onlyPage = 0);
