// A font as the engine and the window describe it: family, height, style, colour, character set.
#pragma once

#include "Types.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

// A Shift-JIS string laid out once in a font: its text, advance and prepared glyphs.
struct TTextRun {
    QString Text;
    int Advance = 0;
    QStaticText Glyphs;
};

enum TFontStyle : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};
using TFontStyles = std::uint8_t;

constexpr int DEFAULT_CHARSET = 1;
constexpr int SHIFTJIS_CHARSET = 128;

// The family Qt is given for a requested family: the Windows Japanese Gothic names map to the
// IPA fonts (fixed pitch and proportional); a family the system lacks falls back to
// fontconfig's best Japanese match, so kanji always render.
QString ResolveFontFamily(const QString& family);

class TFont {
  public:
    TFont();

    const QString& Name() const { return FName; }
    void SetName(const QString& name);

    // Negative: the character height in pixels; positive: the cell height in pixels.
    int Height() const { return FHeight; }
    void SetHeight(int height);
    // Size in points at 96 pixels per inch.
    int Size() const;
    void SetSize(int points);

    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    bool Bold() const { return (FStyle & fsBold) != 0; }

    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

    int Charset() const { return FCharset; }
    void SetCharset(int charset) { FCharset = charset; }

    // Copies every attribute.
    void Assign(const TFont& other);

    // The Qt font for drawing and measuring, built once per change of family, height or style.
    const QFont& QtFont() const;
    const QFontMetrics& Metrics() const;
    // The layout of a string in this font; strings drawn again reuse their first layout.
    const TTextRun& Run(std::string_view sjis) const;

    // Builds a font from a Qt font (family, pixel or point size, style); colour stays.
    void AssignQFont(const QFont& font);

  private:
    struct Resolved;
    void Invalidate();

    QString FName;
    int FHeight;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    int FCharset = DEFAULT_CHARSET;
    mutable std::shared_ptr<const Resolved> FResolved;
};
