// The program's one rule for integers in text, over UTF-16 units or bytes alike: leading blanks
// are skipped; then an optional sign and decimal digits, or one of the hexadecimal prefixes "$",
// "x", "X", "0x", "0X" and hexadecimal digits (no sign). Nothing may follow. Decimal values must
// lie in the signed 32-bit range; hexadecimal values must fit in 32 bits and are taken as two's
// complement. Only ASCII characters take part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace IntParseDetail {

template <typename Char> int HexDigit(Char c) {
    const auto u = static_cast<std::uint32_t>(c);
    if (u >= '0' && u <= '9') return static_cast<int>(u - '0');
    if (u >= 'a' && u <= 'f') return static_cast<int>(u - 'a' + 10);
    if (u >= 'A' && u <= 'F') return static_cast<int>(u - 'A' + 10);
    return -1;
}

} // namespace IntParseDetail

template <typename Char> std::optional<std::int32_t> ParseInteger(const Char* text, std::size_t n) {
    std::size_t i = 0;
    while (i < n && text[i] == Char(' '))
        ++i;
    if (i == n) return std::nullopt;

    bool hex = false;
    if (text[i] == Char('$') || text[i] == Char('x') || text[i] == Char('X')) {
        hex = true;
        ++i;
    } else if (text[i] == Char('0') && i + 1 < n &&
               (text[i + 1] == Char('x') || text[i + 1] == Char('X'))) {
        hex = true;
        i += 2;
    }

    if (hex) {
        if (i == n) return std::nullopt;
        std::uint64_t value = 0;
        for (; i < n; ++i) {
            const int d = IntParseDetail::HexDigit(text[i]);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
            if (value > 0xFFFFFFFFull) return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == Char('+') || text[i] == Char('-')) {
        negative = text[i] == Char('-');
        ++i;
    }
    if (i == n) return std::nullopt;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const auto u = static_cast<std::uint32_t>(text[i]);
        if (u < '0' || u > '9') return std::nullopt;
        value = value * 10 + (u - '0');
        if (value > 0x80000000ll) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The rule on single-byte text (a byte of 0x80 and above is no digit).
inline std::optional<std::int32_t> TryBytesToInt(std::string_view text) {
    return ParseInteger(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
