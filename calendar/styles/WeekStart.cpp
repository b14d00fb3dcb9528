/*
 * Matches a week start by its exact lower-case name and gives nullopt for any other.
 */
#include "WeekStart.h"

std::optional<TWeekStart> WeekStartNamed(std::string_view name) {
    if (name == "sunday") return TWeekStart::Sunday;
    if (name == "monday") return TWeekStart::Monday;
    return std::nullopt;
}
