// Enums by the names the command line and the settings use: a table of names indexed by the
// enum's values.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <typename Enum, std::size_t N>
constexpr std::optional<Enum> EnumNamed(const std::array<const char*, N>& names,
                                        std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

template <typename Enum, std::size_t N>
constexpr const char* EnumName(const std::array<const char*, N>& names, Enum value) {
    return names[static_cast<std::size_t>(value)];
}
