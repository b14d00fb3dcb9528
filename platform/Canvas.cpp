#include "Canvas.h"

#include "Bitmap.h"
#include "ShiftJis.h"

namespace {

QColor ToQColor(TColor c) {
    return QColor::fromRgb(c);
}

} // namespace

TCanvas::TCanvas(TBitmap& owner) : FOwner(owner) {}

TCanvas::~TCanvas() {
    Release();
}

QPainter& TCanvas::Painter() {
    if (!FPainter) {
        FPainter.emplace(&FOwner.FImage);
        FPainter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
        FPainterFont = nullptr;
    }
    const QFont& font = FFont.QtFont();
    if (FPainterFont != &font) {
        FPainter->setFont(font);
        FPainterFont = &font;
    }
    return *FPainter;
}

void TCanvas::Release() {
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
    FPainterFont = nullptr;
}

void TCanvas::TextOut(int x, int y, std::string_view sjis) {
    if (FOwner.FImage.isNull()) return;
    const QString text = SjisToUnicode(sjis);
    const QFontMetrics& m = FFont.Metrics();
    QPainter& p = Painter();
    p.fillRect(x, y, m.horizontalAdvance(text), m.height(), ToQColor(FBrushColor));
    p.setPen(QPen(ToQColor(FFont.Color()), 1, Qt::SolidLine, Qt::FlatCap));
    p.drawText(QPoint(x, y + m.ascent()), text);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    Changed();
}

TSize TCanvas::TextExtent(std::string_view sjis) const {
    const QFontMetrics& m = FFont.Metrics();
    return {m.horizontalAdvance(SjisToUnicode(sjis)), m.height()};
}

void TCanvas::FillRect(const TRect& rect) {
    if (FOwner.FImage.isNull()) return;
    Painter().fillRect(QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
                       ToQColor(FBrushColor));
    Changed();
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    if (!FOwner.FImage.isNull()) {
        Painter().drawLine(FPenPos.X, FPenPos.Y, x, y);
        Changed();
    }
    FPenPos = {x, y};
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    graphic.DrawOn(*this, x, y);
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
    if (FOwner.FImage.isNull() || image.isNull()) return;
    Painter().drawImage(QPoint(x, y), image);
    Changed();
}
