// The object table of a metafile's playback: the places that create records fill and select
// and delete records name. A Windows metafile's create record takes the lowest free place,
// found in a two-level bitmap of the places in use without scanning the table; an enhanced
// metafile names the place itself.
#pragma once

#include "GdiObjects.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Readers {

class TGdiObjectTable {
  public:
    // At most 65536 places.
    explicit TGdiObjectTable(std::size_t places);

    std::size_t Places() const { return FSlots.size(); }
    // Into the lowest free place; answers false when every place is taken.
    bool Add(TGdiObject object);
    // Into place `index` (replacing what is there); answers false past the table.
    bool Put(std::size_t index, TGdiObject object);
    // The object at `index`, or nothing.
    const TGdiObject* At(std::size_t index) const;
    void Remove(std::size_t index);

  private:
    void MarkUsed(std::size_t index, bool used);
    std::vector<std::optional<TGdiObject>> FSlots;
    std::vector<std::uint64_t> FUsed; // a bit for each place
    std::vector<std::uint64_t> FFull; // a bit for each word of FUsed whose places are all taken
};

} // namespace Readers
