// Which function an object's virtual slot holds, read from a pointer to the virtual member and
// the object's vtable. Lets a class tell whether a descendant replaced one of its virtual
// functions. Needs no Qt, so it is tested alone, also on other architectures.
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>

namespace VirtualEntry {

// How a pointer to a member function encodes a virtual function. In the Itanium C++ ABI such a
// pointer is two words {ptr, adj}. Generic (x86 and most others): ptr is 1 + the byte offset of
// the slot in the vtable (odd, as functions are at least 2-byte aligned) and adj the this
// adjustment. ARM (32 and 64 bit), where code addresses may be odd: ptr is the byte offset
// itself and adj is twice the this adjustment, plus 1 for a virtual function.
enum class TLayout { ItaniumGeneric, ItaniumArm, Unknown };

#if defined(__x86_64__) || defined(__i386__)
inline constexpr TLayout kNativeLayout = TLayout::ItaniumGeneric;
#elif (defined(__aarch64__) || defined(__arm__)) && defined(__GNUC__) && !defined(_WIN32)
inline constexpr TLayout kNativeLayout = TLayout::ItaniumArm;
#else
inline constexpr TLayout kNativeLayout = TLayout::Unknown;
#endif

// Where a pointer to a virtual member leads: the this adjustment and the slot's byte offset.
struct TSlot {
    std::ptrdiff_t Adjustment = 0;
    std::ptrdiff_t Offset = 0;
};

// Decodes the two words of a pointer to a member function; nothing when it denotes no virtual
// function or the layout is unknown.
constexpr std::optional<TSlot> Decode(std::ptrdiff_t ptr, std::ptrdiff_t adj, TLayout layout) {
    switch (layout) {
    case TLayout::ItaniumGeneric:
        if ((ptr & 1) == 0) return std::nullopt;
        return TSlot{adj, ptr - 1};
    case TLayout::ItaniumArm:
        if ((adj & 1) == 0) return std::nullopt;
        return TSlot{adj >> 1, ptr};
    case TLayout::Unknown:
        break;
    }
    return std::nullopt;
}

// The function that `object`'s vtable holds in the slot of `method`, or null when that cannot be
// told on this architecture or `method` is not virtual. Two objects whose entries differ run
// different functions in that slot.
template <typename Class, typename Method>
const void* Entry(const std::type_identity_t<Class>& object, Method Class::*method) {
    if constexpr (kNativeLayout == TLayout::Unknown) {
        return nullptr;
    } else {
        struct TWords {
            std::ptrdiff_t Ptr;
            std::ptrdiff_t Adj;
        };
        static_assert(sizeof method == sizeof(TWords),
                      "the Itanium ABI makes a pointer to a member function two words");
        TWords words{};
        std::memcpy(&words, &method, sizeof words);
        const std::optional<TSlot> slot = Decode(words.Ptr, words.Adj, kNativeLayout);
        constexpr auto kWord = static_cast<std::ptrdiff_t>(sizeof(void*));
        if (!slot || slot->Offset < 0 || slot->Offset % kWord != 0) return nullptr;
        const auto* base = reinterpret_cast<const unsigned char*>(&object) + slot->Adjustment;
        const void* const* vtable = nullptr;
        std::memcpy(&vtable, base, sizeof vtable);
        const void* entry = nullptr;
        std::memcpy(&entry, vtable + slot->Offset / kWord, sizeof entry);
        return entry;
    }
}

} // namespace VirtualEntry
