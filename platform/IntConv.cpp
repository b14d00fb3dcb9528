/*
 * Converts between integers and text; TryStrToInt hands its UTF-16 units to the shared parser, and
 * StrToInt turns an empty result into EConvertError.
 */
#include "IntConv.h"

#include "Exceptions.h"
#include "IntParse.h"

std::optional<std::int32_t> TryStrToInt(const QString& text) {
    return ParseInteger(text.utf16(), static_cast<std::size_t>(text.size()));
}

std::int32_t StrToInt(const QString& text) {
    if (const auto value = TryStrToInt(text)) return *value;
    throw EConvertError(QStringLiteral("'%1' は整数ではありません").arg(text).toStdString());
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }
