/*
 * Keeps objects in slots of a fixed number beside two levels of bits, so that the lowest free
 * place is found by reading a few words. Put and Remove change a slot and then its bits through
 * MarkUsed; Add picks a place and fills it through Put. Slots and bits must change together, or
 * Add would overwrite a live object.
 */
#include "GdiObjectTable.h"

#include <algorithm>
#include <bit>

namespace Readers {

namespace {

constexpr std::size_t kMaxPlaces = 65536;
constexpr std::uint64_t kAll = ~std::uint64_t{0};

} // namespace

TGdiObjectTable::TGdiObjectTable(std::size_t places)
    : FSlots(std::min(places, kMaxPlaces)), FUsed((FSlots.size() + 63) / 64),
      FFull((FUsed.size() + 63) / 64) {
    // Places past the end count as taken.
    if (const std::size_t tail = FSlots.size() % 64; tail != 0) FUsed.back() = kAll << tail;
    for (std::size_t w = 0; w < FUsed.size(); ++w)
        if (FUsed[w] == kAll) FFull[w / 64] |= std::uint64_t{1} << (w % 64);
}

void TGdiObjectTable::MarkUsed(std::size_t index, bool used) {
    const std::size_t word = index / 64;
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    FUsed[word] = used ? FUsed[word] | bit : FUsed[word] & ~bit;
    const std::uint64_t fullBit = std::uint64_t{1} << (word % 64);
    FFull[word / 64] =
        FUsed[word] == kAll ? FFull[word / 64] | fullBit : FFull[word / 64] & ~fullBit;
}

bool TGdiObjectTable::Add(TGdiObject object) {
    for (std::size_t top = 0; top < FFull.size(); ++top) {
        if (FFull[top] == kAll) continue;
        // The count of trailing ones is the position of the lowest zero: 0b1011 gives 2.
        const std::size_t word = top * 64 + static_cast<std::size_t>(std::countr_one(FFull[top]));
        // With 100 places FUsed has two words; once both are full, the lowest zero of FFull[0] is
        // bit 2, past the last word.
        if (word >= FUsed.size()) return false;
        const std::size_t index =
            word * 64 + static_cast<std::size_t>(std::countr_one(FUsed[word]));
        return Put(index, std::move(object));
    }
    return false;
}

bool TGdiObjectTable::Put(std::size_t index, TGdiObject object) {
    if (index >= FSlots.size()) return false;
    FSlots[index] = std::move(object);
    MarkUsed(index, true);
    return true;
}

const TGdiObject* TGdiObjectTable::At(std::size_t index) const {
    if (index >= FSlots.size() || !FSlots[index]) return nullptr;
    return &*FSlots[index];
}

void TGdiObjectTable::Remove(std::size_t index) {
    if (index >= FSlots.size()) return;
    FSlots[index].reset();
    MarkUsed(index, false);
}

} // namespace Readers
