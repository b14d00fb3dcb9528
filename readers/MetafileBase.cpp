/*
 * Holds the damage error and the canvas shared by the metafile readers; the budget is asked first,
 * so a refused size allocates no pixels.
 */
#include "MetafileBase.h"

#include "Exceptions.h"
#include "Messages.h"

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
