// The published properties of TCalendarX in declaration order: name, type, initial value,
// stored default and accepted range. The setters, the form storage and the command line all
// read this one table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class TCalendarX;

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

struct TPropertyInfo {
    std::string_view Name;
    TPropertyType Type;
    std::int32_t Initial;
    // The value form storage leaves out; none: always stored (or, when read-only, never).
    std::optional<std::int32_t> StoredDefault;
    TRangeKind Range;
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t (*Get)(const TCalendarX&);
    void (*Set)(TCalendarX&, std::int32_t); // null when read-only
};

extern const std::array<TPropertyInfo, cpPropertyCount> CalendarProperties;

const TPropertyInfo* FindProperty(std::string_view name);

// Whether the property's setter would accept the value on this component now.
bool PropertyAccepts(const TCalendarX& calendar, TCalendarProperty property, std::int32_t value);

// The accepted range (lowest, highest) on this component now; none when every value is
// accepted.
std::optional<std::pair<std::int32_t, std::int32_t>> PropertyRange(const TCalendarX& calendar,
                                                                   TCalendarProperty property);
// The same for a component whose RowB and ColB are given.
std::optional<std::pair<std::int32_t, std::int32_t>>
PropertyRange(TCalendarProperty property, std::int32_t rowB, std::int32_t colB);
