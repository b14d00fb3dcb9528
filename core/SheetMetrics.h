// The sizes of a month, a page and the sheet: in characters and lines from the settings alone,
// and in pixels from the cells measured on spaces of the calendar font.
#pragma once

#include "LayoutSettings.h"
#include "Types.h"

#include <cstdint>

struct TSheetMetrics {
    std::int32_t MonthCols = 0;
    std::int32_t MonthRows = 0;
    std::int32_t MonthWidth = 0;
    std::int32_t MonthHeight = 0;
    std::int32_t PageCols = 0;
    std::int32_t PageRows = 0;
    std::int32_t PageWidth = 0;
    std::int32_t PageHeight = 0;
    std::int32_t SheetCols = 0;
    std::int32_t SheetRows = 0;
    std::int32_t SheetWidth = 0;
    std::int32_t SheetHeight = 0;
    std::int32_t CharWidth = 0;
    std::int32_t CharHeight = 0;

    bool operator==(const TSheetMetrics&) const = default;
};

// The six character metrics; the pixel ones stay 0.
TSheetMetrics CharacterMetrics(const TLayoutSettings& settings);

// All fourteen, from the measured extent of one space and of a run of 7 x DayW spaces. Pixel
// sums saturate at the 32-bit range (the picture size check refuses such layouts).
TSheetMetrics SheetMetrics(const TLayoutSettings& settings, TSize space, TSize monthRun);

// The same when a run of n spaces measures n cells (a fixed-pitch or fully hinted font): every
// pixel metric is its character metric times the cell.
TSheetMetrics SheetMetrics(const TLayoutSettings& settings, TSize cell);
