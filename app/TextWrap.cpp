/*
 * Splits a text into pieces that must stay whole, then fills lines with them up to a width. Pieces
 * decides where a break may come, DisplayWidth measures in columns and WrapText does the filling;
 * IsWide serves both the breaking and the measuring.
 */
#include "TextWrap.h"

#include <QStringView>
#include <vector>

namespace {

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

bool Closes(char32_t c) {
    return QStringView(u"、。，．）」』】〕・ー！？：；").contains(QChar(c));
}
bool Opens(char32_t c) { return QStringView(u"（「『【〔").contains(QChar(c)); }

// A piece of text no line break goes through, and whether a space came before it.
struct TPiece {
    QString Text;
    bool AfterSpace = false;
};

std::vector<TPiece> Pieces(const QString& text) {
    std::vector<TPiece> pieces;
    bool afterSpace = false;
    bool joinNext = false; // the last piece ends in opening punctuation
    // Taken as UCS-4 so that a surrogate pair counts as one character and is not split.
    const QList<uint> characters = text.toUcs4();
    for (const uint u : characters) {
        const auto c = static_cast<char32_t>(u);
        if (c == U' ') {
            afterSpace = true;
            joinNext = false;
            continue;
        }
        const QString s = QString::fromUcs4(&c, 1);
        const bool wide = IsWide(c);
        // Pieces are never empty, so a last character exists here.
        const bool previousWide =
            !pieces.empty() && IsWide(pieces.back().Text.toUcs4().constLast());
        // A break may come at a space, or between wide characters; a word stays whole.
        const bool breakable =
            afterSpace || pieces.empty() || ((wide || previousWide) && !Closes(c) && !joinNext);
        if (breakable)
            pieces.push_back({s, afterSpace});
        else
            pieces.back().Text += s;
        afterSpace = false;
        joinNext = Opens(c);
    }
    return pieces;
}

} // namespace

int DisplayWidth(const QString& text) {
    int width = 0;
    for (const uint c : text.toUcs4())
        width += IsWide(static_cast<char32_t>(c)) ? 2 : 1;
    return width;
}

// At width 5, "ab cd ef" gives "ab cd" (2 + 1 + 2 columns) and "ef", which would need 8. A run of
// spaces counts as one, and a text without pieces gives no lines.
QStringList WrapText(const QString& text, int width) {
    QStringList lines;
    QString line;
    int used = 0;
    for (const TPiece& piece : Pieces(text)) {
        const int pieceWidth = DisplayWidth(piece.Text);
        const int gap = piece.AfterSpace && !line.isEmpty() ? 1 : 0;
        // An empty line takes a piece of any width, so an overlong word does not leave a blank
        // line before it.
        if (!line.isEmpty() && used + gap + pieceWidth > width) {
            lines.append(line);
            line.clear();
            used = 0;
        } else if (gap) {
            line += QLatin1Char(' ');
            used += 1;
        }
        line += piece.Text;
        used += pieceWidth;
    }
    if (!line.isEmpty()) lines.append(line);
    return lines;
}
