// Conversions between integers and text.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Leading blanks are skipped; then an optional sign and decimal digits, or one of the
// hexadecimal prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits (no sign). Nothing may
// follow. Decimal values must lie in the signed 32-bit range; hexadecimal values must fit in
// 32 bits and are taken as two's complement. Answers nothing for any other text.
std::optional<std::int32_t> TryStrToInt(const QString& text);
// The same rule on single-byte text (a byte of 0x80 and above is no digit), without building a
// QString.
std::optional<std::int32_t> TryBytesToInt(std::string_view text);

// As TryStrToInt, but raises EConvertError "'%s' は整数ではありません" for a bad text.
std::int32_t StrToInt(const QString& text);

std::string IntToStr(std::int64_t value);
