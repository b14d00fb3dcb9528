// Which month goes on which page at which place, and where each page and month lies, in the
// sheet text and in the picture. Months fill pages of RowB x ColB places row by row, the first
// page from StartPoint and every later one from place 1; pages fill the sheet's RowC x ColC row
// by row, and pages past them lie below the sheet.
#pragma once

#include "LayoutSettings.h"
#include "SheetMetrics.h"
#include "Types.h"

#include <cstdint>
#include <vector>

struct TPlannedMonth {
    std::int32_t Place = 0;  // in its page, from 1
    std::int32_t Row = 0;    // of months in the page, from 1
    std::int32_t Column = 0; // of months in the page, from 1
    std::int32_t Year = 0;
    std::int32_t Month = 0;
};

struct TPlannedPage {
    std::int32_t Number = 0; // from 1
    std::int32_t Row = 0;    // of pages in the sheet, from 1; past RowC below the sheet
    std::int32_t Column = 0; // of pages in the sheet, from 1
    std::int32_t Year = 0;   // the title: the year of the page's first month
    std::vector<TPlannedMonth> Months;

    bool OnSheet(const TLayoutSettings& settings) const { return Row <= settings.RowC; }
};

class TSheetPlan {
  public:
    TSheetPlan() = default;
    // The pages built for `laidOut` months (RCount). A first page whose StartPoint lies past its
    // places holds no month; every page is built up to the last month.
    TSheetPlan(const TLayoutSettings& settings, std::int32_t laidOut);

    // RCount: Count, or the places of the sheet when they are fewer.
    static std::int32_t LaidOutCount(const TLayoutSettings& settings);

    const TLayoutSettings& Settings() const { return FSettings; }
    const std::vector<TPlannedPage>& Pages() const { return FPages; }
    std::int32_t LaidOut() const { return FLaidOut; }
    // The months on pages inside the sheet.
    std::int32_t Placed() const;

    // The first and the last month on the sheet's pages as (year, month); StartYear and
    // StartMonth when none is. A page below the sheet is not drawn in print nor named.
    TPoint FirstMonth() const;
    TPoint LastMonth() const;

    // Where a month's first character lies in its page text, and a page's in the sheet text
    // (0-based column, row).
    TPoint MonthCell(std::int32_t place) const;
    TPoint PageCell(std::int32_t page) const;

    // Where a month's picture lies in its page's ((MonthWidth + 1) x (MonthHeight + 1), one
    // pixel over the month for the grid's right and bottom lines), and a page's in the whole
    // picture (CalendarLeft and CalendarTop included). Pixel sums saturate.
    TRect MonthRect(const TSheetMetrics& metrics, std::int32_t place) const;
    TRect PageRect(const TSheetMetrics& metrics, std::int32_t page) const;
    // The sheet's rectangle in the picture.
    TRect SheetRect(const TSheetMetrics& metrics) const;

  private:
    TLayoutSettings FSettings;
    std::int32_t FLaidOut = 0;
    std::vector<TPlannedPage> FPages;
};
