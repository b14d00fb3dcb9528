/*
 * Decodes text in a Windows charset into characters, each paired with the number of bytes it took.
 * A charset's page is built on first use: it holds an iconv converter and a table of what each of
 * the 256 bytes gives alone. An empty table entry means that the byte does not decode by itself,
 * and `Decode` then tries it with the next byte, keeping the result of each pair in the page.
 */
#include "WindowsCharset.h"

#include <iconv.h>

namespace {

constexpr std::uint8_t kSymbolCharset = 2;

iconv_t AsConverter(void* p) { return static_cast<iconv_t>(p); }
// A code page iconv does not know: its bytes are taken as Latin-1.
void* const kNoConverter = nullptr;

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

// Pages without a converter hold the null marker, which must not reach `iconv_close`.
TCharsetDecoder::~TCharsetDecoder() {
    for (const auto& [charset, page] : FCodePages)
        if (page.Converter != kNoConverter) iconv_close(AsConverter(page.Converter));
}

// Converts one character's bytes, or answers an empty string when they are invalid or incomplete;
// the callers rely on that to recognise lead bytes and bad pairs.
QString TCharsetDecoder::Convert(void* converter, const char* bytes, std::size_t count) {
    const iconv_t cd = AsConverter(converter);
    // Returns the converter to its initial state, since an earlier failed call may have left
    // something behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char32_t out[4];
    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = count;
    char* outAt = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &in, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return {};
    // Code pages that compose (cp1255, cp1258) hold a character back until flushed.
    iconv(cd, nullptr, nullptr, &outAt, &outLeft);
    // The space used, in 4-byte units: one character leaves 12 of the 16 bytes, and (16 - 12) / 4
    // = 1.
    return QString::fromUcs4(out, static_cast<qsizetype>((sizeof out - outLeft) / 4));
}

TCharsetDecoder::TCodePage& TCharsetDecoder::CodePage(std::uint8_t charset) {
    auto [at, added] = FCodePages.try_emplace(charset);
    TCodePage& page = at->second;
    // The table is filled once; later calls for the charset reuse it and its converter.
    if (!added) return page;
    const iconv_t converter = iconv_open("UTF-32LE", CharsetEncoding(charset));
    // iconv_open answers (iconv_t)-1 for an encoding it lacks.
    page.Converter = reinterpret_cast<std::intptr_t>(converter) == -1 ? kNoConverter : converter;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        if (charset == kSymbolCharset)
            // Symbol fonts map their bytes into the private use area from U+F000, as Windows does.
            page.Bytes[b] = QChar(0xF000 + b);
        else if (page.Converter == kNoConverter)
            page.Bytes[b] = QChar(b);
        else
            page.Bytes[b] = Convert(page.Converter, &byte, 1);
    }
    return page;
}

std::vector<TTextCharacter> TCharsetDecoder::Decode(QByteArrayView bytes, std::uint8_t charset) {
    TCodePage& page = CodePage(charset);
    std::vector<TTextCharacter> characters;
    // An upper bound, as each character takes at least one byte.
    characters.reserve(static_cast<std::size_t>(bytes.size()));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (!page.Bytes[lead].isEmpty()) {
            characters.push_back({page.Bytes[lead], 1});
            continue;
        }
        // A lead byte: with its trail byte it makes one character, or it does not decode.
        if (i + 1 < bytes.size() && page.Converter != kNoConverter) {
            const auto trail = static_cast<unsigned char>(bytes[i + 1]);
            // Lead 0x82 and trail 0xA0 make the key 0x82A0.
            const auto key = static_cast<std::uint16_t>((lead << 8) | trail);
            auto pair = page.Pairs.find(key);
            // Failed pairs are stored too, as empty strings, so a repeated bad pair is not
            // converted again.
            if (pair == page.Pairs.end())
                pair = page.Pairs.emplace(key, Convert(page.Converter, bytes.data() + i, 2)).first;
            if (!pair->second.isEmpty()) {
                characters.push_back({pair->second, 2});
                ++i;
                continue;
            }
        }
        // Only the lead byte is given up: the byte after it is decoded afresh in the next round,
        // so a bad pair does not swallow a good character.
        characters.push_back({QString(QChar::ReplacementCharacter), 1});
    }
    return characters;
}
