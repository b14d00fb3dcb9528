// The graphics objects of Windows and enhanced metafiles (pens, brushes, fonts, patterns), as
// the records describe them (sizes in logical units), and their Qt equivalents at a given scale.
// Both players keep them in the same object table.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace Readers {

struct TGdiPen {
    std::uint32_t Style = 0; // PS_SOLID
    double Width = 0;        // 0: one device pixel
    QColor Color = Qt::black;
    // `scale` converts logical units to device pixels.
    QPen ToQPen(double scale) const;
    bool IsNull() const { return (Style & 0x0Fu) == 5; }
    // The width in device pixels that drawing with it costs.
    double DeviceWidth(double scale) const;
};

struct TGdiBrush {
    std::uint32_t Style = 0; // BS_SOLID
    QColor Color = Qt::white;
    std::uint32_t Hatch = 0;
    QImage Pattern; // a DIB pattern brush's bitmap, decoded once when it is created
    QBrush ToQBrush() const;
    bool IsNull() const { return Style == 1; }
};

// A font as Qt resolves it at one pixel size, with its metrics.
struct TResolvedFont {
    int PixelSize = 0;
    QFont Font;
    QFontMetricsF Metrics{QFont()};
    QRawFont Raw; // the font Qt chose for the family, for glyph runs
};

struct TGdiFont {
    int Height = 0;     // < 0: character height; > 0: cell height; 0: the default size
    int Escapement = 0; // tenths of a degree
    int Weight = 0;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::uint8_t Charset = 0;
    QString Face;

    // The font at `scale` (logical units to device pixels). Resolved once for each scale the
    // font is drawn at, in a cache its copies share.
    const TResolvedFont& Resolve(double scale) const;

  private:
    struct TCache {
        std::optional<double> CellToCharacter; // a cell height's share of character height
        double Scale = -1;
        TResolvedFont Resolved;
    };
    std::shared_ptr<TCache> FCache = std::make_shared<TCache>();
};

// Palettes and regions take a place in the object table but draw nothing here.
struct TGdiOtherObject {};

using TGdiObject = std::variant<TGdiOtherObject, TGdiPen, TGdiBrush, TGdiFont>;

// A COLORREF: red, green, blue bytes.
inline QColor ColorFromRef(std::uint32_t ref) {
    return {static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
            static_cast<int>((ref >> 16) & 0xFF)};
}

} // namespace Readers
