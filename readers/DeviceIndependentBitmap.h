// Device-independent bitmaps as bitmap files and metafiles carry them (a BITMAPINFO and the
// bits).
#pragma once

#include "LittleEndian.h"
#include "ReadBudget.h"

#include <QImage>
#include <cstdint>
#include <optional>

// A bitmap file is a file header of this many bytes and a DIB.
inline constexpr std::size_t kBitmapFileHeaderSize = 14;

// A DIB's header, as far as the decoding needs it.
struct TDibHeader {
    std::uint32_t HeaderSize = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0; // as a positive number
    bool BottomUp = true;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    // The channel masks of 16- and 32-bit pixels (BI_BITFIELDS, or 5-5-5 and 8-8-8 by default).
    std::uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0;
    // The bytes from the header's start to the bits: header, masks and colour table.
    std::uint64_t BitsOffset = 0;
};

// The header of the DIB at `offset` when it is one: a known header size, one plane, a known
// bit count and a compression that goes with it, sides that are not 0. Nothing otherwise.
std::optional<TDibHeader> ReadDibHeader(const TLittleEndian& bytes, std::size_t offset);

// Whether `bits` (`size` bytes) hold the whole picture the header declares: every row of an
// uncompressed bitmap (the last one's padding may be missing), RLE codes that reach the last row
// before they end. A bitmap that declares more is damaged, however small its picture.
bool BitsFitHeader(const TDibHeader& header, const unsigned char* bits, std::uint64_t size);

// A bitmap file as Qt's decoder reads it from a DIB's header (with its masks and colour table,
// `headerBytes` long) and its bits: a header Qt does not know (the 52- and 56-byte ones, whose
// masks it would not read) is given as the 108-byte one with the same masks.
QByteArray QtBitmapFile(const unsigned char* header, std::size_t headerBytes,
                        const TDibHeader& fields, const unsigned char* bits, std::size_t bitsBytes);

// Qt's bitmap decoder scales channels of fewer than 8 bits by shifting (5-bit white comes out
// 248); this rescales them so that the largest value is 255, as the masks of `header` say.
void ScaleNarrowChannels(QImage& image, const TDibHeader& header);

// Decodes the DIB of `size` bytes at `offset`: its declared size is charged to `budget` first
// (EOutOfResources naming a size too large). Answers a null image for a damaged DIB.
QImage DecodeDib(const TLittleEndian& bytes, std::size_t offset, std::size_t size,
                 TReadBudget& budget);
