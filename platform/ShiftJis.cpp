/*
 * Converts between CP932 bytes and QString through the core's UTF-16 functions, with a shortcut
 * for pure ASCII, whose bytes are the same in Latin-1.
 */
#include "ShiftJis.h"

#include "TextConversions.h"

#include <algorithm>

QString SjisToUnicode(std::string_view bytes) {
    // Most engine lines are digits and spaces.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::u16string text = SjisToUtf16(bytes);
    // QString copies the units, so `text` may end here; the explicit length keeps embedded zeros.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::string UnicodeToSjis(const QString& text) {
    return Utf16ToSjis(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}
