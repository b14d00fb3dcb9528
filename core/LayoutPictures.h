// The pictures a redraw allocates for a layout: a month with its grid's last lines, a page, and,
// when the calendar is drawn alone, the sheet with its margins. Every check of a layout's size
// asks this one list against the picture limit.
#pragma once

#include "LayoutSettings.h"
#include "PictureLimit.h"
#include "SheetMetrics.h"

#include <climits>
#include <cstdint>
#include <vector>

struct TPictureExtent {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

inline std::vector<TPictureExtent> LayoutPictures(const TLayoutSettings& s,
                                                  const TSheetMetrics& m) {
    std::vector<TPictureExtent> pictures = {
        {std::int64_t{m.MonthWidth} + 1, std::int64_t{m.MonthHeight} + 1},
        {m.PageWidth, m.PageHeight},
    };
    if (s.CalendarOnly)
        pictures.push_back({std::int64_t{s.CalendarLeft} + m.SheetWidth,
                            std::int64_t{s.CalendarTop} + m.SheetHeight});
    return pictures;
}

// Whether a picture of this size can be had (PictureLimit.h).
inline bool PictureFits(const TPictureExtent& picture) {
    return picture.Width <= INT32_MAX && picture.Height <= INT32_MAX &&
           picture.Width * picture.Height <= kMaxBitmapPixels;
}
