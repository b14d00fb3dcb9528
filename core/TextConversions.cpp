#include "TextConversions.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The control characters that Qt's code page 932 exchanges with each other.
bool HasExchangedControl(std::string_view bytes) {
    return bytes.find_first_of("\x1A\x1C\x7F") != std::string_view::npos;
}

// A converter of the C library, opened once (the program runs its conversions on one thread).
iconv_t Converter(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    // iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        throw std::runtime_error(std::string("the C library has no converter from ") + from +
                                 " to " + to);
    return converter;
}

iconv_t FromCp932() {
    static const iconv_t converter = Converter("UTF-8", "CP932");
    return converter;
}

iconv_t ToCp932() {
    static const iconv_t converter = Converter("CP932", "UTF-8");
    return converter;
}

// Converts all of `bytes`; at a sequence that does not convert, `failed` is called with what is
// left and answers how many bytes to pass over (after appending what stands for them), or 0 to
// give up. Answers whether everything converted or was passed over.
template <typename Failed>
bool Convert(iconv_t converter, std::string_view bytes, std::string& out, Failed failed) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char buffer[256];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &next, &room);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: a sequence that starts no character, or one cut at the end.
        const std::size_t skip = failed(std::string_view(in, inLeft), out);
        if (skip == 0) return false;
        in += skip;
        inLeft -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

// The code points the C library converts to code page 932 and Qt's converter does not.
bool HasOneWayMapping(std::string_view utf8) {
    static constexpr std::string_view kOneWay[] = {
        "\xC2\xA2",     "\xC2\xA3",     "\xC2\xA5",     "\xC2\xAC",     "\xE2\x80\x94",
        "\xE2\x80\x96", "\xE2\x80\xBE", "\xE2\x88\x92", "\xE3\x80\x9C",
    };
    return std::any_of(std::begin(kOneWay), std::end(kOneWay), [utf8](std::string_view c) {
        return utf8.find(c) != std::string_view::npos;
    });
}

// 1 for well-formed UTF-8, 0 for bytes that are not, -1 for a character cut at the end, which
// Qt's decoder leaves undecided.
int Utf8Form(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char least = 0x80, most = 0xBF; // of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) least = 0xA0;
            if (lead == 0xED) most = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) least = 0x90;
            if (lead == 0xF4) most = 0x8F; // nothing past U+10FFFF
        } else {
            return 0;
        }
        const auto continues = [&](std::size_t at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            return byte >= 0x80 && byte <= 0xBF;
        };
        if (i + length > text.size()) {
            for (std::size_t at = i + 1; at < text.size(); ++at)
                if (!continues(at)) return 0;
            return -1;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < least || second > most) return 0;
        for (std::size_t at = i + 2; at < i + length; ++at)
            if (!continues(at)) return 0;
        i += length;
    }
    return 1;
}

TTextConversions& Current() {
    static TTextConversions conversions{CLibraryIsUtf8, CLibraryUtf8ToSjis, CLibrarySjisToUtf8};
    return conversions;
}

} // namespace

const TTextConversions& TextConversions() { return Current(); }

void SetTextConversions(const TTextConversions& conversions) { Current() = conversions; }

bool CLibraryIsUtf8(std::string_view bytes) {
    const int form = Utf8Form(bytes);
    if (form < 0) throw EUnsureConversion();
    return form == 1;
}

std::string CLibraryUtf8ToSjis(std::string_view utf8) {
    if (IsAscii(utf8) && !HasExchangedControl(utf8)) return std::string(utf8);
    if (Utf8Form(utf8) != 1 || HasExchangedControl(utf8) || HasOneWayMapping(utf8))
        throw EUnsureConversion();
    std::string out;
    if (!Convert(ToCp932(), utf8, out, [](std::string_view, std::string&) { return 0; }))
        throw EUnsureConversion();
    return out;
}

std::string CLibrarySjisToUtf8(std::string_view sjis) {
    if (IsAscii(sjis)) return std::string(sjis);
    std::string out;
    if (HasExchangedControl(sjis) ||
        !Convert(FromCp932(), sjis, out, [](std::string_view, std::string&) { return 0; }))
        throw EUnsureConversion();
    return out;
}

std::string Cp932ToUtf8(std::string_view bytes) {
    // Most engine lines are digits and spaces; they need no converter.
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    Convert(FromCp932(), bytes, out, [](std::string_view, std::string& text) {
        text += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
    return out;
}
