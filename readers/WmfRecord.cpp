/*
 * Turns word indexes into byte offsets and checks them against the parameter bytes left after the
 * six-byte record head. Each reader calls Need first, so a record too short for what is asked ends
 * in RaiseBadMetafile before its data is touched.
 */
#include "WmfRecord.h"

#include "MetafileBase.h"

namespace Readers {

void TWmfRecord::Need(std::size_t byteOffset, std::size_t count) const {
    if (!FParams.Has(byteOffset, count)) RaiseBadMetafile();
}

std::int16_t TWmfRecord::Word(std::size_t index) const {
    Need(2 * index, 2);
    return FParams.I16(2 * index);
}

std::uint32_t TWmfRecord::DoubleWord(std::size_t index) const {
    Need(2 * index, 4);
    return FParams.U32(2 * index);
}

QByteArray TWmfRecord::Bytes(std::size_t index, std::size_t count) const {
    Need(2 * index, count);
    return {reinterpret_cast<const char*>(FParams.Data() + 2 * index),
            static_cast<qsizetype>(count)};
}

TLittleEndian TWmfRecord::Tail(std::size_t index) const {
    Need(2 * index, 0);
    return {FParams.Data() + 2 * index, FParams.Size() - 2 * index};
}

} // namespace Readers
