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
    class TColourSet;
    static constexpr std::size_t kSlots = 1024; // a power of two, 4 x kMaxColours
    // Open addressing; key 0 marks a free slot (stored keys have alpha 0xFF).
    using TKeys = std::array<std::uint32_t, kSlots>;
    // The slot that holds `key`, or the free slot where it goes.
    static std::size_t SlotOf(const TKeys& keys, std::uint32_t key);

    std::vector<QRgb> FColours;
    TKeys FKeys{};
    std::array<std::uint8_t, kSlots> FIndices{};
};
