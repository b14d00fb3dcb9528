/*
 * Draws decoded pixels and makes what a reader answers with: a size alone, or an image to fill.
 * AllocatePixels turns a failed allocation, which shows as a null image, into an exception, so its
 * callers need no null test.
 */
#include "PixelGraphic.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "Messages.h"

#include <QPainter>
#include <string>

void TPixelGraphic::Paint(QPainter& painter, int x, int y) const {
    if (!FImage.isNull()) painter.drawImage(x, y, FImage);
}

std::unique_ptr<TGraphic> DeclaredPictureSize(std::int64_t width, std::int64_t height,
                                              TReadBudget& budget, int orientation) {
    // Declared before the narrowing to int, so a size the budget refuses is never cut to 32 bits.
    budget.DeclarePicture(width, height);
    return std::make_unique<TPictureSize>(static_cast<int>(width), static_cast<int>(height),
                                          orientation);
}

QImage AllocatePixels(int width, int height, QImage::Format format) {
    QImage image = AllocateImage(width, height, format);
    if (image.isNull())
        throw EOutOfResources(
            Message(QT_TRANSLATE_NOOP("Picture", "Cannot allocate the picture: %1 x %2 pixels"),
                    {std::to_string(width), std::to_string(height)}));
    return image;
}
