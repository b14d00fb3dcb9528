// One record of an enhanced metafile: its type, size and fields (offsets from the record's
// start), read with bounds checks. A field beyond the record raises the damaged-metafile error.
#pragma once

#include "LittleEndian.h"
#include "MetafileBase.h"

#include <QPoint>
#include <bit>
#include <cstdint>

namespace Readers {

class TEmfRecord {
  public:
    // `offset` and `size` (at least 8) lie within `bytes`.
    TEmfRecord(const TLittleEndian& bytes, std::size_t offset, std::size_t size)
        : FBytes(bytes.Data() + offset, size) {}

    std::uint32_t Type() const { return FBytes.U32(0); }
    std::size_t Size() const { return FBytes.Size(); }
    const TLittleEndian& Bytes() const { return FBytes; }

    void Need(std::size_t offset, std::uint64_t count) const {
        if (offset > FBytes.Size() || count > FBytes.Size() - offset) RaiseBadMetafile();
    }
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        return FBytes.U32(at);
    }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    std::int16_t I16(std::size_t at) const {
        Need(at, 2);
        return FBytes.I16(at);
    }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(I16(at)); }
    float F32(std::size_t at) const { return std::bit_cast<float>(U32(at)); }
    QPointF Point(std::size_t at) const { return {double(I32(at)), double(I32(at + 4))}; }
    QPointF Point16(std::size_t at) const { return {double(I16(at)), double(I16(at + 2))}; }
    // left, top, right, bottom
    QRectF Rect(std::size_t at) const { return QRectF(Point(at), Point(at + 8)); }

  private:
    TLittleEndian FBytes;
};

} // namespace Readers
