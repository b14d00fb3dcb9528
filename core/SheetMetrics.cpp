/*
 * Sizes are worked out from the inside out, month to page to sheet, with n blocks always set
 * between n + 1 gaps. The pixel sizes reuse the row count of the character metrics and are summed
 * in 64 bits before clamping.
 */
#include "SheetMetrics.h"

#include "Clamp.h"

TSheetMetrics CharacterMetrics(const TLayoutSettings& s) {
    TSheetMetrics m;
    m.MonthCols = 7 * s.DayW;
    m.MonthRows = 6 * s.DayH + 2;
    // DayW 3, ColB 3 and GapW 2 give 21 * 3 + 4 * 2 = 71 columns.
    m.PageCols = m.MonthCols * s.ColB + (s.ColB + 1) * s.GapW;
    // The single extra row is the page's title line.
    m.PageRows = m.MonthRows * s.RowB + 1 + (s.RowB + 1) * s.GapH;
    m.SheetCols = m.PageCols * s.ColC + (s.ColC + 1) * s.GapW;
    m.SheetRows = m.PageRows * s.RowC + (s.RowC + 1) * s.GapH;
    return m;
}

TSheetMetrics SheetMetrics(const TLayoutSettings& s, TSize space, TSize monthRun) {
    TSheetMetrics m = CharacterMetrics(s);
    m.CharWidth = space.cx;
    m.CharHeight = space.cy;
    const std::int64_t cw = m.CharWidth;
    const std::int64_t ch = m.CharHeight;
    // Taken from the measured run, as a run of spaces need not be a whole multiple of one space's
    // width.
    m.MonthWidth = monthRun.cx;
    m.MonthHeight = Clamp32(std::int64_t{monthRun.cy} * m.MonthRows);
    m.PageWidth = Clamp32(std::int64_t{m.MonthWidth} * s.ColB + (s.ColB + 1) * (s.GapW * cw));
    m.PageHeight =
        Clamp32(std::int64_t{m.MonthHeight} * s.RowB + ch + (s.RowB + 1) * (s.GapH * ch));
    m.SheetWidth = Clamp32(std::int64_t{m.PageWidth} * s.ColC + (s.ColC + 1) * (s.GapW * cw));
    m.SheetHeight = Clamp32(std::int64_t{m.PageHeight} * s.RowC + (s.RowC + 1) * (s.GapH * ch));
    return m;
}

TSheetMetrics SheetMetrics(const TLayoutSettings& s, TSize cell) {
    return SheetMetrics(s, cell, {Clamp32(std::int64_t{cell.cx} * 7 * s.DayW), cell.cy});
}
