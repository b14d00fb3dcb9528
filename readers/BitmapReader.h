// Windows bitmap files, read into a bitmap.
#pragma once

#include "Bitmap.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <memory>

// The header is checked as a whole first (signature, header size, planes, bit count and
// compression): a file that fails is damaged, "ビットマップイメージが不正です"; then its size,
// EOutOfResources for one too large. Top-down bitmaps are read too; channels of fewer than 8
// bits are scaled so that their largest value is 255.
std::unique_ptr<TBitmap> ReadBitmap(QByteArrayView data, TReadBudget& budget);
