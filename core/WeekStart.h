// The first day of the week in the heads and the grid: Sunday (the calendar's own order) or
// Monday (月曜始まり). Weekdays are numbered 1 = Sunday to 7 = Saturday; columns 1 to 7.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TWeekStart { Sunday, Monday };

// The names the command line and the settings use, by TWeekStart.
inline constexpr std::array<const char*, 2> kWeekStartNames = {"sunday", "monday"};

// The start by its name.
std::optional<TWeekStart> WeekStartNamed(std::string_view name);
std::string_view WeekStartName(TWeekStart start);

// The weekday shown in a column, and the column of a weekday.
constexpr std::int32_t WeekdayAtColumn(std::int32_t column, TWeekStart start) {
    return start == TWeekStart::Sunday ? column : column % 7 + 1;
}
constexpr std::int32_t ColumnOfWeekday(std::int32_t weekday, TWeekStart start) {
    return start == TWeekStart::Sunday ? weekday : (weekday + 5) % 7 + 1;
}

// A cell of a month's grid: week row and column, from 1.
struct TDayCell {
    std::int64_t Row = 0;
    std::int64_t Column = 0;
};

// How a month's days stand in the columns of a week start. The date questions keep their
// Sunday grid (week row 1 holds day 1 in the column of its weekday); the view shifts the same
// days into its own columns, day 1 in its weekday's column of row 1.
class TWeekView {
  public:
    // `firstWeekday`: the weekday of day 1 as FirstWeekday answers it.
    TWeekView(TWeekStart start, std::int32_t firstWeekday);

    // The column of day 1; the text's first cell holds day 2 - FirstColumn.
    std::int64_t FirstColumn() const { return FFirstColumn; }
    // The cell of a day counted from day 1.
    TDayCell CellOfDay(std::int64_t day) const;
    // The cell of a place of the Sunday grid (a weekday and week row the date questions gave).
    TDayCell CellOfPosition(std::int64_t weekday, std::int64_t week) const;
    // The Sunday grid's place (Column: the weekday, Row: the week row) of a cell of the view.
    TDayCell PositionOfCell(std::int64_t row, std::int64_t column) const;

  private:
    TDayCell CellOfIndex(std::int64_t index) const;

    std::int64_t FFirstWeekday;
    std::int64_t FFirstColumn;
};
