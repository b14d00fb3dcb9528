// What the command line says of a layout that drops months: the sheet has fewer places than
// months asked for.
#pragma once

#include "LayoutSettings.h"

#include <cstdint>
#include <optional>
#include <string>

// One line, without the program's name, when fewer than `settings.Count` months are `placed`.
std::optional<std::string> MonthsLeftOutWarning(const TLayoutSettings& settings,
                                                std::int32_t placed);
