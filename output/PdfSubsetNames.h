// Qt's PDF writer embeds a font as a subset and tags its descriptor's FontName so (QMAAAA+...),
// but names the fonts that use it without the tag, so readers take the subset for the whole
// font. This gives them the descriptor's tagged name.
#pragma once

#include <QByteArray>

// The document with every /BaseFont that a descriptor's tagged /FontName names without its tag
// renamed to the tagged name, and the cross-reference table and startxref moved to match. A
// document it cannot follow (no classic cross-reference table) comes back as it is.
QByteArray NameFontSubsets(const QByteArray& pdf);
