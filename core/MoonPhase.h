// The four principal phases of the Moon.
#pragma once

#include <cstdint>

enum class TMoonPhase : std::int8_t { New, FirstQuarter, Full, LastQuarter };
