/*
 * Shortens Shift-JIS text by stepping from its start over whole characters.
 */
#include "CellNote.h"

namespace {

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace

std::string CutToColumns(std::string_view sjis, std::size_t columns) {
    std::size_t end = 0;
    while (end < sjis.size()) {
        const std::size_t width =
            IsLeadByte(static_cast<unsigned char>(sjis[end])) && end + 1 < sjis.size() ? 2 : 1;
        // Three columns hold only one of two double-byte characters, since 2 + 2 exceeds 3.
        if (end + width > columns) break;
        end += width;
    }
    return std::string(sjis.substr(0, end));
}
