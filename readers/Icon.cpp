#include "Icon.h"

#include "QtImageDecoder.h"

std::unique_ptr<TIcon> ReadIcon(QByteArrayView data) {
    return std::make_unique<TIcon>(DecodeWithQt(data, "ico", "アイコンイメージが不正です"));
}
