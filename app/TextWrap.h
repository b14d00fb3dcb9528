// Filling text into lines of a terminal's width, Japanese text included.
#pragma once

#include <QString>
#include <QStringList>

// The columns `text` takes on a terminal: two for an East Asian wide or fullwidth character,
// one for any other.
int DisplayWidth(const QString& text);

// `text` in lines of at most `width` columns (a longer word keeps a line of its own). Lines
// break at spaces, which the break drops, and between two wide characters, though never before
// closing punctuation (、。）」) or after opening punctuation (（「).
QStringList WrapText(const QString& text, int width);
