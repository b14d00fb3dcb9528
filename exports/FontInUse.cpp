#include "FontInUse.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <fontconfig/fontconfig.h>

namespace {

// Whether fontconfig has a font of the family under any of its names: Qt lists a family under
// the name of the user's language only (IPAGothic as IPAゴシック in Japanese, under X11).
bool FontconfigHasFamily(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

QString FamilyInUse(const TFont& font) { return QFontInfo(font.QtFont()).family(); }

bool FamilyInstalled(const QString& family) {
    const QString mapped = MappedFontFamily(family);
    return QFontDatabase::hasFamily(mapped) || FontconfigHasFamily(mapped);
}

QString MissingCalendarCharacters(const TFont& font) {
    // The font itself, without the fallback fonts Qt would draw the missing glyphs with.
    const QRawFont raw = QRawFont::fromFont(font.QtFont());
    QString missing;
    for (const QChar c : QStringLiteral("日月火水木金土0123456789"))
        if (!raw.supportsCharacter(c)) missing += c;
    return missing;
}
