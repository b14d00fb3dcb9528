// Colours by name: the names Qt knows ("red", "navy", "darkorange" ...), in any case, or
// #RRGGBB and #RGB.
#pragma once

#include "Types.h"

#include <optional>
#include <string>
#include <string_view>

std::optional<TColor> ColorNamed(std::string_view text);
// "#RRGGBB".
std::string ColorText(TColor color);
