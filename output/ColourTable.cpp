/*
 * Collects the distinct colours of a picture and maps each to its palette index. Strips of rows
 * fill hash sets of their own, so the threads share only a stop flag; the sets are then merged,
 * sorted and entered in the final table. Sets and table use the same probing, and Index repeats it
 * for each lookup.
 */
#include "ColourTable.h"

#include "Parallel.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000U;

} // namespace

std::size_t TColourTable::SlotOf(const TKeys& keys, std::uint32_t key) {
    // The product wraps at 32 bits and its top ten bits pick one of the 1024 slots. The probe ends
    // because at most 257 keys are ever stored.
    std::size_t slot = (key * 0x9E3779B1U) >> 22;
    while (keys[slot] != 0 && keys[slot] != key)
        slot = (slot + 1) & (kSlots - 1);
    return slot;
}

// A set of at most kMaxColours + 1 colours.
class TColourTable::TColourSet {
  public:
    // False once the set is full beyond the palette's size.
    bool Add(std::uint32_t key) {
        const std::size_t slot = SlotOf(FKeys, key);
        if (FKeys[slot] == key) return true;
        FKeys[slot] = key;
        FColours.push_back(key);
        // The 257th colour is still stored, and only then is the set reported as too full.
        return FColours.size() <= kMaxColours;
    }
    const std::vector<std::uint32_t>& Colours() const { return FColours; }

  private:
    TKeys FKeys{};
    std::vector<std::uint32_t> FColours;
};

std::optional<TColourTable> TColourTable::Of(const QImage& image) {
    const int height = image.height();
    const int width = image.width();
    // One strip per 256 Ki pixels, but no more than workers or rows: 1024 x 1024 pixels make 4
    // strips given 4 workers.
    const std::size_t strips = std::clamp<std::size_t>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) /
            (std::size_t{256} << 10),
        1, std::min<std::size_t>(WorkerCount(), static_cast<std::size_t>(height)));
    std::vector<TColourSet> sets(strips);
    std::atomic<bool> tooMany{false};
    ParallelFor(strips, [&](std::size_t strip) {
        const int first = static_cast<int>(static_cast<std::size_t>(height) * strip / strips);
        const int last = static_cast<int>(static_cast<std::size_t>(height) * (strip + 1) / strips);
        TColourSet& set = sets[strip];
        // No key is 0, as alpha is set, so the first pixel is never skipped.
        std::uint32_t previous = 0;
        for (int y = first; y < last; ++y) {
            if (tooMany.load(std::memory_order_relaxed)) return;
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const std::uint32_t key = pixels[x] | kOpaque;
                if (key == previous) continue;
                previous = key;
                if (!set.Add(key)) {
                    tooMany = true;
                    return;
                }
            }
        }
    });
    if (tooMany) return std::nullopt;

    // Strips that each keep within the limit can still exceed it together.
    TColourSet all;
    for (const TColourSet& set : sets)
        for (const std::uint32_t key : set.Colours())
            if (!all.Add(key)) return std::nullopt;

    TColourTable table;
    table.FColours.assign(all.Colours().begin(), all.Colours().end());
    // Sorting makes the indices independent of how the rows were cut into strips.
    std::sort(table.FColours.begin(), table.FColours.end());
    for (std::size_t i = 0; i < table.FColours.size(); ++i) {
        const std::size_t slot = SlotOf(table.FKeys, table.FColours[i]);
        table.FKeys[slot] = table.FColours[i];
        table.FIndices[slot] = static_cast<std::uint8_t>(i);
    }
    return table;
}

std::uint8_t TColourTable::Index(QRgb colour) const {
    const std::size_t slot = SlotOf(FKeys, colour | kOpaque);
    return FKeys[slot] != 0 ? FIndices[slot] : 0;
}
