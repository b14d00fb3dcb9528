// Where the cells of a month's grid lie: in the month's text, and in its picture. Week rows and
// columns count from 1. The text holds the title on line 0, the weekday heads on line 1 and, from
// line 2 on, six week rows of DayH lines each; the first line of a week row, its row line, holds
// the day numbers, and the lines below it the notes. A cell is DayW bytes of a line wide. The
// text, its colours, the pictures and the hit test all place a day through this one type.
#pragma once

#include "Clamp.h"
#include "SheetMetrics.h"
#include "Types.h"

#include <cmath>
#include <cstdint>

// Where a month's text starts in its picture: the top-left corner of line 0, in pixels.
inline constexpr int kMonthTextLeft = 3;
inline constexpr int kMonthTextTop = 1;

class TMonthCells {
  public:
    static constexpr std::int64_t kHeadLine = 1;
    static constexpr std::int64_t kFirstRowLine = 2;

    TMonthCells(std::int32_t dayW, std::int32_t dayH) : FDayW(dayW), FDayH(dayH) {}

    // The lines of the month's text: title, heads and six week rows.
    std::int64_t Lines() const { return kFirstRowLine + 6 * std::int64_t{FDayH}; }
    // The row line of week row `row` (any row: replaced date rules may answer any).
    std::int64_t RowLine(std::int64_t row) const {
        return kFirstRowLine + std::int64_t{FDayH} * (row - 1);
    }
    // The first byte of column `column` in a line of the text.
    std::int64_t ColumnByte(std::int64_t column) const {
        return std::int64_t{FDayW} * (column - 1);
    }
    // The week row a line at or below the first row line belongs to, and the column a byte of a
    // line lies in.
    std::int64_t RowOfLine(std::int64_t line) const { return (line - kFirstRowLine) / FDayH + 1; }
    std::int64_t ColumnOfByte(std::int64_t byte) const { return byte / FDayW + 1; }

    // In the month's picture, measured with `metrics`: a cell is a seventh of the month's width,
    // rounded, and a week row DayH text lines high, below the title and the heads.
    std::int64_t CellWidth(const TSheetMetrics& metrics) const {
        return std::lround(static_cast<double>(metrics.MonthWidth) / 7);
    }
    std::int64_t RowHeight(const TSheetMetrics& metrics) const {
        return std::int64_t{metrics.CharHeight} * FDayH;
    }
    // The top of week row `row`, and the box of the cell at `row`, `column` (saturated).
    std::int64_t RowTop(const TSheetMetrics& metrics, std::int64_t row) const {
        return kFirstRowLine * metrics.CharHeight + RowHeight(metrics) * (row - 1);
    }
    TRect CellBox(const TSheetMetrics& metrics, std::int64_t row, std::int64_t column) const {
        const std::int64_t left = CellWidth(metrics) * (column - 1);
        const std::int64_t top = RowTop(metrics, row);
        return {Clamp32(left), Clamp32(top), Clamp32(left + CellWidth(metrics)),
                Clamp32(top + RowHeight(metrics))};
    }
    // Where the weekday head of `column` stands: at the start of its seventh of the month width.
    int HeadLeft(const TSheetMetrics& metrics, std::int32_t column) const {
        const double seventh = static_cast<double>(metrics.MonthWidth) / 7;
        return kMonthTextLeft + static_cast<int>(std::lround(seventh * (column - 1)));
    }

  private:
    std::int32_t FDayW;
    std::int32_t FDayH;
};
