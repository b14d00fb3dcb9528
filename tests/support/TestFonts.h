// Fonts with known cells on this platform (IPA fonts, full hinting). TestMain checks the cells
// before any test runs.
#pragma once

#include "Font.h"

#include <string>

// The text box's font, "ＭＳ ゴシック" at 16 px (IPAGothic here): a space measures 8 x 16, a run
// of n spaces 8n x 16.
TFont Font8x16();
// IPAGothic at 12 px: 6 x 12.
TFont Font6x12();

// Any family at a character height in pixels, in the Shift-JIS character set.
TFont MakeFont(const char* family, int pixels, TFontStyles style = 0);

// Empty when the fonts above measure as they say; otherwise what differs.
std::string FontEnvironmentChanges();
