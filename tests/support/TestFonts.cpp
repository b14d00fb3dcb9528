#include "TestFonts.h"

TFont Font8x16() {
    TFont font;
    font.SetName(QStringLiteral("IPAGothic"));
    font.SetHeight(-15);
    font.SetCharset(SHIFTJIS_CHARSET);
    return font;
}

TFont Font8x17() {
    TFont font;
    font.SetName(QStringLiteral("ＭＳ ゴシック"));
    font.SetHeight(-16);
    font.SetCharset(SHIFTJIS_CHARSET);
    return font;
}
