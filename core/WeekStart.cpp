#include "WeekStart.h"

#include "EnumNames.h"

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
std::int64_t Modulo(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

} // namespace

std::optional<TWeekStart> WeekStartNamed(std::string_view name) {
    return EnumNamed<TWeekStart>(kWeekStartNames, name);
}

std::string_view WeekStartName(TWeekStart start) { return EnumName(kWeekStartNames, start); }

TWeekView::TWeekView(TWeekStart start, std::int32_t firstWeekday)
    : FFirstWeekday(firstWeekday),
      FFirstColumn(start == TWeekStart::Sunday ? firstWeekday
                                               : Modulo(std::int64_t{firstWeekday} + 5, 7) + 1) {}

// The cell of a place counted from 0 at row 1, column 1; rows above row 1 for negative places.
TDayCell TWeekView::CellOfIndex(std::int64_t index) const {
    return {FloorDiv(index, 7) + 1, Modulo(index, 7) + 1};
}

TDayCell TWeekView::CellOfDay(std::int64_t day) const {
    return CellOfIndex(day - 1 + FFirstColumn - 1);
}

TDayCell TWeekView::CellOfPosition(std::int64_t weekday, std::int64_t week) const {
    // The place in the Sunday grid, less day 1's there, is the same count in the view.
    const std::int64_t sundayIndex = 7 * (week - 1) + weekday - 1;
    return CellOfIndex(sundayIndex - FFirstWeekday + FFirstColumn);
}

TDayCell TWeekView::PositionOfCell(std::int64_t row, std::int64_t column) const {
    const std::int64_t index = 7 * (row - 1) + column - 1 - FFirstColumn + FFirstWeekday;
    return CellOfIndex(index);
}
