// Windows bitmap files, read into a bitmap.
#pragma once

#include "Bitmap.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <memory>

// The header is checked as a whole first (signature, header size, planes, bit count and
// compression): a file that fails is damaged, "ビットマップイメージが不正です"; then its size,
// EOutOfResources for one too large; then whether its bits hold the whole picture (damaged when
// not). Top-down bitmaps are read too; channels of fewer than 8 bits are scaled so that their
// largest value is 255. A reading that asks only for the size (TReadRequest) gets it there.
std::unique_ptr<TGraphic> ReadBitmap(QByteArrayView data, TReadBudget& budget);
