// Shift-JIS (code page 932) at the edges of the engine, whose text is CP932 bytes, converted by
// the core's table (TextConversions.h).
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString SjisToUnicode(std::string_view bytes);
std::string UnicodeToSjis(const QString& text);
