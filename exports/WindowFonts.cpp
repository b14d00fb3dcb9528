/*
 * Builds the stored window's fonts from a family and a pixel size.
 */
#include "WindowFonts.h"

#include "WindowSettings.h"

TFont StoredFont(const QString& family, int pixels) {
    TFont font;
    font.SetName(family);
    // Negative heights measure the characters, positive ones the whole cell.
    font.SetHeight(-pixels);
    font.SetCharset(SHIFTJIS_CHARSET);
    font.SetColor(clWindowText);
    font.SetStyle(0);
    return font;
}

TFont TextBoxFont() { return StoredFont(QString::fromUtf8(kTextBoxFamily), kTextBoxPixels); }
