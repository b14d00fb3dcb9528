/*
 * Turns a font description into one resolved font that drawing and measuring share. The setters
 * store a value and drop the resolved font; the next call that needs it goes through Resolved,
 * which finds an installed family, sets up a QFont and wraps it in a TResolvedFont. That object
 * works out the line figures once and keeps a cache of laid-out texts, so dropping it also drops
 * every layout made with the old settings.
 */
#include "Font.h"

#include "ResolvedFont_p.h"
#include "ShiftJis.h"
#include "WindowsFontNames.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPixelsPerInch = 96;

// An empty family leaves only the language to match on. The matched name points into the match
// pattern, so it is copied to a QString before that pattern is destroyed. The result is empty when
// fontconfig finds nothing.
QString FontconfigJapaneseMatch(const QString& family) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    if (!name.isEmpty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString found;
    FcChar8* matched = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        found = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

struct TDesignLine {
    double Ascent = 0;  // in ems
    double Descent = 0; // in ems, positive below the baseline
};

// The ascender and descender of the font's horizontal header, in ems.
std::optional<TDesignLine> DesignLine(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() <= 0) return std::nullopt;
    const QByteArray hhea = raw.fontTable("hhea");
    // The ascender is the big-endian 16-bit value at bytes 4 and 5, the descender the one at bytes
    // 6 and 7, so a table under 8 bytes cannot be read.
    if (hhea.size() < 8) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(hhea.constData());
    const qint16 ascender = qFromBigEndian<qint16>(bytes + 4);
    const qint16 descender = qFromBigEndian<qint16>(bytes + 6);
    // The descender is negative below the baseline. Implausible signs give no result, and the
    // caller then uses Qt's own metrics.
    if (ascender <= 0 || descender > 0) return std::nullopt;
    return TDesignLine{ascender / raw.unitsPerEm(), -descender / raw.unitsPerEm()};
}

// The pixel size for a height: its magnitude, at least 1.
int PixelSize(int height) {
    // The magnitude of INT_MIN does not fit in an int, so std::abs would overflow.
    if (height == INT_MIN) return INT_MAX;
    return std::max(1, std::abs(height));
}

// A pixel figure rounded once, held in an int.
int RoundPixels(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, static_cast<double>(INT_MAX))));
}

} // namespace

namespace Platform {

TResolvedFont::TResolvedFont(const QFont& font) : FFont(font), FGlyphFont(font), FMetrics(font) {
    // Underlines are left out of the glyph font because Run records the spans to underline
    // separately, word by word.
    FGlyphFont.setUnderline(false);
    const double pixels = FFont.pixelSize();
    if (const auto line = DesignLine(FFont)) {
        // The sum is rounded once, not each part: with ascender 1802, descender -246 and 2048
        // units per em at 16 pixels, the line is 16 high and the ascent 14.08 becomes 14.
        FLineHeight = RoundPixels((line->Ascent + line->Descent) * pixels);
        FAscent = RoundPixels(line->Ascent * pixels);
    } else {
        FLineHeight = FMetrics.height();
        FAscent = FMetrics.ascent();
    }
    FUnderlineThickness = std::clamp(FMetrics.lineWidth(), 1, std::max(1, FLineHeight));
    // Keeps the underline inside the line's cells. With ascent 14, line height 16, thickness 1 and
    // an underline position of 3, 17 is cut to 15, the last row.
    FUnderlineTop = std::clamp(FAscent + FMetrics.underlinePos(), 0,
                               std::max(0, FLineHeight - FUnderlineThickness));
}

const TTextRun& TResolvedFont::Run(std::string_view sjis) const {
    if (const auto it = FRuns.find(sjis); it != FRuns.end()) return it->second;
    constexpr std::size_t kMaxRuns = 4096;
    // A full cache is emptied as a whole, which ends every run returned before; a reference from
    // Run must not be kept across a later call.
    if (FRuns.size() >= kMaxRuns) FRuns.clear();
    TTextRun run;
    run.Text = SjisToUnicode(sjis);
    run.Advance = FMetrics.horizontalAdvance(run.Text);
    run.Glyphs.setText(run.Text);
    // Without this, QStaticText would guess the format and could take text that looks like markup
    // for rich text.
    run.Glyphs.setTextFormat(Qt::PlainText);
    run.Glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    run.Glyphs.prepare(QTransform(), FGlyphFont);
    if (Underlined()) {
        const QString& text = run.Text;
        // Each word is stored as its left and right edge, both measured from the start of the text
        // so that they include the advances before them. With 8-pixel characters "ab cd" gives (0,
        // 16) and (24, 40). Only the ASCII space separates words.
        for (qsizetype i = 0; i < text.size();) {
            if (text[i] == QLatin1Char(' ')) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text[end] != QLatin1Char(' '))
                ++end;
            run.Words.emplace_back(FMetrics.horizontalAdvance(text.left(i)),
                                   FMetrics.horizontalAdvance(text.left(end)));
            i = end;
        }
    }
    return FRuns.emplace(std::string(sjis), std::move(run)).first->second;
}

} // namespace Platform

QString MappedFontFamily(const QString& family) {
    const QByteArray name = family.toUtf8();
    for (const TWindowsFontName& font : kWindowsFontNames)
        if (name == font.Windows) return QString::fromUtf8(font.Ipa);
    return family;
}

QString ResolveFontFamily(const QString& family) {
    // Keyed by the requested name, and fallbacks are kept too, so a font installed later is not
    // noticed for a name already asked for.
    static QHash<QString, QString> cache;
    if (const auto it = cache.constFind(family); it != cache.constEnd()) return *it;

    QString resolved = MappedFontFamily(family);
    if (!QFontDatabase::hasFamily(resolved)) {
        const QString fallback = FontconfigJapaneseMatch(resolved);
        if (!fallback.isEmpty()) resolved = fallback;
    }
    cache.insert(family, resolved);
    return resolved;
}

TFont::TFont() : FName(QStringLiteral("IPAGothic")), FHeight(-16) {}

void TFont::SetName(const QString& name) {
    FName = name;
    Invalidate();
}

void TFont::SetHeight(int height) {
    FHeight = height;
    Invalidate();
}

void TFont::SetStyle(TFontStyles style) {
    FStyle = style;
    Invalidate();
}

// If the other font has not been resolved yet, the shared pointer is empty and each font later
// builds its own.
void TFont::Assign(const TFont& other) {
    if (this == &other) return;
    FName = other.FName;
    FHeight = other.FHeight;
    FStyle = other.FStyle;
    FColor = other.FColor;
    FCharset = other.FCharset;
    // Same family, height and style: the resolved Qt font is shared.
    FResolved = other.FResolved;
}

void TFont::AssignQFont(const QFont& font) {
    FName = font.family();
    if (font.pixelSize() > 0)
        FHeight = -font.pixelSize();
    else
        FHeight = -static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerInch / 72));
    TFontStyles style = 0;
    if (font.bold()) style |= fsBold;
    if (font.italic()) style |= fsItalic;
    if (font.underline()) style |= fsUnderline;
    if (font.strikeOut()) style |= fsStrikeOut;
    FStyle = style;
    Invalidate();
}

// Only this font lets go of the resolved object; holders of another shared pointer, such as equal
// copies, keep it alive.
void TFont::Invalidate() { FResolved.reset(); }

const std::shared_ptr<const Platform::TResolvedFont>& TFont::Resolved() const {
    if (!FResolved) {
        QFont font(ResolveFontFamily(FName));
        font.setPixelSize(PixelSize(FHeight));
        font.setBold(Bold());
        font.setItalic((FStyle & fsItalic) != 0);
        font.setUnderline((FStyle & fsUnderline) != 0);
        font.setStrikeOut((FStyle & fsStrikeOut) != 0);
        // Whole-pixel advances, as a character grid needs: a run of n spaces is n spaces wide.
        font.setHintingPreference(QFont::PreferFullHinting);
        FResolved = std::make_shared<const Platform::TResolvedFont>(font);
    }
    return FResolved;
}

const QFont& TFont::QtFont() const { return Resolved()->Font(); }

const QFontMetrics& TFont::Metrics() const { return Resolved()->Metrics(); }

int TFont::LineHeight() const { return Resolved()->LineHeight(); }
