// The first day of the week in the heads and the grid: Sunday (the calendar's own order) or
// Monday (月曜始まり). Weekdays are numbered 1 = Sunday to 7 = Saturday; columns 1 to 7.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class TWeekStart { Sunday, Monday };

// The start by the name the command line takes ("sunday", "monday").
std::optional<TWeekStart> WeekStartNamed(std::string_view name);

// The weekday shown in a column, and the column of a weekday.
constexpr std::int32_t WeekdayAtColumn(std::int32_t column, TWeekStart start) {
    return start == TWeekStart::Sunday ? column : column % 7 + 1;
}
constexpr std::int32_t ColumnOfWeekday(std::int32_t weekday, TWeekStart start) {
    return start == TWeekStart::Sunday ? weekday : (weekday + 5) % 7 + 1;
}
