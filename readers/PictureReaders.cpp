#include "PictureReaders.h"

#include "BitmapReader.h"
#include "GifImage.h"
#include "Icon.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "Picture.h"

#include "PictureFormats.h"

#include <QImageReader>

namespace {

TGraphicReader ReaderOf(TPictureKind kind) {
    switch (kind) {
    case TPictureKind::Bitmap:
        return ReadBitmap;
    case TPictureKind::Jpeg:
        return ReadJpeg;
    case TPictureKind::Gif:
        return ReadGif;
    case TPictureKind::Metafile:
        return ReadMetafile;
    case TPictureKind::Icon:
        break;
    }
    return ReadIcon;
}

} // namespace

void RegisterPictureReaders() {
    // Qt's readers refuse pictures above their own allocation limit; ours is the bitmap limit,
    // checked before Qt is asked.
    constexpr int kLimitMegabytes =
        static_cast<int>(kMaxBitmapPixels * 4 / (std::int64_t{1} << 20));
    if (QImageReader::allocationLimit() < kLimitMegabytes)
        QImageReader::setAllocationLimit(kLimitMegabytes);

    for (const TPictureFormat& format : kPictureFormats) {
        const auto text = [](std::string_view s) {
            return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
        };
        TPicture::RegisterFileFormat(
            {text(format.Extension), text(format.Description), ReaderOf(format.Kind)});
    }
}
