// What a TFont resolves to for drawing: the Qt font, its line metrics as the font's design gives
// them, and the layouts of the strings drawn in it. Private to the platform layer, in its own
// namespace: other rooms have types of these names.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// A Shift-JIS string laid out once in a font: its text, advance and prepared glyphs, and for an
// underlined font where the words (runs of non-blanks) begin and end.
struct TTextRun {
    QString Text;
    int Advance = 0;
    QStaticText Glyphs;
    std::vector<std::pair<int, int>> Words;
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
    // The font the glyphs are drawn in: without the underline, which the canvas draws itself.
    const QFont& GlyphFont() const { return FGlyphFont; }
    bool Underlined() const { return FFont.underline(); }
    // The underline's top row from the top of the line, and its thickness: Qt's place for it,
    // moved up into the line when it would lie below.
    int UnderlineTop() const { return FUnderlineTop; }
    int UnderlineThickness() const { return FUnderlineThickness; }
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
    QFont FGlyphFont;
    QFontMetrics FMetrics;
    int FLineHeight = 0;
    int FAscent = 0;
    int FUnderlineTop = 0;
    int FUnderlineThickness = 1;
    // Shaping dominates drawing a calendar, and its lines repeat from month to month.
    mutable std::unordered_map<std::string, TTextRun, StringHash, std::equal_to<>> FRuns;
};

} // namespace Platform
