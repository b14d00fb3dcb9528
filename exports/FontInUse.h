// Which font family the calendar is really drawn in, and what it lacks.
#pragma once

#include "Font.h"

#include <QString>

// The family Qt draws the font with.
QString FamilyInUse(const TFont& font);

// Whether the family is installed, or is one of the Windows Japanese names that stand for the
// installed IPA fonts.
bool FamilyInstalled(const QString& family);

// The characters of the calendar (the weekday heads 日月火水木金土 and the digits) that the font
// in use has no glyph for, in that order; Qt draws them in another font, so they may not line
// up with the cells. Empty when it has them all.
QString MissingCalendarCharacters(const TFont& font);
