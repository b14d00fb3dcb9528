// How much of the sheet the picture under the calendar holds. Pages are drawn at their places
// over the picture and cut off at its edges: a month that reaches past the picture is not drawn
// whole.
#pragma once

#include "SheetLayout.h"
#include "SheetMetrics.h"
#include "SheetPlan.h"
#include "Types.h"

#include <cstdint>

struct TPictureCoverage {
    TSize Picture;           // what the sheet is drawn on
    TSize Sheet;             // the white sheet's size, margins included
    std::int32_t Placed = 0; // months on the sheet's pages
    std::int32_t Whole = 0;  // of those, the months that lie wholly on the picture

    std::int32_t CutOff() const { return Placed - Whole; }
};

// For the plan drawn with these metrics on a picture of `picture`'s size. A month is whole when
// its cells are: the pixel its grid takes past its right and bottom edge lies on the next
// month, or in the gap, and is not counted.
TPictureCoverage PictureCoverage(const TSheetPlan& plan, const TSheetMetrics& metrics,
                                 TSize picture);

// For the layout, on its picture.
inline TPictureCoverage PictureCoverage(const TSheetLayout& layout) {
    return PictureCoverage(layout.Plan, layout.Metrics, layout.Picture);
}
