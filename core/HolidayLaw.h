// The law a calendar's national holidays follow.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class THolidayLaw {
    BuiltIn, // the calendar's own rules and equinox table
    History, // the law in force on each date
};

inline constexpr std::array<const char*, 2> kHolidayLawNames = {"built-in", "history"};

std::string_view HolidayLawName(THolidayLaw law);
std::optional<THolidayLaw> HolidayLawNamed(std::string_view name);
