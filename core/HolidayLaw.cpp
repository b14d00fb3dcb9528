/*
 * Converts between holiday laws and their names through one table scanned in either direction; an
 * unlisted law gives an empty name, and an unlisted name, compared case-sensitively, gives no law.
 */
#include "HolidayLaw.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, THolidayLaw>, 2> kLaws = {{
    {"built-in", THolidayLaw::BuiltIn},
    {"history", THolidayLaw::History},
}};

} // namespace

std::string_view HolidayLawName(THolidayLaw law) {
    for (const auto& [name, value] : kLaws)
        if (value == law) return name;
    return {};
}

std::optional<THolidayLaw> HolidayLawNamed(std::string_view name) {
    for (const auto& [text, value] : kLaws)
        if (text == name) return value;
    return std::nullopt;
}
