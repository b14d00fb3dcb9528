/*
 * Joins lines into one CR LF text and splits such a text back.
 */
#include "StringList.h"

std::string TStringList::Text() const {
    std::size_t size = 0;
    for (const auto& line : FLines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : FLines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// "a", CR LF, CR LF, "b" gives "a", an empty line and "b". A lone CR or LF stays inside its line,
// and an empty text leaves no lines.
void TStringList::SetText(std::string_view text) {
    FLines.clear();
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            FLines.emplace_back(text);
            break;
        }
        FLines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
}
