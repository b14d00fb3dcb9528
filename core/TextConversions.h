// Shift-JIS (code page 932) and UTF-8 at the edges of the core, the day sources and the Qt part,
// converted by one table (Cp932Table.cpp), measured from Qt's converter, which the window has
// always used (but ASCII stands for itself throughout, where ICU's table behind Qt exchanges the
// control characters 0x1A, 0x1C and 0x7F). A byte that starts no character becomes U+001A, a
// pair that names none U+FFFD, a lead byte at the end nothing; a character Shift-JIS lacks
// becomes FC FC, and the few that converter leaves out (soft hyphen, zero-width and
// bidirectional marks, variation selectors ...) nothing.
#pragma once

#include <string>
#include <string_view>

// Whether the bytes are UTF-8 as Qt's decoder judges them: a character cut at the end is not
// yet an error.
bool IsUtf8(std::string_view bytes);
// Whether the bytes are UTF-8 with no character cut at the end: a file name that Qt decodes to
// the same bytes.
bool IsWholeUtf8(std::string_view bytes);

// UTF-8 to CP932; a byte of the UTF-8 that starts no well-formed character stands for U+FFFD,
// as QString::fromUtf8 decodes it.
std::string Utf8ToSjis(std::string_view utf8);
// UTF-16 to CP932, as Qt's encoder converts a QString: a surrogate without its pair is a
// character Shift-JIS lacks, or nothing at the very end.
std::string Utf16ToSjis(std::u16string_view utf16);
// CP932 text with each control character (a tab, a line end, NUL, U+001A, DEL ...) a space, for
// a place where one would break lines or fields. The second byte of a pair is never one.
std::string ControlsAsSpaces(std::string_view sjis);

// CP932 to UTF-8, and to UTF-16.
std::string SjisToUtf8(std::string_view sjis);
std::u16string SjisToUtf16(std::string_view sjis);
