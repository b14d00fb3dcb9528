#include "Metafile.h"

#include "EnhancedMetafile.h"
#include "Exceptions.h"
#include "LittleEndian.h"
#include "PlaceableMetafile.h"

#include <QPainter>
#include <string>

void RaiseBadMetafile() { throw EInvalidGraphic(kBadMetafileMessage); }

void RaiseTooManyRecords(std::size_t limit) {
    throw EInvalidGraphic("メタファイルのレコードが多すぎます (上限 " + std::to_string(limit) +
                          ")");
}

void TMetafile::Paint(QPainter& painter, int x, int y) const {
    painter.save();
    painter.setClipRect(x, y, FWidth, FHeight, Qt::IntersectClip);
    painter.drawPicture(x, y, FPicture);
    painter.restore();
}

std::unique_ptr<TMetafile> ReadMetafile(QByteArrayView data) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
    if (bytes.Size() > 100 && bytes.U32(0) == 1 && bytes.U32(40) == kEmfSignature)
        return ReadEnhancedMetafile(bytes);
    return ReadPlaceableMetafile(bytes);
}
