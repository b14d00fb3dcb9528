// UTF-8 text on a terminal: its width, and filled into lines, Japanese text included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The code points of UTF-8 text; a byte that starts no valid sequence stands for U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The columns `text` takes on a terminal: two for an East Asian wide or fullwidth character,
// one for any other.
int DisplayWidth(std::string_view text);

// `text` in lines of at most `width` columns (a longer word keeps a line of its own). Lines
// break at spaces, which the break drops, and between two wide characters, though never before
// closing punctuation (、。）」) or after opening punctuation (（「).
std::vector<std::string> WrapText(std::string_view text, int width);
