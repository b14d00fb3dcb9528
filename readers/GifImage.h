// GIF pictures: the first frame on a picture of the full logical-screen size.
#pragma once

#include "PixelGraphic.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <memory>

class TGIFImage : public TPixelGraphic {
  public:
    using TPixelGraphic::TPixelGraphic;
};

// Decodes the first frame of a GIF file through giflib and draws it at its place on a white
// picture of the logical screen's size: transparent pixels and the screen the frame leaves
// uncovered are white. Raises EInvalidGraphic with giflib's message for a damaged file and
// EOutOfResources for a picture too large to hold.
std::unique_ptr<TGraphic> ReadGif(QByteArrayView data, TReadBudget& budget);
