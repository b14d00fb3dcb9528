// Device-independent bitmaps as metafiles carry them (a BITMAPINFO and the bits).
#pragma once

#include "LittleEndian.h"

#include <QImage>
#include <cstdint>

// A bitmap file is a file header of this many bytes and a DIB.
inline constexpr std::size_t kBitmapFileHeaderSize = 14;

// The size a DIB declares: width and height in pixels (height as a positive number).
struct TDibSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// The declared size of the DIB at `offset`, or nothing when no header is there.
bool ReadDibSize(const TLittleEndian& bytes, std::size_t offset, TDibSize& size);

// Whether the DIB at `offset` keeps its bottom row first.
bool IsBottomUp(const TLittleEndian& bytes, std::size_t offset);

// Decodes the DIB of `size` bytes at `offset`. Raises EOutOfResources for too large a
// declared size (checked before anything is allocated); answers a null image for a damaged
// DIB.
QImage DecodeDib(const TLittleEndian& bytes, std::size_t offset, std::size_t size);
