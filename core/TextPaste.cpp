/*
 * Pastes by replacing equal numbers of bytes, which keeps the size of the target block fixed.
 */
#include "TextPaste.h"

#include <algorithm>
#include <string>

void PasteText(std::string_view text, TStringList* target, TPoint position) {
    if (text.empty() || !target || position.X < 1 || position.Y < 0 ||
        position.Y > target->Count() - 1)
        return;
    std::string& line = (*target)[position.Y];
    // The bytes from the column to the line's end: a line of 10 and column 8 leave 3, so a text of
    // 5 loses its last 2.
    std::int64_t n = static_cast<std::int64_t>(line.size()) - position.X + 1;
    if (n <= 0) return;
    n = std::min<std::int64_t>(n, static_cast<std::int64_t>(text.size()));
    line.replace(static_cast<std::size_t>(position.X - 1), static_cast<std::size_t>(n),
                 text.substr(0, static_cast<std::size_t>(n)));
}

// A start outside the block drops the whole paste, while lines running past the bottom are refused
// one by one in PasteText. The row sum is capped so that it cannot overflow.
void PasteLines(const TStringList* source, TStringList* target, TPoint position) {
    if (!source || !target || position.X < 1 || position.Y < 0 ||
        position.Y > target->Count() - 1 || source->Count() == 0)
        return;
    for (int i = 0; i < source->Count(); ++i)
        PasteText((*source)[i], target,
                  {position.X, static_cast<std::int32_t>(std::min<std::int64_t>(
                                   std::int64_t{position.Y} + i, INT32_MAX))});
}

void FillBlank(TStringList& lines, std::int32_t rows, std::int32_t cols) {
    lines.Clear();
    lines.Reserve(rows);
    for (std::int32_t i = 0; i < rows; ++i)
        lines.Add(std::string(static_cast<std::size_t>(cols), ' '));
}
