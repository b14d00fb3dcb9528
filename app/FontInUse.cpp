#include "FontInUse.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

QString FamilyInUse(const TFont& font) { return QFontInfo(font.QtFont()).family(); }

bool FamilyInstalled(const QString& family) {
    return QFontDatabase::hasFamily(MappedFontFamily(family));
}

QString MissingCalendarCharacters(const TFont& font) {
    // The font itself, without the fallback fonts Qt would draw the missing glyphs with.
    const QRawFont raw = QRawFont::fromFont(font.QtFont());
    QString missing;
    for (const QChar c : QStringLiteral("日月火水木金土0123456789"))
        if (!raw.supportsCharacter(c)) missing += c;
    return missing;
}
