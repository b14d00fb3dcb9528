// What a TFont resolves to for drawing: the Qt font, its line metrics as the font's design gives
// them, and the layouts of the strings drawn in it. Private to the platform layer.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// A Shift-JIS string laid out once in a font: its text, advance and prepared glyphs.
struct TTextRun {
    QString Text;
    int Advance = 0;
    QStaticText Glyphs;
};

// Shared by every TFont with the same family, height and style; a change of any of them makes a
// new one, so a canvas can tell a changed font by the object it holds. The run cache is not
// locked: GUI thread only.
class TResolvedFont {
  public:
    explicit TResolvedFont(const QFont& font);
    TResolvedFont(const TResolvedFont&) = delete;
    TResolvedFont& operator=(const TResolvedFont&) = delete;

    const QFont& Font() const { return FFont; }
    const QFontMetrics& Metrics() const { return FMetrics; }
    // The height of a text line: the font's design ascent plus descent, scaled to the pixel size
    // and rounded once.
    int LineHeight() const { return FLineHeight; }
    // The baseline's distance from the top of the line: the design ascent, scaled and rounded.
    int Ascent() const { return FAscent; }
    // How far below its usual place Qt must draw the glyphs to put them on that baseline.
    int GlyphOffset() const { return FAscent - FMetrics.ascent(); }

    // The layout of a string; strings drawn again reuse their first layout.
    const TTextRun& Run(std::string_view sjis) const;

  private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    QFont FFont;
    QFontMetrics FMetrics;
    int FLineHeight = 0;
    int FAscent = 0;
    // Shaping dominates drawing a calendar, and its lines repeat from month to month.
    mutable std::unordered_map<std::string, TTextRun, StringHash, std::equal_to<>> FRuns;
};
