#include "WindowsCharset.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr std::uint8_t kSymbolCharset = 2;

iconv_t AsConverter(void* p) { return static_cast<iconv_t>(p); }
const auto kNoConverter = reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));

} // namespace

const char* CharsetEncoding(std::uint8_t charset) {
    switch (charset) {
    case 77:
        return "MACINTOSH";
    case 128:
        return "CP932";
    case 129:
        return "CP949";
    case 130:
        return "JOHAB";
    case 134:
        return "CP936";
    case 136:
        return "CP950";
    case 161:
        return "CP1253";
    case 162:
        return "CP1254";
    case 163:
        return "CP1258";
    case 177:
        return "CP1255";
    case 178:
        return "CP1256";
    case 186:
        return "CP1257";
    case 204:
        return "CP1251";
    case 222:
        return "CP874";
    case 238:
        return "CP1250";
    case 255:
        return "CP437";
    default: // 0 ANSI, 1 DEFAULT and the rest
        return "CP1252";
    }
}

TCharsetDecoder::~TCharsetDecoder() {
    for (const auto& [charset, converter] : FConverters)
        if (converter != kNoConverter) iconv_close(AsConverter(converter));
}

std::vector<TTextCharacter> TCharsetDecoder::Decode(QByteArrayView bytes, std::uint8_t charset) {
    std::vector<TTextCharacter> characters;
    characters.reserve(static_cast<std::size_t>(bytes.size()));
    if (charset == kSymbolCharset) {
        // Symbol fonts map their bytes into the private use area from U+F000, as Windows does.
        for (const char byte : bytes)
            characters.push_back({QString(QChar(0xF000 + static_cast<unsigned char>(byte))), 1});
        return characters;
    }
    auto [at, added] = FConverters.try_emplace(charset, nullptr);
    if (added) {
        const iconv_t converter = iconv_open("UTF-32LE", CharsetEncoding(charset));
        at->second = converter == reinterpret_cast<iconv_t>(-1) ? kNoConverter : converter;
    }
    if (at->second == kNoConverter) {
        for (const char byte : bytes)
            characters.push_back({QString(QChar(static_cast<unsigned char>(byte))), 1});
        return characters;
    }
    const iconv_t converter = AsConverter(at->second);
    for (qsizetype i = 0; i < bytes.size();) {
        // One character at a time: a lead byte alone is incomplete, with its trail it converts.
        char32_t out[4];
        int taken = 0;
        for (int n = 1; n <= 2 && i + n <= bytes.size() && taken == 0; ++n) {
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            char* in = const_cast<char*>(bytes.data() + i);
            std::size_t inLeft = static_cast<std::size_t>(n);
            char* outAt = reinterpret_cast<char*>(out);
            std::size_t outLeft = sizeof out;
            const std::size_t result = iconv(converter, &in, &inLeft, &outAt, &outLeft);
            // Code pages that compose (cp1255, cp1258) hold a character back until flushed.
            if (result != static_cast<std::size_t>(-1) && inLeft == 0)
                iconv(converter, nullptr, nullptr, &outAt, &outLeft);
            if (result != static_cast<std::size_t>(-1) && inLeft == 0 && outLeft < sizeof out) {
                const auto produced = static_cast<qsizetype>((sizeof out - outLeft) / 4);
                characters.push_back({QString::fromUcs4(out, produced), n});
                taken = n;
            } else if (errno != EINVAL) {
                break;
            }
        }
        if (taken == 0) {
            characters.push_back({QString(QChar::ReplacementCharacter), 1});
            taken = 1;
        }
        i += taken;
    }
    return characters;
}
