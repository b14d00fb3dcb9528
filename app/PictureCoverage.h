// How much of the sheet the picture under the calendar holds. Pages are drawn at their places
// over the picture and cut off at its edges: a month that reaches past the picture is not drawn
// whole.
#pragma once

#include "CalendarX.h"

#include <cstdint>
#include <string>

struct TPictureCoverage {
    TSize Picture;           // what the last redraw drew on
    TSize Sheet;             // the white sheet's size, margins included
    std::int32_t Placed = 0; // months on the sheet's pages
    std::int32_t Whole = 0;  // of those, the months that lie wholly on the picture

    std::int32_t CutOff() const { return Placed - Whole; }
};

// For the calendar's last redraw.
TPictureCoverage PictureCoverage(const TCalendarX& calendar);

// When months are cut off: "the picture (600 x 400) is smaller than the sheet (610 x 650);
// 3 months are cut off; " followed by `remedy`; empty otherwise.
std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy);
