// Raw deflate data (RFC 1951) compressed in pieces that join without being decoded again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <zlib.h>

// Each piece is compressed on its own (its matches reach nothing before it) and ends in a
// non-final block on a byte boundary (zlib's sync flush), so pieces written one after another,
// from any thread and in any grouping, followed by kFinalDeflateBlock, make one deflate stream.
class TPieceDeflater {
  public:
    // zlib's fastest level, or `level` (0 to 9) for pieces made once and written often; zlib's
    // `strategy` (Z_DEFAULT_STRATEGY, Z_RLE ...).
    static constexpr int kFastest = 1;
    explicit TPieceDeflater(int level = kFastest, int strategy = Z_DEFAULT_STRATEGY);
    TPieceDeflater(const TPieceDeflater&) = delete;
    TPieceDeflater& operator=(const TPieceDeflater&) = delete;
    ~TPieceDeflater();

    // Appends the piece of `size` bytes at `data`, compressed, to `out`.
    void Compress(const std::uint8_t* data, std::size_t size, std::string& out);

  private:
    z_stream FStream{};
};

// An empty final block (fixed codes), which ends a stream of pieces.
inline constexpr std::string_view kFinalDeflateBlock("\x03\x00", 2);
