// What the lines under a day's number show, in order: the names of its holidays and user days,
// and the fields of its almanac.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TNoteField : std::uint8_t { Holiday, Rokuyo, Lunar, Sekki, Zassetsu, Moon };

// As the command line and the settings spell them, in the order of TNoteField.
inline constexpr std::array<const char*, 6> kNoteFieldNames = {"holiday", "rokuyo",   "lunar",
                                                               "sekki",   "zassetsu", "moon"};

struct TNoteFields {
    std::vector<TNoteField> Fields; // each once, in the order shown

    explicit operator bool() const { return !Fields.empty(); }
    bool operator==(const TNoteFields&) const = default;
    // Whether any field comes from the almanac.
    bool NeedsAlmanac() const;

    // The holiday names alone, as plain --notes has always shown.
    static TNoteFields Holidays() { return {{TNoteField::Holiday}}; }
};

// "holiday,rokuyo": the fields named, each once in the order first given; nothing for an empty
// list or a name that is none of kNoteFieldNames.
std::optional<TNoteFields> NoteFieldsNamed(std::string_view names);
// The same spelled back; empty for none.
std::string NoteFieldsName(const TNoteFields& fields);
