// JPEG photos, decoded in full by libjpeg while they are read.
#pragma once

#include "PixelGraphic.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <memory>

class TJPEGImage : public TPixelGraphic {
  public:
    TJPEGImage(QImage image, int orientation)
        : TPixelGraphic(std::move(image)), FOrientation(orientation) {}
    // The EXIF orientation of the photo (1 to 8; 1, upright, when the file gives none): how the
    // stored pixels are to be turned and mirrored to show it upright. The pixels are as stored.
    int Orientation() const override { return FOrientation; }

  private:
    int FOrientation;
};

// Decodes a whole JPEG file straight into the picture's format: RGB32, grey for a greyscale
// file, CMYK converted to RGB. Warnings (bytes before a marker, corrupt or missing data) are not
// errors: a truncated file shows as far as it decodes. Raises EInvalidGraphic "JPEG エラー #n"
// with libjpeg's message code for a header that cannot be read and for fatal errors,
// EOutOfResources for a picture or coefficient memory too large for the budget. As the budget's
// request asks, answers only the size and orientation (TPictureSize) once the header and the
// budget's checks have passed, or decodes at the smallest of 1/8, 1/4, 1/2 and the whole size
// that is at least as large as asked.
std::unique_ptr<TGraphic> ReadJpeg(QByteArrayView data, TReadBudget& budget);

// The EXIF orientation (1 to 8) an APP1 segment's contents (from "Exif\0\0") give, or 1.
int ExifOrientation(QByteArrayView app1);
