// Which days a calendar marks: the law its national holidays follow, and the user's days files.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class TDaySource;

enum class THolidayLaw {
    BuiltIn, // the calendar's own rules and equinox table
    History, // the law in force on each date
};

// "built-in", "history".
std::string_view HolidayLawName(THolidayLaw law);
std::optional<THolidayLaw> HolidayLawNamed(std::string_view name);

struct TDaySettings {
    THolidayLaw Law = THolidayLaw::BuiltIn;
    // In the order given; their days follow the holidays.
    std::vector<std::shared_ptr<const TDaySource>> Files;

    bool operator==(const TDaySettings&) const = default;
};
