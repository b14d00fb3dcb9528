#include "Metafile.h"

#include "EnhancedMetafile.h"
#include "Exceptions.h"
#include "LittleEndian.h"
#include "Messages.h"
#include "PlaceableMetafile.h"

void RaiseBadMetafile() {
    throw EInvalidGraphic(Message(QT_TRANSLATE_NOOP("Picture", "Metafile is not valid")));
}

QImage MetafileCanvas(std::int64_t width, std::int64_t height, TReadBudget& budget) {
    budget.DeclarePicture(width, height);
    QImage image =
        AllocatePixels(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

std::unique_ptr<TMetafile> ReadMetafile(QByteArrayView data, TReadBudget& budget) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
    if (bytes.Size() > 100 && bytes.U32(0) == 1 && bytes.U32(40) == kEmfSignature)
        return ReadEnhancedMetafile(bytes, budget);
    return ReadPlaceableMetafile(bytes, budget);
}
