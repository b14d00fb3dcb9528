// The block structure of a raw deflate stream (RFC 1951), read without inflating the data.
#pragma once

#include <cstddef>
#include <cstdint>

struct TDeflateBlocks {
    std::size_t FinalBlockBit = 0; // where the final block's header begins, in bits
    std::size_t EndBit = 0;        // just after the final block's end code
};

// Walks the blocks of the deflate stream in `data`: decodes every code to find the block
// ends, but copies nothing. Raises Exception when the data is not one whole stream (malformed,
// cut short, or followed by more than the padding of its last byte).
TDeflateBlocks WalkDeflateBlocks(const std::uint8_t* data, std::size_t size);
