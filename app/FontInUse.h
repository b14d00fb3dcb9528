// Which font family the calendar is really drawn in.
#pragma once

#include "Font.h"

#include <QString>

// The family Qt draws the font with.
QString FamilyInUse(const TFont& font);

// Whether the family is installed, or is one of the Windows Japanese Gothic names that stand for
// the installed IPA fonts.
bool FamilyInstalled(const QString& family);
