// Overwriting text into blocks of lines, at a 1-based column and a 0-based row. A paste never
// lengthens a line or adds one: what would fall outside is cut off, byte by byte.
#pragma once

#include "StringList.h"
#include "Types.h"

#include <cstdint>
#include <string_view>

void PasteText(std::string_view text, TStringList* target, TPoint position);
void PasteLines(const TStringList* source, TStringList* target, TPoint position);

// `rows` lines of `cols` spaces.
void FillBlank(TStringList& lines, std::int32_t rows, std::int32_t cols);
