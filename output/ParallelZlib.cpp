#include "ParallelZlib.h"

#include "DeflateBlocks.h"
#include "Parallel.h"

#include "Exceptions.h"

#include <algorithm>
#include <libdeflate.h>
#include <memory>
#include <vector>
#include <zlib.h>

namespace {

// libdeflate's fastest level, which the stream's header declares.
constexpr int kCompressionLevel = 1;

// Below this much data per strip the threads cost more than they save.
constexpr std::size_t kMinStripBytes = std::size_t{512} << 10;
// Above it a picture is cut into more strips than there are cores: each core compresses one
// strip after another, so only a strip per core of uncompressed rows is held at a time.
constexpr std::size_t kMaxStripBytes = std::size_t{8} << 20;

struct TCompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

struct TStrip {
    QByteArray Deflated;
    std::uint32_t Adler = 1;
    std::size_t Length = 0;
};

TStrip CompressStrip(std::size_t first, std::size_t count, std::size_t recordSize,
                     const TRecordWriter& write, bool final) {
    TStrip strip;
    strip.Length = count * recordSize;
    // Left uninitialised: `write` fills every byte.
    const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[strip.Length]);
    write(first, count, data.get());
    strip.Adler = static_cast<std::uint32_t>(libdeflate_adler32(1, data.get(), strip.Length));

    const std::unique_ptr<libdeflate_compressor, TCompressorDeleter> compressor(
        libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor) throw std::bad_alloc();
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor.get(), strip.Length);
    strip.Deflated.resize(static_cast<qsizetype>(bound));
    const std::size_t size = libdeflate_deflate_compress(compressor.get(), data.get(), strip.Length,
                                                         strip.Deflated.data(), bound);
    if (size == 0) throw Exception("deflate: the compressed data does not fit");
    strip.Deflated.resize(static_cast<qsizetype>(size));
    if (!final) MakeNonFinal(strip.Deflated);
    return strip;
}

} // namespace

void MakeNonFinal(QByteArray& data) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(data.data());
    const TDeflateBlocks blocks = WalkDeflateBlocks(bytes, static_cast<std::size_t>(data.size()));
    bytes[blocks.FinalBlockBit / 8] &=
        static_cast<std::uint8_t>(~(1U << (blocks.FinalBlockBit % 8)));
    // The empty stored block: 3 header bits (not final, type 0), padding to the byte
    // boundary, then LEN 0 and NLEN 0xFFFF. The header fits into the last byte's unused bits
    // (cleared here) when there are at least 3 of them.
    const auto unusedBits =
        static_cast<int>(static_cast<std::size_t>(data.size()) * 8 - blocks.EndBit);
    bytes[data.size() - 1] &= static_cast<std::uint8_t>(0xFFU >> unusedBits);
    if (unusedBits < 3) data.append('\0');
    data.append("\x00\x00\xFF\xFF", 4);
}

QByteArray CompressZlib(std::size_t count, std::size_t recordSize, const TRecordWriter& write) {
    const std::size_t total = count * recordSize;
    const std::size_t workers =
        std::clamp<std::size_t>(total / kMinStripBytes, 1, std::min(WorkerCount(), count));
    const std::size_t strips =
        std::clamp<std::size_t>((total + kMaxStripBytes - 1) / kMaxStripBytes, workers, count);
    std::vector<TStrip> parts(strips);
    ParallelFor(workers, [&](std::size_t worker) {
        for (std::size_t i = worker; i < strips; i += workers) {
            const std::size_t first = count * i / strips;
            const std::size_t last = count * (i + 1) / strips;
            parts[i] = CompressStrip(first, last - first, recordSize, write, i + 1 == strips);
        }
    });

    qsizetype size = 6;
    for (const TStrip& part : parts)
        size += part.Deflated.size();
    QByteArray stream;
    stream.reserve(size);
    // CMF: deflate with a 32 KiB window; FLG: fastest compression, check bits.
    stream.append("\x78\x01", 2);
    uLong adler = 1;
    for (const TStrip& part : parts) {
        stream.append(part.Deflated);
        adler = adler32_combine(adler, part.Adler, static_cast<z_off_t>(part.Length));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.append(static_cast<char>((adler >> shift) & 0xFF));
    return stream;
}
