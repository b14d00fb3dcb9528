#include "PictureReaders.h"

#include "BitmapReader.h"
#include "GifImage.h"
#include "Icon.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "Picture.h"

#include <QImageReader>

void RegisterPictureReaders() {
    // Qt's readers refuse pictures above their own allocation limit; ours is the bitmap limit,
    // checked before Qt is asked.
    constexpr int kLimitMegabytes =
        static_cast<int>(kMaxBitmapPixels * 4 / (std::int64_t{1} << 20));
    if (QImageReader::allocationLimit() < kLimitMegabytes)
        QImageReader::setAllocationLimit(kLimitMegabytes);

    TPicture::RegisterFileFormat({"bmp", "Bitmap", ReadBitmap});
    TPicture::RegisterFileFormat({"jpg", "JPEG", ReadJpeg});
    TPicture::RegisterFileFormat({"jpeg", "JPEG", ReadJpeg});
    TPicture::RegisterFileFormat({"gif", "GIF", ReadGif});
    TPicture::RegisterFileFormat({"emf", "Metafile", ReadMetafile});
    TPicture::RegisterFileFormat({"wmf", "Metafile", ReadMetafile});
    TPicture::RegisterFileFormat({"ico", "Icon", ReadIcon});
}
