/*
 * Paints a page back to front: white ground, fills, photos, lines, discs and then texts, so later
 * kinds cover earlier ones. One scale set at the start lets the shapes use millimetres directly.
 * Texts instead take fonts at the reference size from TDesignFonts and shrink them by a transform
 * each, which keeps the drawn widths equal to the measured ones. The painter's state is saved
 * first and restored last.
 */
#include "DesignPainter.h"

#include <QColor>
#include <QPen>
#include <QTransform>
#include <optional>

namespace {

QColor ColorOf(TColor color) { return QColor::fromRgb(static_cast<QRgb>(color)); }

QRectF RectOf(const TMmRect& r) { return {r.X, r.Y, r.W, r.H}; }

} // namespace

void DrawDesignPage(QPainter& painter, const TDesignPage& page, const TDesignFonts& fonts,
                    const std::vector<QImage>& photos, double unitsPerMillimetre) {
    painter.save();
    painter.scale(unitsPerMillimetre, unitsPerMillimetre);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(0, 0, page.Width, page.Height), Qt::white);
    for (const TDesignFill& fill : page.Fills)
        painter.fillRect(RectOf(fill.Box), ColorOf(fill.Color));
    for (std::size_t i = 0; i < page.Photos.size() && i < photos.size(); ++i) {
        const TDesignPhoto& photo = page.Photos[i];
        const QImage& image = photos[i];
        // A null image has no width or height to divide by below; its area keeps what the fills
        // left there.
        if (image.isNull()) continue;
        // The fitted photo fills its area's width or height and is centred in it.
        const QRectF box = RectOf(photo.Box);
        // The smaller ratio keeps the whole image inside the box: 400 x 400 pixels in a box of 100
        // x 50 give 0.125, so 50 x 50 is drawn, 25 in from the left.
        const double scale = std::min(box.width() / image.width(), box.height() / image.height());
        const QSizeF drawn(image.width() * scale, image.height() * scale);
        const QRectF target(box.x() + (box.width() - drawn.width()) / 2,
                            box.y() + (box.height() - drawn.height()) / 2, drawn.width(),
                            drawn.height());
        painter.drawImage(target, image);
    }
    for (const TDesignLine& line : page.Lines) {
        QPen pen(ColorOf(line.Color));
        pen.setWidthF(line.Width);
        // Qt's default square cap would lengthen the line by half its width at both ends.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    }
    for (const TDesignDisc& disc : page.Discs) {
        const QColor color = ColorOf(disc.Color);
        // The outline's middle half its width inside the box.
        const QRectF box = RectOf(disc.Box).adjusted(disc.Width / 2, disc.Width / 2,
                                                     -disc.Width / 2, -disc.Width / 2);
        // The fill goes without a pen, and the outline is stroked once afterwards, whatever the
        // fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Qt's angles in sixteenths of a degree, counterclockwise from three o'clock.
        constexpr int kQuarter = 90 * 16;
        constexpr int kHalf = 180 * 16;
        if (disc.Fill == TDiscFill::Whole) painter.drawEllipse(box);
        // From twelve o'clock, 180 degrees counterclockwise pass nine o'clock and cover the left
        // half; starting at six o'clock covers the right.
        if (disc.Fill == TDiscFill::LeftHalf) painter.drawChord(box, kQuarter, kHalf);
        if (disc.Fill == TDiscFill::RightHalf) painter.drawChord(box, -kQuarter, kHalf);
        QPen pen(color);
        pen.setWidthF(disc.Width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
    }
    // The pen and the font set only where they change, and each text placed by a transform of
    // its own rather than a saved state: a PDF writes a state for every change.
    const QTransform onPage = painter.worldTransform();
    // Empty at first, so that the first text sets its pen whatever the lines and discs left
    // behind.
    std::optional<TColor> color;
    const QFont* font = nullptr;
    for (const TDesignText& text : page.Texts) {
        if (color != text.Color) {
            painter.setPen(ColorOf(text.Color));
            color = text.Color;
        }
        // Comparing addresses is enough, since Font returns a reference to the face stored in
        // `fonts`.
        if (const QFont& wanted = fonts.Font(text.Role, text.Bold); font != &wanted) {
            painter.setFont(wanted);
            font = &wanted;
        }
        const double scale = text.Size / TDesignFonts::kReferenceSize;
        // Qt applies the factors from left to right: the glyphs shrink about their baseline
        // origin, move to the baseline in millimetres, then go through the page's transform, which
        // setWorldTransform would otherwise replace.
        painter.setWorldTransform(
            QTransform::fromScale(scale, scale) *
            QTransform::fromTranslate(text.Box.X,
                                      text.Box.Y + fonts.Ascent(text.Role, text.Bold, text.Size)) *
            onPage);
        painter.drawText(QPointF(0, 0), QString::fromStdString(text.Text));
    }
    painter.restore();
}
