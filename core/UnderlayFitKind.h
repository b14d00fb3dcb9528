// How the picture under the calendar meets the sheet.
#pragma once

#include <array>

enum class TUnderlayFit {
    None,    // at its own size from the top-left corner; pages beyond it are cut off
    Cover,   // scaled to cover the sheet, centred, its overhang cut off
    Contain, // scaled to fit inside the sheet, centred, white around it
};

inline constexpr std::array<const char*, 3> kUnderlayFitNames = {"none", "cover", "contain"};
