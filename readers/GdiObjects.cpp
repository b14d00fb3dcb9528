/*
 * Turns the values of pens, brushes and fonts into Qt's objects. Pens and brushes are converted
 * anew at each call, with a fallback for styles out of range. A font is costlier, so Resolve keeps
 * its last result and converts again only when the scale changes.
 */
#include "GdiObjects.h"

#include <algorithm>
#include <cmath>

namespace Readers {

namespace {

// Pens and glyphs larger than this are drawn at this size; nothing sensible is that large.
constexpr double kMaxDevicePixels = 4096;
constexpr int kDefaultFontPixels = 12;

// The entry of `table` at `index`, or `fallback` past its end.
template <typename T, std::size_t N> T EntryOr(const T (&table)[N], unsigned index, T fallback) {
    return index < N ? table[index] : fallback;
}

} // namespace

// Clamped to 1 to 4096 pixels, the sign dropped: width 3 at scale 0.1 gives 1, not 0.3. ToQPen
// takes its width from here, so the width charged and the width drawn agree.
double TGdiPen::DeviceWidth(double scale) const {
    const double width = std::min(std::abs(Width * scale), kMaxDevicePixels);
    return width < 1 ? 1 : width;
}

QPen TGdiPen::ToQPen(double scale) const {
    const unsigned style = Style & 0x0Fu;
    if (IsNull()) return Qt::NoPen;
    QPen pen(Color);
    pen.setWidthF(DeviceWidth(scale));
    // PS_SOLID .. PS_DASHDOTDOT; PS_ENDCAP_ROUND, _SQUARE, _FLAT; PS_JOIN_ROUND, _BEVEL, _MITER
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine};
    static constexpr Qt::PenCapStyle kCaps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    static constexpr Qt::PenJoinStyle kJoins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    // Three fields of four bits: 0x2201 gives a dashed line, a flat cap and a mitred join.
    pen.setStyle(EntryOr(kStyles, style, Qt::SolidLine));
    pen.setCapStyle(EntryOr(kCaps, (Style >> 8) & 0x0Fu, Qt::RoundCap));
    pen.setJoinStyle(EntryOr(kJoins, (Style >> 12) & 0x0Fu, Qt::RoundJoin));
    return pen;
}

QBrush TGdiBrush::ToQBrush() const {
    switch (Style) {
    case 0: // BS_SOLID
        return {Color};
    case 1: // BS_NULL
        return Qt::NoBrush;
    case 2: { // BS_HATCHED
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                      Qt::FDiagPattern, Qt::BDiagPattern,
                                                      Qt::CrossPattern, Qt::DiagCrossPattern};
        return {Color, EntryOr(kHatches, Hatch, Qt::SolidPattern)};
    }
    case 3: // BS_PATTERN
    case 5: // BS_DIBPATTERN
    case 6: // BS_DIBPATTERNPT
        // Without a decoded bitmap the brush falls back to its plain colour.
        if (!Pattern.isNull()) return QBrush(Pattern);
        return {Color};
    default:
        return {Color};
    }
}

// The cache holds one scale. The returned reference stays the same object, so resolving this font
// or a copy of it at another scale overwrites what an earlier caller still holds.
const TResolvedFont& TGdiFont::Resolve(double scale) const {
    TCache& cache = *FCache;
    if (cache.Scale == scale) return cache.Resolved;
    QFont font;
    if (!Face.isEmpty()) font.setFamilies({Face});
    if (Weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(Weight, 100, 900)));
    font.setItalic(Italic);
    double pixels = std::abs(Height * scale);
    if (Height > 0) {
        // A cell height: the character height is the cell without its internal leading.
        if (!cache.CellToCharacter) {
            // The probe already has the family, weight and italic, which the metrics depend on. A
            // cell of 125 at 100 pixels gives the ratio 0.8, so height 20 at scale 2 becomes 32
            // pixels. The ratio is kept for all scales.
            QFont probe = font;
            probe.setPixelSize(100);
            const double cell = QFontMetricsF(probe).height();
            cache.CellToCharacter = cell > 0 ? 100 / cell : 1.0;
        }
        pixels *= *cache.CellToCharacter;
    }
    if (Height == 0) pixels = kDefaultFontPixels;
    // Qt needs a pixel size above zero, so a tiny height becomes 1.
    font.setPixelSize(static_cast<int>(std::clamp(std::round(pixels), 1.0, kMaxDevicePixels)));
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    cache.Scale = scale;
    cache.Resolved = {font.pixelSize(), font, QFontMetricsF(font), QRawFont::fromFont(font)};
    return cache.Resolved;
}

} // namespace Readers
