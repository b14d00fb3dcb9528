#include "Icon.h"

#include "QtImageDecoder.h"

#include <QPainter>

void TIcon::Paint(QPainter& painter, int x, int y) const {
    if (!FImage.isNull()) painter.drawImage(x, y, FImage);
}

std::unique_ptr<TIcon> ReadIcon(QByteArrayView data) {
    return std::make_unique<TIcon>(DecodeWithQt(data, "ico", "アイコンイメージが不正です"));
}
