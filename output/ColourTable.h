// The colours of an opaque picture, when it has few enough for a PNG palette.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TColourTable {
  public:
    static constexpr std::size_t kMaxColours = 256;

    // The distinct colours of an RGB32 image, ascending, or nothing when there are more than
    // kMaxColours. Scans in strips on several cores and stops early once there are too many.
    static std::optional<TColourTable> Of(const QImage& image);

    const std::vector<QRgb>& Colours() const { return FColours; }
    // The index of a colour of the table (alpha ignored); 0 for any other.
    std::uint8_t Index(QRgb colour) const;

  private:
    static constexpr std::size_t kSlots = 1024; // a power of two, 4 x kMaxColours
    static std::size_t Slot(std::uint32_t key) { return (key * 0x9E3779B1U) >> 22; }

    std::vector<QRgb> FColours;
    // Open addressing; key 0 marks a free slot (stored keys have alpha 0xFF).
    std::array<std::uint32_t, kSlots> FKeys{};
    std::array<std::uint8_t, kSlots> FIndices{};
};
