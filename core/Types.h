// Small value types shared by the platform layer and the engine.
#pragma once

#include <cstdint>

// An RGB colour as 0xRRGGBB.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clWindowText = clBlack;

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct TSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// Left and top inclusive, right and bottom exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};
