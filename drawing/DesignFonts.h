// The fonts a design is drawn in, one family for each role, and the measure the design layouts
// ask: advances and line heights scaled from one reference size without hinting, so that what
// is measured is what every surface draws.
#pragma once

#include "Design.h"
#include "TextMeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TDesignFamilies {
    QString Title;
    QString Number;
    QString Text;
};

class TDesignFonts final : public TTextMeasure {
  public:
    // Each family as Qt is to find it (resolved through fontconfig beforehand).
    explicit TDesignFonts(const TDesignFamilies& families);

    double Width(std::string_view text, TFontRole role, bool bold, double size) override;
    double LineHeight(TFontRole role, bool bold, double size) override;
    // The ascent at `size`, in millimetres: where the baseline lies below a text box's top.
    double Ascent(TFontRole role, bool bold, double size) const;

    // The font of a role at the reference size, and that size in its units.
    const QFont& Font(TFontRole role, bool bold) const;
    static constexpr double kReferenceSize = 100;

    // The characters of the pages' texts that the font of their role has no glyph for (Qt draws
    // them in another font), each once, by role; empty when none is missing.
    QString MissingCharacters(const std::vector<TDesignPage>& pages) const;

  private:
    struct TFace {
        QFont Font;
        std::unique_ptr<QFontMetricsF> Metrics;
        // The advances measured, at the reference size, by text.
        std::map<std::string, double, std::less<>> Advances;
    };
    const TFace& Face(TFontRole role, bool bold) const;

    std::array<TFace, 6> FFaces; // by role, regular and bold
};
