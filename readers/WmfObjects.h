// The graphics objects a Windows metafile creates, as the records describe them (sizes in
// logical units), and their Qt equivalents at a given scale.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <cstdint>
#include <variant>

struct TWmfPen {
    std::uint16_t Style = 0; // PS_SOLID
    int Width = 0;           // 0: one device pixel
    QColor Color = Qt::black;
    // `scale` converts logical units to device pixels.
    QPen ToQPen(double scale) const;
};

struct TWmfBrush {
    std::uint16_t Style = 0; // BS_SOLID
    QColor Color = Qt::white;
    std::uint16_t Hatch = 0;
    QImage Pattern; // for a DIB pattern brush
    QBrush ToQBrush() const;
};

struct TWmfFont {
    int Height = 0;     // < 0: character height; > 0: cell height; 0: the default size
    int Escapement = 0; // tenths of a degree
    int Weight = 0;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::uint8_t Charset = 0;
    QString Face;
    // `scale` converts logical units to device pixels.
    QFont ToQFont(double scale) const;
    bool IsShiftJis() const { return Charset == 128; }
};

// Palettes and regions take a place in the object table but draw nothing here.
struct TWmfOtherObject {};

using TWmfObject = std::variant<TWmfOtherObject, TWmfPen, TWmfBrush, TWmfFont>;

// A COLORREF: red, green, blue bytes.
inline QColor ColorFromRef(std::uint32_t ref) {
    return {static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
            static_cast<int>((ref >> 16) & 0xFF)};
}
