/*
 * Gathers the distinct colours of an opaque picture and turns them into a sorted palette that maps
 * a pixel to its index. A TColourSet is filled from rows or merged from other sets, and the adding
 * stops at the first colour past the limit. Of then sorts the set and hashes each colour to its
 * position, which Index reads back through the same SlotOf probe.
 */
#include "ColourTable.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000U;

} // namespace

std::size_t TColourTable::SlotOf(const TKeys& keys, std::uint32_t key) {
    // The top 10 bits of the product give a slot from 0 to 1023. The probe ends only because free
    // slots remain.
    std::size_t slot = (key * 0x9E3779B1U) >> 22;
    while (keys[slot] != 0 && keys[slot] != key)
        slot = (slot + 1) & (kSlots - 1);
    return slot;
}

bool TColourTable::TColourSet::Add(std::uint32_t colour) {
    const std::uint32_t key = colour | kOpaque;
    const std::size_t slot = SlotOf(FKeys, key);
    if (FKeys[slot] == key) return true;
    FKeys[slot] = key;
    FColours.push_back(key);
    return FColours.size() <= kMaxColours;
}

bool TColourTable::TColourSet::AddRows(const QImage& image, int first, int last) {
    const int width = image.width();
    // No key is 0, since each has alpha 0xFF, so the first pixel is always added.
    std::uint32_t previous = 0;
    for (int y = first; y < last; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t key = pixels[x] | kOpaque;
            if (key == previous) continue;
            previous = key;
            if (!Add(key)) return false;
        }
    }
    return true;
}

bool TColourTable::TColourSet::AddAll(const TColourSet& other) {
    for (const std::uint32_t key : other.Colours())
        if (!Add(key)) return false;
    return true;
}

TColourTable TColourTable::Of(const TColourSet& set) {
    TColourTable table;
    table.FColours.assign(set.Colours().begin(), set.Colours().end());
    table.FColours.resize(std::min(table.FColours.size(), kMaxColours));
    std::sort(table.FColours.begin(), table.FColours.end());
    for (std::size_t i = 0; i < table.FColours.size(); ++i) {
        const std::size_t slot = SlotOf(table.FKeys, table.FColours[i]);
        table.FKeys[slot] = table.FColours[i];
        // At most 256 colours are left, so i fits a byte.
        table.FIndices[slot] = static_cast<std::uint8_t>(i);
    }
    return table;
}

std::uint8_t TColourTable::Index(QRgb colour) const {
    const std::size_t slot = SlotOf(FKeys, colour | kOpaque);
    return FKeys[slot] != 0 ? FIndices[slot] : 0;
}
