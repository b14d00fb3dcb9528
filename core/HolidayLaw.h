// The law a calendar's national holidays follow.
#pragma once

#include <optional>
#include <string_view>

enum class THolidayLaw {
    BuiltIn, // the calendar's own rules and equinox table
    History, // the law in force on each date
};

// "built-in", "history".
std::string_view HolidayLawName(THolidayLaw law);
std::optional<THolidayLaw> HolidayLawNamed(std::string_view name);
