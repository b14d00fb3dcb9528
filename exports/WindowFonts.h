// The fonts of the stored window, as the platform's fonts.
#pragma once

#include "Font.h"

#include <QString>

// A font of the stored window: the family, the character height in pixels, SHIFTJIS_CHARSET,
// clWindowText, regular.
TFont StoredFont(const QString& family, int pixels);
// "ＭＳ ゴシック", height -16, SHIFTJIS_CHARSET, clWindowText, regular.
TFont TextBoxFont();
