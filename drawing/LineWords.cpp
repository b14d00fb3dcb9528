/*
 * Places words by measuring the line's text before them, so neither skipped spaces nor a colour
 * change in mid-line shifts what follows.
 */
#include "LineWords.h"

#include "Clamp.h"

#include <algorithm>
#include <cstdint>

void DrawLineWords(TCanvas& canvas, int left, int top, std::string_view line, std::size_t from,
                   std::size_t to) {
    to = std::min(to, line.size());
    if (from >= to) return;
    const auto at = [&](std::size_t start) {
        // Added in 64 bits and then clamped, so a far-off `left` or a very long line cannot
        // overflow int.
        return Clamp32(std::int64_t{left} + canvas.TextWidth(line.substr(0, start)));
    };
    if (canvas.Surface() == TSurface::Raster) {
        canvas.TextOut(at(from), top, line.substr(from, to - from));
        return;
    }
    for (std::size_t start = from; start < to;) {
        if (line[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < to && line[end] != ' ')
            ++end;
        canvas.TextOut(at(start), top, line.substr(start, end - start));
        start = end;
    }
}
