/*
 * Turns the pens, brushes and fonts that metafile records describe into Qt's own. The pen and font
 * conversions multiply their logical sizes by the caller's scale, while a brush converts without
 * one. None of them changes its object, so one object can be converted again when the scale
 * changes. Style numbers without a case of their own end as a solid line or a plain fill.
 */
#include "WmfObjects.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Glyphs larger than this are drawn at this size; nothing sensible is that large.
constexpr double kMaxFontPixels = 4096;
constexpr int kDefaultFontPixels = 12;

} // namespace

// One style word holds three choices: the line in the low four bits, the cap in 0x0F00 and the
// join in 0xF000. So 0x1201 is a dashed line with flat caps and bevel joins.
QPen TWmfPen::ToQPen(double scale) const {
    const int style = Style & 0x0F;
    if (style == 5) return Qt::NoPen; // PS_NULL
    QPen pen(Color);
    const double width = std::min(std::abs(Width * scale), kMaxFontPixels);
    // Thin lines stay visible: a width of 3 at scale 0.2 is 0.6 pixels and becomes 1.
    pen.setWidthF(width < 1 ? 1 : width);
    switch (style) {
    case 1:
        pen.setStyle(Qt::DashLine);
        break;
    case 2:
        pen.setStyle(Qt::DotLine);
        break;
    case 3:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    switch (Style & 0x0F00) {
    case 0x0100:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case 0x0200:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        pen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (Style & 0xF000) {
    case 0x1000:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return pen;
}

QBrush TWmfBrush::ToQBrush() const {
    switch (Style) {
    case 0: // BS_SOLID
        return {Color};
    case 1: // BS_NULL
        return Qt::NoBrush;
    case 2: { // BS_HATCHED
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                      Qt::FDiagPattern, Qt::BDiagPattern,
                                                      Qt::CrossPattern, Qt::DiagCrossPattern};
        // The test keeps the index within the six patterns; a larger hatch number fills solid.
        return {Color, Hatch < 6 ? kHatches[Hatch] : Qt::SolidPattern};
    }
    case 5: // BS_DIBPATTERN
    case 6: // BS_DIBPATTERNPT
        if (!Pattern.isNull()) return QBrush(Pattern);
        return {Color};
    default:
        return {Color};
    }
}

QFont TWmfFont::ToQFont(double scale) const {
    QFont font;
    if (!Face.isEmpty()) font.setFamilies({Face});
    double pixels = std::abs(Height * scale);
    if (Height > 0) {
        // A cell height: the character height is the cell without its internal leading.
        QFont probe = font;
        probe.setPixelSize(100);
        const double cell = QFontMetricsF(probe).height();
        // The probe gives the ratio of cell to character height: a 24 pixel cell, in a font whose
        // cell is 120 at size 100, needs size 20.
        if (cell > 0) pixels = pixels * 100 / cell;
    }
    if (Height == 0) pixels = kDefaultFontPixels;
    // Qt takes whole pixel sizes above zero, hence the rounding and the lower bound.
    font.setPixelSize(static_cast<int>(std::clamp(std::round(pixels), 1.0, kMaxFontPixels)));
    if (Weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(Weight, 100, 900)));
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}
