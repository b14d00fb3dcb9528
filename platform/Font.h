// A font as the engine and the window describe it: family, height, style, colour, character set.
#pragma once

#include "Types.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class TResolvedFont;
} // namespace Platform

enum TFontStyle : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};
using TFontStyles = std::uint8_t;

constexpr int DEFAULT_CHARSET = 1;
constexpr int SHIFTJIS_CHARSET = 128;

// The family Qt is given for a requested family: the Windows Japanese font names map to the
// IPA fonts (fixed pitch and proportional); a family the system lacks falls back to
// fontconfig's best Japanese match, so kanji always render. Answers are cached: GUI thread only.
QString ResolveFontFamily(const QString& family);
// The family a Windows Japanese font name stands for, in Japanese or in ASCII (MS Gothic and
// MS Mincho, their proportional forms, Meiryo, Yu Gothic, Yu Mincho): IPAGothic, IPAPGothic,
// IPAMincho or IPAPMincho. Any other family as it is. No fallback.
QString MappedFontFamily(const QString& family);

class TFont {
  public:
    TFont();

    const QString& Name() const { return FName; }
    void SetName(const QString& name);

    // The character height in pixels; its sign is not used (Windows' cell heights, positive,
    // are taken as character heights too).
    int Height() const { return FHeight; }
    void SetHeight(int height);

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
    // The height of a text line: the font's design ascent plus descent at its pixel size.
    int LineHeight() const;
    // Everything the font resolves to for drawing, shared by equal copies and made anew by
    // every change of family, height or style. Holds caches without locks: GUI thread only.
    const std::shared_ptr<const Platform::TResolvedFont>& Resolved() const;

    // Builds a font from a Qt font (family, pixel or point size, style); colour stays.
    void AssignQFont(const QFont& font);

  private:
    void Invalidate();

    QString FName;
    int FHeight;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    int FCharset = DEFAULT_CHARSET;
    mutable std::shared_ptr<const Platform::TResolvedFont> FResolved;
};
