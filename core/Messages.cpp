/*
 * Looks up and fills in the program's messages, and escapes text for display. Message finds the
 * translation first and then replaces its numbered places in it, while Printable walks its input
 * one UTF-8 sequence at a time. Message inserts arguments unchanged, so escaping one is up to the
 * caller, through Quoted or Printable.
 */
#include "Messages.h"

#include "Language.h"
#include "MessageCatalog.h"

#include <cstdio>
#include <cstring>

namespace {

// An empty language, or a text the catalog lacks for that language, gives `source` itself back.
// The scan is linear and the first match wins.
const char* Translated(const char* source) {
    const std::string& language = MessageLanguage();
    if (language.empty()) return source;
    for (std::size_t i = 0; i < kMessageCatalogSize; ++i) {
        const TCatalogEntry& entry = kMessageCatalog[i];
        if (language == entry.Language && std::strcmp(source, entry.Source) == 0)
            return entry.Translation;
    }
    return source;
}

// The length of the UTF-8 sequence at the start of `text`, and its code point; 0 when it is
// not one (a stray byte, a sequence cut off, too long a form, a surrogate).
std::size_t Utf8Sequence(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read unchecked, so `text` must not be empty; Printable's loop condition
    // sees to that.
    const unsigned char first = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (first < 0x80) {
        point = first;
        return 1;
    }
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, point = first & 0x1Fu, least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, point = first & 0x0Fu, least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, point = first & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: E3 81 82 starts as 3, becomes 0xC1 and ends as 0x3042.
        point = (point << 6) | (byte(i) & 0x3Fu);
    }
    // `least` catches the forms that are too long: E0 80 80 decodes to 0, below 0x800.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

std::string Escape(const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    return escaped;
}

} // namespace

std::string Message(const char* source, const std::vector<std::string>& arguments) {
    const std::string text = Translated(source);
    // One pass, so that a %1 inside an argument (a file name) is not replaced in turn.
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // %1 takes arguments[0]. A number without an argument stays in the text as written, and
        // %10 reads as %1 followed by a 0.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        char32_t point = 0;
        const std::size_t length = Utf8Sequence(text, point);
        if (length == 0) {
            shown += Escape("\\x%02x", static_cast<unsigned char>(text[0]));
            // Dropping a single byte lets decoding resume at the very next one, so a valid
            // sequence after a stray byte is kept.
            text.remove_prefix(1);
            continue;
        }
        if (point == '\t')
            shown += "\\t";
        else if (point == '\n')
            shown += "\\n";
        else if (point == '\r')
            shown += "\\r";
        else if (point < 0x20 || point == 0x7F)
            shown += Escape("\\x%02x", static_cast<unsigned>(point));
        else if (point >= 0x80 && point <= 0x9F)
            shown += Escape("\\u%04x", static_cast<unsigned>(point));
        else
            shown.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return shown;
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }
