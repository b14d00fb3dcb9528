// The largest picture the program allocates, in pixels (1 GiB at four bytes a pixel). Standard
// C++ only, so that the command line can tell a layout that surely fits.
#pragma once

#include <cstdint>

inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 28;
