// What kind of day a day of a month is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TDayKind : std::uint8_t {
    Weekday,
    Saturday,
    Sunday,
    National,   // a national holiday by its own rule
    Substitute, // 振替休日: the day off for a national holiday on a Sunday
    Citizens,   // 国民の休日: a day between two national holidays
    OneOff,     // a day off by a law of its own (an enthronement, an imperial wedding ...)
    User,       // a day from the user's own files
};

// Whether the kind is a day off beyond the week's own: every kind from National on.
constexpr bool IsHolidayKind(TDayKind kind) { return kind >= TDayKind::National; }

inline constexpr std::array<const char*, 8> kDayKindNames = {
    "weekday", "saturday", "sunday", "national", "substitute", "citizens", "one-off", "user",
};

std::string_view DayKindName(TDayKind kind);
std::optional<TDayKind> DayKindNamed(std::string_view name);
