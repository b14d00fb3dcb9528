// The colours of an opaque picture, when it has few enough for a PNG palette.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <vector>

class TColourTable {
    static constexpr std::size_t kSlots = 1024; // a power of two, 4 x kMaxColours
    // Open addressing; key 0 marks a free slot (stored keys have alpha 0xFF).
    using TKeys = std::array<std::uint32_t, kSlots>;

  public:
    static constexpr std::size_t kMaxColours = 256;

    // The distinct colours seen so far, at most kMaxColours + 1 of them.
    class TColourSet {
      public:
        // False once the set is full beyond the palette's size.
        bool Add(std::uint32_t colour);
        // Adds the colours of rows `first` .. `last` - 1 of an RGB32 image (alpha ignored);
        // false, and stopping there, once there are too many.
        bool AddRows(const QImage& image, int first, int last);
        bool AddAll(const TColourSet& other);
        const std::vector<std::uint32_t>& Colours() const { return FColours; }

      private:
        TKeys FKeys{};
        std::vector<std::uint32_t> FColours;
    };

    // The table of the colours of `set`, ascending (the first kMaxColours of them).
    static TColourTable Of(const TColourSet& set);

    const std::vector<QRgb>& Colours() const { return FColours; }
    // The index of a colour of the table (alpha ignored); 0 for any other.
    std::uint8_t Index(QRgb colour) const;

  private:
    // The slot that holds `key`, or the free slot where it goes.
    static std::size_t SlotOf(const TKeys& keys, std::uint32_t key);

    std::vector<QRgb> FColours;
    TKeys FKeys{};
    std::array<std::uint8_t, kSlots> FIndices{};
};
