#include "Font.h"

#include "ShiftJis.h"

#include <QFontDatabase>
#include <QHash>
#include <cmath>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <string>
#include <unordered_map>

namespace {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace

struct TFont::Resolved {
    QFont font;
    QFontMetrics metrics;
    // Shaping dominates drawing a calendar, and its lines repeat from month to month.
    mutable std::unordered_map<std::string, TTextRun, StringHash, std::equal_to<>> runs;
    explicit Resolved(const QFont& f) : font(f), metrics(f) {}
};

namespace {

constexpr int kPixelsPerInch = 96;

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

} // namespace

QString ResolveFontFamily(const QString& family) {
    static QHash<QString, QString> cache;
    if (const auto it = cache.constFind(family); it != cache.constEnd()) return *it;

    static const QHash<QString, QString> windowsNames = {
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic")},
    };
    QString resolved = windowsNames.value(family, family);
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

int TFont::Size() const {
    return static_cast<int>(std::lround(-static_cast<double>(FHeight) * 72 / kPixelsPerInch));
}

void TFont::SetSize(int points) {
    SetHeight(-static_cast<int>(std::lround(static_cast<double>(points) * kPixelsPerInch / 72)));
}

void TFont::SetStyle(TFontStyles style) {
    FStyle = style;
    Invalidate();
}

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

void TFont::Invalidate() { FResolved.reset(); }

const QFont& TFont::QtFont() const {
    if (!FResolved) {
        QFont font(ResolveFontFamily(FName));
        font.setPixelSize(std::max(1, std::abs(FHeight)));
        font.setBold(Bold());
        font.setItalic((FStyle & fsItalic) != 0);
        font.setUnderline((FStyle & fsUnderline) != 0);
        font.setStrikeOut((FStyle & fsStrikeOut) != 0);
        // Whole-pixel advances, as a character grid needs: a run of n spaces is n spaces wide.
        font.setHintingPreference(QFont::PreferFullHinting);
        FResolved = std::make_shared<const Resolved>(font);
    }
    return FResolved->font;
}

const QFontMetrics& TFont::Metrics() const {
    QtFont();
    return FResolved->metrics;
}

const TTextRun& TFont::Run(std::string_view sjis) const {
    QtFont();
    auto& runs = FResolved->runs;
    if (const auto it = runs.find(sjis); it != runs.end()) return it->second;
    constexpr std::size_t kMaxRuns = 4096;
    if (runs.size() >= kMaxRuns) runs.clear();
    TTextRun run;
    run.Text = SjisToUnicode(sjis);
    run.Advance = FResolved->metrics.horizontalAdvance(run.Text);
    run.Glyphs.setText(run.Text);
    run.Glyphs.setTextFormat(Qt::PlainText);
    run.Glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    run.Glyphs.prepare(QTransform(), FResolved->font);
    return runs.emplace(std::string(sjis), std::move(run)).first->second;
}
