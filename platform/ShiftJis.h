// Shift-JIS (code page 932) at the edges of the engine, whose text is CP932 bytes. Each thread
// has converters of its own. CheckPlatform() makes sure at start-up that the codec is there.
#pragma once

#include <QString>
#include <string>
#include <string_view>

inline constexpr const char* kShiftJisCodec = "CP932";

QString SjisToUnicode(std::string_view bytes);
std::string UnicodeToSjis(const QString& text);
