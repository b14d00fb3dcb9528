// Fonts with known cell sizes on this platform (full hinting, IPA fonts).
#pragma once

#include "Font.h"

// IPAGothic at 15 px: a space measures 8 x 16 and a run of n spaces 8n x 16.
TFont Font8x16();
// IPAGothic at 16 px: 8 x 17, the text box's default font.
TFont Font8x17();
