#include "FontInUse.h"

#include <QFontDatabase>
#include <QFontInfo>

QString FamilyInUse(const TFont& font) { return QFontInfo(font.QtFont()).family(); }

bool FamilyInstalled(const QString& family) {
    return QFontDatabase::hasFamily(MappedFontFamily(family));
}
