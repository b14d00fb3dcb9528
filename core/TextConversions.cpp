#include "TextConversions.h"

#include "Cp932Table.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::uint16_t kLeadByte = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;

// The index of a lead byte's row in kCp932Pairs.
int LeadRow(unsigned lead) { return lead <= 0x9F ? int(lead) - 0x81 : int(lead) - 0xE0 + 31; }

// Calls `put` with each UTF-16 unit of the CP932 bytes.
template <typename Put> void DecodeSjis(std::string_view sjis, Put put) {
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        const auto byte = static_cast<unsigned char>(sjis[i]);
        const std::uint16_t single = kCp932Single[byte];
        if (single != kLeadByte) {
            put(single);
            continue;
        }
        // A lead byte at the end waits for a trail byte that never comes.
        if (i + 1 == sjis.size()) return;
        const auto trail = static_cast<unsigned char>(sjis[i + 1]);
        const std::uint16_t pair =
            trail >= 0x40 && trail <= 0xFC ? kCp932Pairs[LeadRow(byte)][trail - 0x40] : 0;
        if (pair == 0) {
            put(kCp932Single[0x80]); // the lead byte alone stands for no character
            continue;
        }
        put(pair);
        ++i;
    }
}

// The code points that a code point of UTF-8 starting at `text[i]` decodes to, as
// QString::fromUtf8 does: a whole well-formed character, or U+FFFD for its first byte alone.
// Answers the bytes taken; 0 at the end.
struct TUtf8Step {
    char32_t CodePoint;
    std::size_t Length;
    bool Cut; // the bytes up to the end begin a character
};

TUtf8Step Utf8At(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1, false};
    std::size_t length = 0;
    unsigned char least = 0x80, most = 0xBF; // of the second byte
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F; // nothing past U+10FFFF
    } else {
        return {kReplacement, 1, false};
    }
    const auto continues = [&](std::size_t at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte >= 0x80 && byte <= 0xBF;
    };
    if (i + length > text.size()) {
        // Qt's decoder waits for more where what is there continues the character.
        bool cut = true;
        for (std::size_t at = i + 1; at < text.size(); ++at)
            cut = cut && continues(at);
        return {kReplacement, 1, cut};
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < least || second > most) return {kReplacement, 1, false};
    for (std::size_t at = i + 1; at < i + length; ++at) {
        if (!continues(at)) return {kReplacement, 1, false};
        cp = cp << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    return {cp, length, false};
}

// 1 for well-formed UTF-8, 0 for bytes that are not, -1 for a character cut at the end.
int Utf8Form(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const TUtf8Step step = Utf8At(text, i);
        if (step.Cut) return -1;
        if (step.CodePoint == kReplacement && step.Length == 1) return 0;
        i += step.Length;
    }
    return 1;
}

// The code of each UTF-16 unit: Length 0 for none, FC FC for the substitute.
struct TCode {
    std::uint16_t Code = 0xFCFC;
    std::uint8_t Length = 2;
};

const std::array<TCode, 0x10000>& Encodings() {
    static const auto table = [] {
        std::array<TCode, 0x10000> codes{};
        std::array<bool, 0x10000> set{};
        const auto decodes = [&](unsigned cp, unsigned code, int length) {
            if (cp == 0xFFFD || set[cp]) return;
            codes[cp] = {static_cast<std::uint16_t>(code), static_cast<std::uint8_t>(length)};
            set[cp] = true;
        };
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (kCp932Single[byte] != kLeadByte) {
                decodes(kCp932Single[byte], byte, 1);
                continue;
            }
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
                if (const std::uint16_t cp = kCp932Pairs[LeadRow(byte)][trail - 0x40])
                    decodes(cp, byte << 8 | trail, 2);
        }
        for (std::size_t k = 0; k < kCp932EncodingCount; ++k)
            codes[kCp932Encodings[k].CodePoint] = {kCp932Encodings[k].Code,
                                                   kCp932Encodings[k].Length};
        for (std::size_t k = 0; k < kCp932DroppedCount; ++k)
            for (std::uint32_t cp = kCp932Dropped[k].First;
                 cp <= kCp932Dropped[k].Last && cp < 0x10000; ++cp)
                codes[cp] = {0, 0};
        return codes;
    }();
    return table;
}

bool IsDropped(char32_t cp) {
    return std::any_of(kCp932Dropped, kCp932Dropped + kCp932DroppedCount,
                       [cp](const TCp932Range& r) { return cp >= r.First && cp <= r.Last; });
}

void Encode(char32_t cp, std::string& out) {
    if (cp > 0xFFFF) {
        if (!IsDropped(cp)) out += "\xFC\xFC";
        return;
    }
    const TCode code = Encodings()[cp];
    if (code.Length == 2) out += static_cast<char>(code.Code >> 8);
    if (code.Length > 0) out += static_cast<char>(code.Code & 0xFF);
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool IsUtf8(std::string_view bytes) { return IsAscii(bytes) || Utf8Form(bytes) != 0; }

bool IsWholeUtf8(std::string_view bytes) { return IsAscii(bytes) || Utf8Form(bytes) == 1; }

std::string Utf8ToSjis(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const TUtf8Step step = Utf8At(utf8, i);
        Encode(step.CodePoint, out);
        i += step.Length;
    }
    return out;
}

std::string Utf16ToSjis(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit < 0xD800 || unit > 0xDFFF) {
            Encode(unit, out);
        } else if (unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                   utf16[i + 1] <= 0xDFFF) {
            Encode(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00), out);
            ++i;
        } else if (unit > 0xDBFF || i + 1 < utf16.size()) {
            out += "\xFC\xFC";
        }
    }
    return out;
}

std::string ControlsAsSpaces(std::string_view sjis) {
    std::string text(sjis);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
    return text;
}

std::string SjisToUtf8(std::string_view sjis) {
    // Most engine lines are digits and spaces.
    if (IsAscii(sjis)) return std::string(sjis);
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    DecodeSjis(sjis, [&out](std::uint16_t unit) { AppendUtf8(unit, out); });
    return out;
}

std::u16string SjisToUtf16(std::string_view sjis) {
    std::u16string out;
    out.reserve(sjis.size());
    DecodeSjis(sjis, [&out](std::uint16_t unit) { out += static_cast<char16_t>(unit); });
    return out;
}
