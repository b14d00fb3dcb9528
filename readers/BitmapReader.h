// Windows bitmap files, read into a bitmap.
#pragma once

#include "Bitmap.h"

#include <QByteArrayView>
#include <memory>

// Raises EInvalidGraphic "ビットマップイメージが不正です" for a damaged file and
// EOutOfResources for one that declares too large a picture.
std::unique_ptr<TBitmap> ReadBitmap(QByteArrayView data);
