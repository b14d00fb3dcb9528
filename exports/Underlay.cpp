/*
 * Turns picture files into pixels. OpenUnderlay loads the file whole into the calendar; the other
 * way is ReadUnderlaySize first, whose size and orientation then go into UnderlayForSheet, so that
 * a large file need not be decoded in full.
 */
#include "Underlay.h"

#include <QImage>

void PictureToBitmap(const TPicture& picture, TBitmap& back) {
    const TGraphic* graphic = picture.Graphic();
    if (!graphic) return;
    const QImage pixels = graphic->Pixels();
    if (!pixels.isNull()) {
        back.Assign(pixels);
        return;
    }
    back.SetWidth(graphic->Width());
    back.SetHeight(graphic->Height());
    back.Canvas().Draw(0, 0, *graphic);
}

int PictureOrientation(const TPicture& picture) {
    return picture.Graphic() ? picture.Graphic()->Orientation() : 1;
}

int OpenUnderlay(TCalendarX& calendar, TBitmap& back, const QString& fileName) {
    calendar.Picture().LoadFromFile(fileName);
    // Asked while the picture still holds the loaded graphic; Assign below puts the bitmap in its
    // place.
    const int orientation = PictureOrientation(calendar.Picture());
    PictureToBitmap(calendar.Picture(), back);
    calendar.Picture().Assign(back);
    return orientation;
}

TUnderlaySize ReadUnderlaySize(const QString& fileName) {
    TReadRequest request;
    request.SizeOnly = true;
    TPicture picture;
    picture.LoadFromFile(fileName, request);
    return {QSize(picture.Width(), picture.Height()), PictureOrientation(picture)};
}

QImage UnderlayForSheet(const QString& fileName, QSize stored, int orientation, QSize sheet,
                        TUnderlayFit fit) {
    // A 4000 x 3000 picture covering a 1000 x 750 sheet needs only 1000 x 750 pixels.
    const QSize least = PixelsForFit(stored, orientation, sheet, fit);
    TReadRequest request;
    request.LeastWidth = least.width();
    request.LeastHeight = least.height();
    TPicture picture;
    picture.LoadFromFile(fileName, request);
    TBitmap pixels;
    PictureToBitmap(picture, pixels);
    // The pixels are still as stored here, so they are turned last.
    return OrientedPicture(pixels.Image(), orientation);
}
