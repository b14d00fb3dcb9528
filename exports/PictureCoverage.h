// The warning when the picture under the calendar cuts months off (SheetCoverage.h).
#pragma once

#include "SheetCoverage.h"

#include <string>

// The sides of the picture that fall short of the sheet's.
enum class TShortSide { None, Width, Height, Both };
TShortSide ShortSide(const TPictureCoverage& coverage);

// When months are cut off: "the picture (600 x 400) is smaller than the sheet (610 x 650);
// 3 months are cut off; " followed by `remedy`, "narrower" or "shorter" when one side alone
// falls short; empty otherwise.
std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy);
