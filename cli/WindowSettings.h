// The main window's settings: the properties of the calendar its edits and check boxes feed, in
// the order Calculate assigns them, with the edits' initial texts and the boxes' initial states,
// and the command-line options that fill them; and the text box's font, which is also the
// calendar font. Standard C++ only; the window's controls are its own (WindowControls.h).
#pragma once

#include "PropertyRules.h"

#include <array>
#include <cstdint>
#include <string_view>

struct TWindowSetting {
    TCalendarProperty Property;
    std::string_view Option;      // command-line name, without the leading "--"
    std::string_view InitialText; // of an edit; empty for a check box
    bool InitiallyTicked;         // of a check box
    std::string_view Help;        // of the command-line option, in English (translated when shown)

    bool IsSwitch() const { return PropertyRules[Property].Type == TPropertyType::Boolean; }
    // The edit's initial text through the window's number conversion, or the box's state as 0/1.
    std::int32_t InitialValue() const;
};

inline constexpr std::size_t kWindowSettingCount = 16;
extern const std::array<TWindowSetting, kWindowSettingCount> WindowSettings;

// The window sets CalendarLeft and CalendarTop to this on every Calculate.
inline constexpr std::int32_t kCalendarMargin = 10;

// The text box's font as the window stores it: "ＭＳ ゴシック", 16-pixel characters (height -16),
// SHIFTJIS_CHARSET, clWindowText, regular.
inline constexpr char kTextBoxFamily[] = "ＭＳ ゴシック";
inline constexpr int kTextBoxPixels = 16;
