// Conversions between integers and text.
#pragma once

#include "IntParse.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rule of IntParse.h on a QString; nothing for any other text. TryBytesToInt (IntParse.h)
// is the same rule on single-byte text.
std::optional<std::int32_t> TryStrToInt(const QString& text);

// As TryStrToInt, but raises EConvertError "'%s' は整数ではありません" for a bad text.
std::int32_t StrToInt(const QString& text);

std::string IntToStr(std::int64_t value);
