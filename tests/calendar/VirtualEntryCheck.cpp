// Telling a replaced virtual function from the class's own by the vtable, as the calendar does
// for its leap rule. Plain C++ without Qt or GoogleTest, so that scripts/check-aarch64.sh can
// cross-compile it and run it under qemu. Exits non-zero on the first failure.
#include "VirtualEntry.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

using VirtualEntry::Decode;
using VirtualEntry::TLayout;

// The two encodings of the same pointer to the fourth slot (byte offset 24 on 64 bit).
static_assert(Decode(25, 0, TLayout::ItaniumGeneric)->Offset == 24);
static_assert(Decode(25, 0, TLayout::ItaniumGeneric)->Adjustment == 0);
static_assert(Decode(24, 1, TLayout::ItaniumArm)->Offset == 24);
static_assert(Decode(24, 1, TLayout::ItaniumArm)->Adjustment == 0);
static_assert(Decode(8, 17, TLayout::ItaniumArm)->Adjustment == 8);
// Pointers to non-virtual functions: an even code address, or (ARM) an even adjustment.
static_assert(!Decode(0x401000, 0, TLayout::ItaniumGeneric));
static_assert(!Decode(0x401001, 0, TLayout::ItaniumArm));
static_assert(!Decode(25, 0, TLayout::Unknown));

// A base with virtual functions before the one looked at, as in the calendar.
class TBase {
  public:
    TBase() { FOwnRule = VirtualEntry::Entry(*this, &TBase::IsLeap); }
    virtual ~TBase() = default;
    virtual int First() { return 1; }
    virtual int Second() { return 2; }
    virtual bool IsLeap(std::int32_t year) { return year % 4 == 0; }
    virtual int After(std::int32_t) { return 0; }
    bool OwnRule() const { return VirtualEntry::Entry(*this, &TBase::IsLeap) == FOwnRule; }

  private:
    const void* FOwnRule = nullptr;
};

// Replaces other slots only.
class TOthers : public TBase {
  public:
    int First() override { return 10; }
    int After(std::int32_t) override { return 1; }
};

class TNoLeap : public TBase {
  public:
    bool IsLeap(std::int32_t) override { return false; }
};

// Replaces the rule two levels down.
class TNoLeapAgain : public TNoLeap {
  public:
    int Second() override { return 20; }
};

// A second base in front, so the calendar's part starts at an offset and has its own vtable.
class TOther {
  public:
    virtual ~TOther() = default;
    virtual void Unrelated() {}
    long FPadding = 0;
};

class TBehind : public TOther, public TBase {
  public:
    bool IsLeap(std::int32_t year) override { return year % 100 == 0; }
};

int failures = 0;

void Expect(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

} // namespace

int main() {
    if constexpr (VirtualEntry::kNativeLayout == TLayout::Unknown) {
        std::puts("virtual entries cannot be read on this architecture; nothing to check");
        return 0;
    }
    const auto base = std::make_unique<TBase>();
    const auto others = std::make_unique<TOthers>();
    const auto noLeap = std::make_unique<TNoLeap>();
    const auto again = std::make_unique<TNoLeapAgain>();
    const auto behind = std::make_unique<TBehind>();
    const TBase& behindBase = *behind;

    Expect(VirtualEntry::Entry(*base, &TBase::IsLeap) != nullptr, "the base's entry is read");
    Expect(base->OwnRule(), "the base keeps its own rule");
    Expect(others->OwnRule(), "replacing other slots keeps the rule");
    Expect(!noLeap->OwnRule(), "a replaced rule is seen");
    Expect(!again->OwnRule(), "a rule replaced further up is seen");
    Expect(!behindBase.OwnRule(), "a rule replaced in a base at an offset is seen");
    Expect(VirtualEntry::Entry(*noLeap, &TBase::IsLeap) ==
               VirtualEntry::Entry(*again, &TBase::IsLeap),
           "one replacement, one entry");
    Expect(VirtualEntry::Entry(*base, &TBase::IsLeap) != VirtualEntry::Entry(*base, &TBase::After),
           "neighbouring slots differ");
    if (failures == 0) std::puts("virtual entries: all checks passed");
    return failures == 0 ? 0 : 1;
}
