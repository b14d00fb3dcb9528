// The rules of the calendar's published properties, in declaration order: name, type, initial
// value, stored default and accepted range. Standard C++ only, so that the command line checks
// values without the component; the component's table (CalendarProperties) adds its accessors.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

enum class TPropertyType { Integer, Boolean };

enum class TRangeKind {
    Any,        // every value
    Between,    // Min <= value <= Max
    StartPoint, // 1 <= value <= RowB x ColB as they stand at the assignment
    ReadOnly,   // no setter
};

enum TCalendarProperty : int {
    cpCalendarEnabled,
    cpCalendarLeft,
    cpCalendarTop,
    cpCalendarOnly,
    cpStartYear,
    cpStartMonth,
    cpRowB,
    cpColB,
    cpRowC,
    cpColC,
    cpStartPoint,
    cpCount,
    cpRCount,
    cpDayH,
    cpDayW,
    cpGapH,
    cpGapW,
    cpLines,
    cpSundayRed,
    cpHolidayRed,
    cpAutoSM,
    cpPropertyCount
};

struct TPropertyRule {
    std::string_view Name;
    TPropertyType Type;
    std::int32_t Initial;
    // The value form storage leaves out; none: always stored (or, when read-only, never).
    std::optional<std::int32_t> StoredDefault;
    TRangeKind Range;
    std::int32_t Min;
    std::int32_t Max;
};

inline constexpr std::array<TPropertyRule, cpPropertyCount> PropertyRules = {{
    {"CalendarEnabled", TPropertyType::Boolean, 0, 0, TRangeKind::Any, 0, 1},
    {"CalendarLeft", TPropertyType::Integer, 0, 0, TRangeKind::Any, INT32_MIN, INT32_MAX},
    {"CalendarTop", TPropertyType::Integer, 0, 0, TRangeKind::Any, INT32_MIN, INT32_MAX},
    {"CalendarOnly", TPropertyType::Boolean, 1, 1, TRangeKind::Any, 0, 1},
    {"StartYear", TPropertyType::Integer, 2024, std::nullopt, TRangeKind::Any, INT32_MIN,
     INT32_MAX},
    {"StartMonth", TPropertyType::Integer, 1, 1, TRangeKind::Between, 1, 12},
    {"RowB", TPropertyType::Integer, 4, 4, TRangeKind::Between, 1, 12},
    {"ColB", TPropertyType::Integer, 3, 3, TRangeKind::Between, 1, 12},
    {"RowC", TPropertyType::Integer, 1, 1, TRangeKind::Between, 1, 12},
    {"ColC", TPropertyType::Integer, 1, 1, TRangeKind::Between, 1, 12},
    {"StartPoint", TPropertyType::Integer, 1, 1, TRangeKind::StartPoint, 1, 144},
    {"Count", TPropertyType::Integer, 12, 12, TRangeKind::Between, 1, 144},
    {"RCount", TPropertyType::Integer, 0, std::nullopt, TRangeKind::ReadOnly, 0, 0},
    {"DayH", TPropertyType::Integer, 1, 1, TRangeKind::Between, 1, 10},
    {"DayW", TPropertyType::Integer, 4, 4, TRangeKind::Between, 3, 10},
    {"GapH", TPropertyType::Integer, 1, 1, TRangeKind::Between, 0, 10},
    {"GapW", TPropertyType::Integer, 2, 2, TRangeKind::Between, 0, 10},
    {"Lines", TPropertyType::Boolean, 0, 0, TRangeKind::Any, 0, 1},
    {"SundayRed", TPropertyType::Boolean, 0, 0, TRangeKind::Any, 0, 1},
    {"HolidayRed", TPropertyType::Boolean, 0, 0, TRangeKind::Any, 0, 1},
    {"AutoSM", TPropertyType::Boolean, 1, 1, TRangeKind::Any, 0, 1},
}};

// The value a property starts with.
constexpr std::int32_t InitialValue(TCalendarProperty property) {
    return PropertyRules[property].Initial;
}

// The accepted range (lowest, highest) for a component whose RowB and ColB are given; none when
// every value is accepted.
constexpr std::optional<std::pair<std::int32_t, std::int32_t>>
PropertyRange(TCalendarProperty property, std::int32_t rowB, std::int32_t colB) {
    const TPropertyRule& rule = PropertyRules[property];
    switch (rule.Range) {
    case TRangeKind::Between:
        return std::pair{rule.Min, rule.Max};
    case TRangeKind::StartPoint:
        return std::pair{std::int32_t{1}, rowB * colB};
    case TRangeKind::Any:
    case TRangeKind::ReadOnly:
        break;
    }
    return std::nullopt;
}
