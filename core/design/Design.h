// A designed calendar as pages of boxes in millimetres: filled boxes, lines, texts with their
// font role, size and colour, and the areas photos go in. Made by the design layouts
// (DesignLayout.h) from the settings and the day model; drawn by one pass onto any surface.
#pragma once

#include "Types.h"

#include <cstdint>
#include <string>
#include <vector>

// A rectangle in millimetres from the page's top-left corner.
struct TMmRect {
    double X = 0;
    double Y = 0;
    double W = 0;
    double H = 0;

    double Right() const { return X + W; }
    double Bottom() const { return Y + H; }
    // Whether `other` lies inside, give or take `slack`.
    bool Holds(const TMmRect& other, double slack = 1e-6) const {
        return other.X >= X - slack && other.Y >= Y - slack && other.Right() <= Right() + slack &&
               other.Bottom() <= Bottom() + slack;
    }
    // Whether the two share more than `slack` in both directions.
    bool Overlaps(const TMmRect& other, double slack = 1e-6) const {
        return X < other.Right() - slack && other.X < Right() - slack &&
               Y < other.Bottom() - slack && other.Y < Bottom() - slack;
    }
};

// The fonts a design writes in; each is chosen by its own option.
enum class TFontRole : std::uint8_t {
    Title,  // month names, the year, headings
    Number, // day numbers and the large month number
    Text,   // names of days, weekday heads, small print
};

struct TDesignText {
    // Where the text stands: its measured width and line height at `Size`.
    TMmRect Box;
    // The box it belongs to (a day box, the title block, a head), which holds it whole.
    TMmRect Frame;
    std::string Text; // UTF-8
    TFontRole Role = TFontRole::Text;
    double Size = 3; // the font's em in millimetres
    bool Bold = false;
    TColor Color = clBlack;
};

struct TDesignLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    double Width = 0.2; // millimetres
    TColor Color = clBlack;
};

struct TDesignFill {
    TMmRect Box;
    TColor Color = clWhite;
};

// A small round symbol (the Moon's phase): its outline, filled whole, in its left or right half,
// or not at all.
enum class TDiscFill : std::uint8_t { None, Whole, LeftHalf, RightHalf };

struct TDesignDisc {
    TMmRect Box; // square: the disc's outline touches it on every side
    // The box it belongs to, which holds it whole, as a text's Frame.
    TMmRect Frame;
    TDiscFill Fill = TDiscFill::None;
    double Width = 0.2; // of the outline, millimetres; inside Box
    TColor Color = clBlack;
};

// Where a photo goes; which photo is the page's.
struct TDesignPhoto {
    TMmRect Box;
    std::int32_t Photo = 0; // index into the photos given
};

struct TDesignPage {
    double Width = 210; // the paper, millimetres
    double Height = 297;
    std::vector<TDesignFill> Fills; // drawn first
    std::vector<TDesignPhoto> Photos;
    std::vector<TDesignLine> Lines;
    std::vector<TDesignDisc> Discs;
    std::vector<TDesignText> Texts; // drawn last, in order
};
