// The warning when the picture under the calendar cuts months off (SheetCoverage.h).
#pragma once

#include "SheetCoverage.h"

#include <string>

// When months are cut off: "the picture (600 x 400) is smaller than the sheet (610 x 650);
// 3 months are cut off; " followed by `remedy`; empty otherwise.
std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy);
