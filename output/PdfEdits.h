// Small edits to the PDF documents Qt's writer makes, with the cross-reference table and
// startxref moved to match.
#pragma once

#include <QByteArray>
#include <QSize>

// Qt's writer embeds a font as a subset and tags its descriptor's FontName so (QMAAAA+...),
// but names the fonts that use it without the tag, so readers take the subset for the whole
// font. This gives every such /BaseFont the descriptor's tagged name.
QByteArray NameFontSubsets(const QByteArray& pdf);

// Qt's writer encodes pictures as JPEG again. This puts the JPEG file itself in place of the
// first JPEG picture of its size and colours (grey or RGB), so a photo is embedded as it was
// read, no larger. A JPEG it cannot follow (CMYK, damaged) leaves the document as it is.
QByteArray EmbedJpegAsIs(const QByteArray& pdf, const QByteArray& jpeg);

// Whether the JPEG file is one that viewers show as its pixels read (grey or RGB) and of `size`.
bool JpegShowsAsRead(const QByteArray& jpeg, QSize size);

// A document it cannot follow (no classic cross-reference table) comes back as it is from both.
