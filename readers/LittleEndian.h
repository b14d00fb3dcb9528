// Bounds-checked little-endian reads from a byte buffer (a read past the end yields 0), and
// the writing of one value.
#pragma once

#include <cstddef>
#include <cstdint>

class TLittleEndian {
  public:
    TLittleEndian(const unsigned char* data, std::size_t size) : FData(data), FSize(size) {}

    std::size_t Size() const { return FSize; }
    const unsigned char* Data() const { return FData; }
    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= FSize && count <= FSize - offset;
    }

    std::uint8_t U8(std::size_t offset) const { return Has(offset, 1) ? FData[offset] : 0; }
    std::uint16_t U16(std::size_t offset) const {
        if (!Has(offset, 2)) return 0;
        return static_cast<std::uint16_t>(FData[offset] | (FData[offset + 1] << 8));
    }
    std::int16_t I16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
    std::uint32_t U32(std::size_t offset) const {
        if (!Has(offset, 4)) return 0;
        return static_cast<std::uint32_t>(FData[offset]) |
               (static_cast<std::uint32_t>(FData[offset + 1]) << 8) |
               (static_cast<std::uint32_t>(FData[offset + 2]) << 16) |
               (static_cast<std::uint32_t>(FData[offset + 3]) << 24);
    }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

  private:
    const unsigned char* FData;
    std::size_t FSize;
};

// Writes `v` into the four bytes at `out`, the low byte first.
inline void PutU32(char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
