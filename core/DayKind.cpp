/*
 * Translates day kinds to names and back through one table.
 */
#include "DayKind.h"

#include <array>

namespace {

// Must keep the order of TDayKind, whose values index it.
constexpr std::array<std::string_view, 8> kNames = {
    "weekday", "saturday", "sunday", "national", "substitute", "citizens", "one-off", "user",
};

} // namespace

std::string_view DayKindName(TDayKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

// Matches exactly, case included; an unknown name gives nullopt.
std::optional<TDayKind> DayKindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TDayKind>(i);
    return std::nullopt;
}
