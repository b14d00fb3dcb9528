/*
 * Finds where the last block of a deflate stream begins and ends by decoding its codes without
 * producing output. WalkDeflateBlocks reads each block's header, steps over stored bytes or builds
 * the two Huffman codes, and lets SkipCodes read up to the end code. All steps share one bit
 * reader, so each must consume exactly its own bits or everything after it is misread. Bad data
 * and reads past the end raise through Malformed.
 */
#include "DeflateBlocks.h"

#include "Exceptions.h"

#include <array>

namespace {

constexpr int kMaxBits = 15;
constexpr int kLiteralLengthCodes = 288;
constexpr int kDistanceCodes = 30;

[[noreturn]] void Malformed() { throw Exception("deflate: not one whole stream"); }

class TBitReader {
  public:
    TBitReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    // n bits, the first in the lowest place.
    unsigned Bits(int n) {
        unsigned value = 0;
        for (int i = 0; i < n; ++i) {
            const std::size_t byte = FPosition >> 3;
            if (byte >= FSize) Malformed();
            value |= ((FData[byte] >> (FPosition & 7)) & 1U) << i;
            ++FPosition;
        }
        return value;
    }
    // Rounds up to the next multiple of 8 and stays put on a byte boundary: 11 becomes 16, 16
    // stays 16.
    void SkipToByte() { FPosition = (FPosition + 7) & ~std::size_t{7}; }
    // Expects to stand on a byte boundary, as it does after the 32 bits of a stored block's two
    // length fields.
    void SkipBytes(std::size_t count) {
        if ((FPosition >> 3) + count > FSize) Malformed();
        FPosition += count * 8;
    }
    std::size_t Position() const { return FPosition; }

  private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPosition = 0;
};

// A canonical Huffman code: how many codes of each length, and the symbols in code order.
class THuffman {
  public:
    // Raises for an over-subscribed set of lengths; an incomplete one is accepted (a code
    // that is never used then fails in Decode).
    void Build(const std::uint8_t* lengths, int count) {
        FCount.fill(0);
        for (int s = 0; s < count; ++s)
            ++FCount[lengths[s]];
        // `left` counts the codes still free at each length. Two codes of length 1 use up both, so
        // one more of any length takes it below 0.
        int left = 1;
        for (int len = 1; len <= kMaxBits; ++len) {
            left = (left << 1) - FCount[len];
            if (left < 0) Malformed();
        }
        // Where each length's symbols start in FSymbols; within a length they stay in ascending
        // order, as a canonical code requires.
        std::array<int, kMaxBits + 1> offsets{};
        for (int len = 1; len < kMaxBits; ++len)
            offsets[len + 1] = offsets[len] + FCount[len];
        for (int s = 0; s < count; ++s)
            if (lengths[s] != 0) FSymbols[offsets[lengths[s]]++] = static_cast<std::uint16_t>(s);
    }

    int Decode(TBitReader& in) const {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>(in.Bits(1));
            const int count = FCount[len];
            // `first` is the lowest code of this length and `index` its place in FSymbols. With
            // lengths 1, 2, 2 for symbols 0, 1, 2, the bits 11 miss at length 1; at length 2 code
            // is 3, first 2 and index 1, which gives FSymbols[2], symbol 2.
            if (code - count < first) return FSymbols[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        Malformed();
    }

  private:
    std::array<int, kMaxBits + 1> FCount{};
    std::array<std::uint16_t, kLiteralLengthCodes> FSymbols{};
};

constexpr std::array<std::uint8_t, 29> kLengthExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint8_t, kDistanceCodes> kDistanceExtraBits{
    0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Reads the codes of one block up to its end code.
void SkipCodes(TBitReader& in, const THuffman& literals, const THuffman& distances) {
    for (;;) {
        const int symbol = literals.Decode(in);
        if (symbol < 256) continue;
        if (symbol == 256) return;
        const int length = symbol - 257;
        // The fixed code also has codes for 286 and 287, which stand for no length.
        if (length >= static_cast<int>(kLengthExtraBits.size())) Malformed();
        // The extra bits' value does not matter here, but they must be read to reach the next
        // code.
        in.Bits(kLengthExtraBits[static_cast<std::size_t>(length)]);
        const int distance = distances.Decode(in);
        if (distance >= kDistanceCodes) Malformed();
        in.Bits(kDistanceExtraBits[static_cast<std::size_t>(distance)]);
    }
}

void FixedCodes(THuffman& literals, THuffman& distances) {
    std::array<std::uint8_t, kLiteralLengthCodes> lengths{};
    for (int s = 0; s < kLiteralLengthCodes; ++s)
        lengths[static_cast<std::size_t>(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    literals.Build(lengths.data(), kLiteralLengthCodes);
    // Thirty codes of 5 bits leave two of the 32 patterns unused; Decode finds no symbol for those
    // and raises.
    lengths.fill(5);
    distances.Build(lengths.data(), kDistanceCodes);
}

void DynamicCodes(TBitReader& in, THuffman& literals, THuffman& distances) {
    const int literalCount = static_cast<int>(in.Bits(5)) + 257;
    const int distanceCount = static_cast<int>(in.Bits(5)) + 1;
    const int lengthCodeCount = static_cast<int>(in.Bits(4)) + 4;
    // Five bits allow up to 288 and 32, more than the format permits and than `lengths` below can
    // hold.
    if (literalCount > 286 || distanceCount > kDistanceCodes) Malformed();
    // The order in which the code lengths are sent; those left out at its end stay 0, meaning
    // unused.
    constexpr std::array<std::uint8_t, 19> kOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengths{};
    for (int i = 0; i < lengthCodeCount; ++i)
        codeLengths[kOrder[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(in.Bits(3));
    THuffman lengthCode;
    lengthCode.Build(codeLengths.data(), 19);

    // Both codes' lengths form one sequence, so a repeat may run from the literals into the
    // distances; it is split only at Build.
    std::array<std::uint8_t, 286 + kDistanceCodes> lengths{};
    const int total = literalCount + distanceCount;
    for (int i = 0; i < total;) {
        const int symbol = lengthCode.Decode(in);
        if (symbol < 16) {
            lengths[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        int repeat = 0;
        if (symbol == 16) {
            // Symbol 16 repeats the length before it, so it cannot come first.
            if (i == 0) Malformed();
            value = lengths[static_cast<std::size_t>(i - 1)];
            repeat = 3 + static_cast<int>(in.Bits(2));
        } else if (symbol == 17) {
            repeat = 3 + static_cast<int>(in.Bits(3));
        } else {
            repeat = 11 + static_cast<int>(in.Bits(7));
        }
        // Checked before writing, as a repeat can be up to 138 long.
        if (i + repeat > total) Malformed();
        while (repeat-- > 0)
            lengths[static_cast<std::size_t>(i++)] = value;
    }
    if (lengths[256] == 0) Malformed(); // a block needs its end code
    literals.Build(lengths.data(), literalCount);
    distances.Build(lengths.data() + literalCount, distanceCount);
}

} // namespace

TDeflateBlocks WalkDeflateBlocks(const std::uint8_t* data, std::size_t size) {
    TBitReader in(data, size);
    TDeflateBlocks blocks;
    THuffman literals;
    THuffman distances;
    for (bool final = false; !final;) {
        // Noted before each header is read, so after the loop it belongs to the final block.
        blocks.FinalBlockBit = in.Position();
        final = in.Bits(1) != 0;
        switch (in.Bits(2)) {
        case 0: {
            in.SkipToByte();
            const unsigned length = in.Bits(16);
            // The second field is the complement of the first: length 5 goes with 0xFFFA.
            if ((in.Bits(16) ^ 0xFFFFU) != length) Malformed();
            in.SkipBytes(length);
            break;
        }
        case 1:
            FixedCodes(literals, distances);
            SkipCodes(in, literals, distances);
            break;
        case 2:
            DynamicCodes(in, literals, distances);
            SkipCodes(in, literals, distances);
            break;
        default:
            Malformed();
        }
    }
    blocks.EndBit = in.Position();
    // The reader never passes the end, so the difference cannot wrap. Of 80 bits, an end at 75
    // leaves 5 of padding; one at 72 leaves a whole spare byte and raises.
    if (size * 8 - blocks.EndBit >= 8) Malformed(); // more than the last byte's padding
    return blocks;
}
