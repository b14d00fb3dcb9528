// One record of a Windows metafile: its function and its parameters, read with bounds checks.
// Asking for a parameter beyond the record's declared size raises the damaged-metafile error.
#pragma once

#include "LittleEndian.h"

#include <QByteArray>
#include <QPoint>
#include <cstdint>

namespace Readers {

class TWmfRecord {
  public:
    // `offset` and `size` (in bytes, at least 6) lie within `bytes`.
    TWmfRecord(const TLittleEndian& bytes, std::size_t offset, std::size_t size)
        : FParams(bytes.Data() + offset + 6, size - 6), FFunction(bytes.U16(offset + 4)) {}

    std::uint16_t Function() const { return FFunction; }
    std::size_t Words() const { return FParams.Size() / 2; }
    bool HasWords(std::size_t count) const { return count <= Words(); }

    std::int16_t Word(std::size_t index) const;
    std::uint16_t UnsignedWord(std::size_t index) const {
        return static_cast<std::uint16_t>(Word(index));
    }
    // A point as most records keep one: y at word `index`, x after it.
    QPoint PointYX(std::size_t index) const { return {Word(index + 1), Word(index)}; }
    // Two words, the low one first.
    std::uint32_t DoubleWord(std::size_t index) const;
    // `count` bytes from the start of word `index`.
    QByteArray Bytes(std::size_t index, std::size_t count) const;
    // The parameters from word `index` to the end.
    TLittleEndian Tail(std::size_t index) const;

  private:
    void Need(std::size_t byteOffset, std::size_t count) const;
    TLittleEndian FParams;
    std::uint16_t FFunction;
};

} // namespace Readers
