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
    // iconv descriptors by charset, opened on first use.
    std::map<std::uint8_t, void*> FConverters;
};

// The code page name iconv knows for a Windows charset (cp1252 for ANSI and unknown ones).
const char* CharsetEncoding(std::uint8_t charset);
