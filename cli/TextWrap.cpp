/*
 * Converts UTF-8 to code points and back, measures text in terminal columns and fills it into
 * lines. WrapText decodes its input, lets Pieces cut it into units that must stay whole, then
 * packs these greedily and encodes each finished line. Measuring and breaking both rest on IsWide,
 * so changing its ranges moves line breaks as well as widths.
 */
#include "TextWrap.h"

namespace {

// Halfwidth katakana, from U+FF61, lie between the last two FF ranges and so count one column.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

bool Closes(char32_t c) {
    return std::u32string_view(U"、。，．）」』】〕・ー！？：；").find(c) !=
           std::u32string_view::npos;
}
bool Opens(char32_t c) {
    return std::u32string_view(U"（「『【〔").find(c) != std::u32string_view::npos;
}

int Width(std::u32string_view text) {
    int width = 0;
    for (const char32_t c : text)
        width += IsWide(c) ? 2 : 1;
    return width;
}

// A piece of text no line break goes through, and whether a space came before it.
struct TPiece {
    std::u32string Text;
    bool AfterSpace = false;
};

// Decides before each character whether a new piece starts. "日本語。" gives 日, 本 and 語。, as the full
// stop may not begin a line. No piece is ever empty, which keeps Text.back() valid.
std::vector<TPiece> Pieces(std::u32string_view text) {
    std::vector<TPiece> pieces;
    bool afterSpace = false;
    bool joinNext = false; // the last piece ends in opening punctuation
    for (const char32_t c : text) {
        // A run of spaces shrinks to one flag; no piece holds a space itself.
        if (c == U' ') {
            afterSpace = true;
            joinNext = false;
            continue;
        }
        const bool previousWide = !pieces.empty() && IsWide(pieces.back().Text.back());
        // A break may come at a space, or between wide characters; a word stays whole.
        const bool breakable = afterSpace || pieces.empty() ||
                               ((IsWide(c) || previousWide) && !Closes(c) && !joinNext);
        if (breakable)
            pieces.push_back({std::u32string(1, c), afterSpace});
        else
            pieces.back().Text += c;
        afterSpace = false;
        joinNext = Opens(c);
    }
    return pieces;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        // The length is tested before any continuation byte is read, so a sequence cut off at the
        // end never reads past the text.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Only one byte is skipped, so the bytes after it are tried again: E3 81 41 gives U+FFFD
        // twice, then "A".
        if (!valid) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+3042 takes this branch and becomes E3 81 82.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int DisplayWidth(std::string_view text) { return Width(DecodeUtf8(text)); }

std::vector<std::string> WrapText(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::u32string line;
    int used = 0;
    for (const TPiece& piece : Pieces(DecodeUtf8(text))) {
        const int pieceWidth = Width(piece.Text);
        const int gap = piece.AfterSpace && !line.empty() ? 1 : 0;
        // With width 5, "ab 日本" fills "ab 日" (2 + 1 + 2), then 本 starts a new line. The test for
        // an empty line lets an overlong piece stand alone without an empty line before it.
        if (!line.empty() && used + gap + pieceWidth > width) {
            lines.push_back(EncodeUtf8(line));
            line.clear();
            used = 0;
        } else if (gap) {
            line += U' ';
            used += 1;
        }
        line += piece.Text;
        used += pieceWidth;
    }
    // Empty text, or spaces alone, gives no lines at all.
    if (!line.empty()) lines.push_back(EncodeUtf8(line));
    return lines;
}
