// PNG files written fast, on several cores, from pictures held whole or drawn band by band.
#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <string_view>

// A picture as the encoder reads it: bands of rows, asked for on several threads at once and
// possibly more than once each.
class TPngSource {
  public:
    virtual ~TPngSource() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Whether the rows have an alpha channel: then they are Format_RGBA8888, else opaque
    // Format_RGB32.
    virtual bool HasAlpha() const = 0;
    // Rows `top` .. `top + count - 1` as an image of `count` rows: a view of a picture held
    // whole, or the rows drawn for the call.
    virtual QImage Rows(int top, int count) const = 0;
    // Whether the rows are mostly a photo's, which compress as well and quicker looking for runs
    // of bytes alone than for repeated strings (the text and lines of a drawing do not).
    virtual bool Photographic() const { return false; }
};

// Where the file goes, piece by piece in order.
using TPngWriter = std::function<void(std::string_view bytes)>;

// The picture as an ordinary PNG file, written as its bands are done: 8-bit palette when it is
// opaque and has at most 256 colours (which takes a first reading of every band), else 8-bit RGB,
// or RGBA with an alpha channel. A row equal to the one above is filtered Up (all zeros) and
// written as a compressed form made once for all such rows; the other rows go unfiltered in a
// palette, else by Up or Sub, whichever leaves smaller differences. The bands are compressed on
// several cores, each on its own, and joined without being decoded again; each is an IDAT chunk.
// Raises Exception for an empty picture, and what `write` raises.
void EncodePng(const TPngSource& source, const TPngWriter& write);

// The same for an image held whole (any format), into memory. Raises Exception for a null image.
QByteArray EncodePng(const QImage& image);
