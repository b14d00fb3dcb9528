// Text of a character grid drawn word by word in vector: each run of characters other than
// spaces at the place the whole line's text gives it, so that no run of spaces carries a
// position (a viewer with another font, or one that collapses spaces, still puts every word in
// its cell).
#pragma once

#include "Canvas.h"

#include <cstddef>
#include <string_view>

// Draws the words of line[from, to) (Shift-JIS, whose second bytes are never spaces), the line
// starting at (left, top): on a vector canvas each at left + the width of the line before it; on
// a raster one the stretch as one text, its spaces' cells filled too.
void DrawLineWords(TCanvas& canvas, int left, int top, std::string_view line, std::size_t from,
                   std::size_t to);
