// One zlib stream (RFC 1950) compressed strip by strip on several cores.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <functional>

// Writes `count` records from record `first` on into `out`, back to back.
using TRecordWriter = std::function<void(std::size_t first, std::size_t count, std::uint8_t* out)>;

// Compresses `count` records of `recordSize` bytes each, which `write` produces strip by
// strip (possibly on several threads at once, each strip once; a strip of at most a few
// megabytes unless one record is larger, freed once it is compressed), into one zlib stream. Each
// strip is compressed on its own; all but the last are turned into non-final deflate blocks
// ending on a byte boundary, so that the strips join into one stream any inflater reads. The
// Adler-32 check covers all the data. Compression is libdeflate's fastest: a few per cent
// larger than zlib's default, several times quicker.
QByteArray CompressZlib(std::size_t count, std::size_t recordSize, const TRecordWriter& write);

// The raw deflate stream `data` (compressed whole, its last block final) made non-final: the
// last block's final bit is cleared and an empty stored block brings the stream to a byte
// boundary, so that another deflate stream can follow it. Raises Exception when `data` is not
// one whole deflate stream.
void MakeNonFinal(QByteArray& data);
