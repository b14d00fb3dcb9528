// Storing the published properties of a TCalendarX in a form description and loading them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TCalendarX;

struct TStoredProperty {
    std::string Name;
    std::int32_t Value = 0;
    bool operator==(const TStoredProperty&) const = default;
};

// The properties whose value differs from their stored default, in declaration order;
// StartYear is always written and RCount never.
std::vector<TStoredProperty> StoreProperties(const TCalendarX& calendar);

// Assigns the stored values through the setters, in declaration order, whatever their order
// in `stored`. Raises Exception for a name that is no writable property.
void LoadProperties(TCalendarX& calendar, const std::vector<TStoredProperty>& stored);
