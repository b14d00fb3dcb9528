#include "FontInUse.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

QString FamilyInUse(const TFont& font) { return QFontInfo(font.QtFont()).family(); }

bool FamilyInstalled(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return true;
    // The names the platform maps to IPAGothic and IPAPGothic.
    static const QStringList windowsGothic = {
        QStringLiteral("ＭＳ ゴシック"),   QStringLiteral("MS Gothic"),
        QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
        QStringLiteral("MS UI Gothic"),
    };
    return windowsGothic.contains(family) && QFontDatabase::hasFamily(ResolveFontFamily(family));
}
