// Shift-JIS (code page 932) and UTF-8 at the edges of the core and the day sources, through the
// C library's converters. The Qt part puts Qt's converters in their place (ShiftJis.h), which
// the window has always used: they agree with the C library's on the text calendars hold, and
// differ on control characters 0x1A, 0x1C and 0x7F, on bytes that start no character, on
// characters Shift-JIS lacks and on a UTF-8 text cut inside a character. For such text the C
// library's conversions raise EUnsureConversion, and the program leaves the work to the Qt part.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class EUnsureConversion : public std::runtime_error {
  public:
    EUnsureConversion()
        : std::runtime_error("text that only the Qt part converts as it always has") {}
};

struct TTextConversions {
    // Whether the bytes are UTF-8, as Qt's decoder judges them (a character cut at the end is
    // not yet an error).
    bool (*IsUtf8)(std::string_view bytes);
    // A character Shift-JIS lacks becomes Qt's substitute.
    std::string (*Utf8ToSjis)(std::string_view utf8);
    std::string (*SjisToUtf8)(std::string_view sjis);
};

// The conversions in use: the C library's unless others were set.
const TTextConversions& TextConversions();
void SetTextConversions(const TTextConversions& conversions);

// The C library's, exact or EUnsureConversion.
bool CLibraryIsUtf8(std::string_view bytes);
std::string CLibraryUtf8ToSjis(std::string_view utf8);
std::string CLibrarySjisToUtf8(std::string_view sjis);

// CP932 bytes as UTF-8; a byte that starts no valid character stands for U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);
