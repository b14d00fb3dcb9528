// GIF pictures: the first frame on a picture of the full logical-screen size.
#pragma once

#include "PixelGraphic.h"

#include <QByteArrayView>
#include <memory>

class TGIFImage : public TPixelGraphic {
  public:
    using TPixelGraphic::TPixelGraphic;
};

// Decodes the first frame of a GIF file through giflib and draws it at its place on a picture
// of the logical screen's size, filled with the background colour (white when the file has
// no global colour map or its background is the transparent colour); transparent pixels show
// what lies beneath. Raises EInvalidGraphic with giflib's message for a damaged file and
// EOutOfResources for a picture too large to hold.
std::unique_ptr<TGIFImage> ReadGif(QByteArrayView data);
