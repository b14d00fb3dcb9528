// JPEG photos, decoded in full by libjpeg while they are read.
#pragma once

#include "PixelGraphic.h"

#include <QByteArrayView>
#include <memory>

class TJPEGImage : public TPixelGraphic {
  public:
    using TPixelGraphic::TPixelGraphic;
};

// Decodes a whole JPEG file: RGB, grey for a greyscale file, CMYK converted to RGB. Raises
// EInvalidGraphic "JPEG エラー #n" with libjpeg's message code for any error or warning, and
// EOutOfResources for a picture too large to hold.
std::unique_ptr<TJPEGImage> ReadJpeg(QByteArrayView data);
