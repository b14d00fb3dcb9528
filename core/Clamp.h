// Pixel arithmetic is done in 64 bits; a result that does not fit 32 bits saturates (absurd
// fonts and offsets), and the picture size check or the canvas clipping then deals with it.
#pragma once

#include <algorithm>
#include <cstdint>

inline std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
