#include "PieceDeflater.h"

#include "Exceptions.h"

#include <algorithm>
#include <new>

namespace {

// A raw stream with a 32 KiB window; zlib's default memory level.
constexpr int kWindowBits = -15;
constexpr int kMemoryLevel = 8;
// What a sync flush adds beyond deflateBound's figure: the rest of a byte and an empty stored
// block, with room to spare.
constexpr std::size_t kFlushBytes = 16;

} // namespace

TPieceDeflater::TPieceDeflater(int level, int strategy) {
    if (deflateInit2(&FStream, level, Z_DEFLATED, kWindowBits, kMemoryLevel, strategy) != Z_OK)
        throw std::bad_alloc();
}

TPieceDeflater::~TPieceDeflater() { deflateEnd(&FStream); }

void TPieceDeflater::Compress(const std::uint8_t* data, std::size_t size, std::string& out) {
    if (deflateReset(&FStream) != Z_OK) throw Exception("deflate: the compressor cannot start");
    // zlib counts in 32-bit units: a larger piece goes in in parts.
    constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;
    FStream.next_in = const_cast<Bytef*>(data);
    std::size_t remaining = size;
    for (;;) {
        const std::size_t part = std::min(remaining, kMostAtOnce);
        FStream.avail_in = static_cast<uInt>(part);
        remaining -= part;
        const int flush = remaining == 0 ? Z_SYNC_FLUSH : Z_NO_FLUSH;
        // Called again with more room for as long as the room was used up.
        do {
            const std::size_t at = out.size();
            const std::size_t room = deflateBound(&FStream, static_cast<uLong>(part)) + kFlushBytes;
            out.resize(at + room);
            FStream.next_out = reinterpret_cast<Bytef*>(out.data() + at);
            FStream.avail_out = static_cast<uInt>(room);
            if (deflate(&FStream, flush) == Z_STREAM_ERROR)
                throw Exception("deflate: the compressor failed");
            out.resize(at + room - FStream.avail_out);
        } while (FStream.avail_out == 0);
        if (remaining == 0) return;
    }
}
