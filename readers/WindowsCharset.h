// Text bytes of metafile records in the character set of their font (Windows charsets: ANSI
// code pages, the East Asian double-byte ones, Symbol, Mac, OEM), decoded into characters.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

// One character and the number of bytes it takes in the record (its advances are per byte).
struct TTextCharacter {
    QString Text;
    int Bytes = 1;
};

class TCharsetDecoder {
  public:
    TCharsetDecoder() = default;
    ~TCharsetDecoder();
    TCharsetDecoder(const TCharsetDecoder&) = delete;
    TCharsetDecoder& operator=(const TCharsetDecoder&) = delete;

    // Bytes that do not decode become U+FFFD, one for each byte.
    std::vector<TTextCharacter> Decode(QByteArrayView bytes, std::uint8_t charset);

  private:
    // What each byte of a charset is alone: its character, or a lead byte (empty text), made
    // once with iconv; pairs of lead and trail bytes are converted when first met.
    struct TCodePage {
        void* Converter = nullptr;
        QString Bytes[256];
        std::map<std::uint16_t, QString> Pairs;
    };
    TCodePage& CodePage(std::uint8_t charset);
    // Converts `count` bytes; an empty text when they do not make one character.
    static QString Convert(void* converter, const char* bytes, std::size_t count);
    std::map<std::uint8_t, TCodePage> FCodePages;
};

// The code page name iconv knows for a Windows charset (cp1252 for ANSI and unknown ones).
const char* CharsetEncoding(std::uint8_t charset);
