// The published properties of TCalendarX in declaration order: their rules (PropertyRules) and
// their accessors. The setters, the form storage and the window read this one table.
#pragma once

#include "PropertyRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class TCalendarX;

struct TPropertyInfo : TPropertyRule {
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
