// How much of the sheet of the calendar's last redraw its picture holds, and the warning when
// months are cut off.
#pragma once

#include "CalendarX.h"
#include "SheetCoverage.h"

#include <string>

// For the calendar's last redraw.
TPictureCoverage PictureCoverage(const TCalendarX& calendar);

// When months are cut off: "the picture (600 x 400) is smaller than the sheet (610 x 650);
// 3 months are cut off; " followed by `remedy`; empty otherwise.
std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy);
