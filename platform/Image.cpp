/*
 * Keeps a widget in step with the picture it holds. Changes to the picture or its bitmap's canvas
 * arrive at PictureChanged, which fits the control to the picture under AutoSize and asks for a
 * repaint; paintEvent then paints the graphic at the top-left corner.
 */
#include "Image.h"

#include "Exceptions.h"
#include "Messages.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TImage::TImage(QWidget* owner) : QWidget(owner) {
    FPicture.OnChange = [this] { PictureChanged(); };
}

// Members are destroyed after this body, so the callback is removed first and cannot reach a
// half-destroyed control.
TImage::~TImage() { FPicture.OnChange = nullptr; }

TCanvas& TImage::Canvas() {
    if (!FPicture.Graphic()) {
        // The size first: with AutoSize, giving the picture a bitmap resizes the control to it.
        const int width = Width();
        const int height = Height();
        TBitmap& bitmap = FPicture.Bitmap();
        bitmap.SetSize(width, height);
        // Under AutoSize this restores the control's size, since the bitmap was still empty when
        // the picture first reported it.
        PictureChanged();
        return bitmap.Canvas();
    }
    if (TBitmap* bitmap = FPicture.AsBitmap()) return bitmap->Canvas();
    throw EInvalidGraphicOperation(
        Message(QT_TRANSLATE_NOOP("Picture", "Can only modify an image if it contains a bitmap")));
}

void TImage::SetAutoSize(bool value) {
    FAutoSize = value;
    PictureChanged();
}

void TImage::SetWidth(int value) {
    if (!FAutoSize || !FPicture.Graphic()) resize(std::max(value, 0), height());
}

void TImage::SetHeight(int value) {
    if (!FAutoSize || !FPicture.Graphic()) resize(width(), std::max(value, 0));
}

void TImage::PictureChanged() {
    if (FAutoSize && FPicture.Graphic() &&
        (width() != FPicture.Width() || height() != FPicture.Height()))
        resize(FPicture.Width(), FPicture.Height());
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    const TGraphic* graphic = FPicture.Graphic();
    if (!graphic) return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    graphic->Paint(painter, 0, 0);
}
