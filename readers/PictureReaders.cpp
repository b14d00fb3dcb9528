/*
 * Tells TPicture, for each entry of kPictureFormats, which function reads files of an extension
 * and which test recognises the start of such a file. ReaderOf gives the function that reads the
 * whole data, HeadOf a cheap test on the first bytes alone. A head that passes may still be
 * refused by its reader, as with a placeable metafile whose checksum is wrong.
 */
#include "PictureReaders.h"

#include "BitmapReader.h"
#include "GifImage.h"
#include "Icon.h"
#include "JpegImage.h"
#include "LittleEndian.h"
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

// Whether the first bytes can begin a file of the kind: its signature and, where the file's
// header has one, a header size the readers take.
bool HeadOf(TPictureKind kind, QByteArrayView head) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(head.data()),
                              static_cast<std::size_t>(head.size()));
    switch (kind) {
    case TPictureKind::Bitmap: {
        // Reads past the end yield 0, so a head shorter than 18 bytes gives size 0 and is refused.
        const std::uint32_t info = bytes.U32(14);
        return head.startsWith("BM") && (info == 12 || info == 40 || info == 52 || info == 56 ||
                                         info == 64 || info == 108 || info == 124);
    }
    case TPictureKind::Jpeg:
        return head.startsWith("\xFF\xD8\xFF");
    case TPictureKind::Gif:
        return head.startsWith("GIF87a") || head.startsWith("GIF89a");
    case TPictureKind::Metafile: {
        constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
        constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
        // An enhanced metafile begins with the words 1 and 0, so it cannot pass the last test,
        // which wants 9 in the second word; its signature needs a head of at least 44 bytes.
        const std::uint32_t type = bytes.U16(0);
        return (bytes.U32(0) == 1 && bytes.U32(40) == kEmfSignature) ||
               bytes.U32(0) == kPlaceableKey || ((type == 1 || type == 2) && bytes.U16(2) == 9);
    }
    case TPictureKind::Icon:
        break;
    }
    // An empty head reads as zeros and fails on the second word; a count of 0 in the third is
    // refused too.
    return bytes.U16(0) == 0 && (bytes.U16(2) == 1 || bytes.U16(2) == 2) && bytes.U16(4) > 0;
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
        TPicture::RegisterFileHead(
            text(format.Extension),
            [kind = format.Kind](QByteArrayView head) { return HeadOf(kind, head); });
    }
}
