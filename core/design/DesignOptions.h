// What a designed calendar is asked to be: which design, its paper, and the choices each design
// takes.
#pragma once

#include "NoteFields.h"

#include <array>
#include <cstdint>

enum class TDesignKind { Wall, Desk, Year, Planner };
// The names the command line and the settings use, by TDesignKind.
inline constexpr std::array<const char*, 4> kDesignNames = {"wall", "desk", "year", "planner"};

enum class TNumberAlign { Left, Center };
inline constexpr std::array<const char*, 2> kNumberAlignNames = {"left", "center"};

// How a photo meets its area: filling it and cut to it, or whole inside it.
enum class TPhotoFit { Cover, Contain };
inline constexpr std::array<const char*, 2> kPhotoFitNames = {"cover", "contain"};

struct TDesignOptions {
    TDesignKind Kind = TDesignKind::Wall;
    TNumberAlign NumberAlign = TNumberAlign::Left;
    bool WeekNumbers = false;      // ISO week numbers beside the weeks
    bool FillWeeks = false;        // the neighbouring months' days in the first and last week, grey
    bool NoteLines = false;        // lines to write on
    bool Zodiac = false;           // the year's 干支 in the year's title
    std::int32_t MonthsAcross = 0; // the year's months across the page; 0: by the page's shape
    std::int32_t PhotoCount = 0;   // photos given: a photo area above each month
    double PhotoShare = 0.5;       // of the page height
    TPhotoFit PhotoFit = TPhotoFit::Cover;
    // The almanac in the day boxes (wall, desk) and the planner's lines: 六曜, 旧暦, 節気 and the
    // seasonal days, the Moon's phase as a symbol; never TNoteField::Holiday, whose names every
    // design shows.
    TNoteFields Almanac;
};

// The page the design fills: the paper as it lies, the margin on every side, the lines' width.
struct TDesignPaper {
    double Width = 210;
    double Height = 297;
    double Margin = 10;
    double LineWidth = 0.2;
};
