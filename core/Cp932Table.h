// Code page 932 as the program converts it (generated into Cp932Table.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

// The character of each single byte; 0xFFFF for a byte that leads a pair.
extern const std::uint16_t kCp932Single[256];
// The character of each lead byte (0x81 to 0x9F, then 0xE0 to 0xFC) and byte 0x40 to 0xFC after
// it: U+FFFD for a pair that names none, 0 where that byte is no trail byte (0x7F; bytes outside
// the range are none either) and the lead byte stands alone.
extern const std::uint16_t kCp932Pairs[60][189];

// The bytes of a code point: `Code` holds `Length` bytes, the first in the high byte of two.
struct TCp932Code {
    std::uint16_t CodePoint;
    std::uint16_t Code;
    std::uint8_t Length;
};
// A code point encodes to the first single byte or pair (in byte order) that decodes to it, or
// else to the substitute FC FC, except for these (by code point).
extern const TCp932Code kCp932Encodings[];
extern const std::size_t kCp932EncodingCount;

// Code points that convert to nothing (first to last).
struct TCp932Range {
    std::uint32_t First;
    std::uint32_t Last;
};
extern const TCp932Range kCp932Dropped[];
extern const std::size_t kCp932DroppedCount;
