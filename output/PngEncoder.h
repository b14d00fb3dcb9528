// PNG files written fast, on several cores.
#pragma once

#include <QByteArray>
#include <QImage>

// The image as an ordinary PNG file: 8-bit palette when it is opaque and has at most 256
// colours, else 8-bit RGB, or RGBA when it has an alpha channel. Rows are filtered (palette
// rows not at all; RGB rows by Up or Sub, whichever leaves smaller differences) and compressed
// with libdeflate in strips on several cores. Raises Exception for a null image.
QByteArray EncodePng(const QImage& image);
