/*
 * Builds the tests' fonts and measures them through a bitmap's canvas, so that a substituted font
 * shows up as a changed cell size.
 */
#include "TestFonts.h"

#include "Bitmap.h"

#include <QFontInfo>
#include <string>

TFont MakeFont(const char* family, int pixels, TFontStyles style) {
    TFont font;
    font.SetName(QString::fromUtf8(family));
    // A negative height asks for the character height without internal leading, as in Windows
    // fonts: 16 pixels become -16.
    font.SetHeight(-pixels);
    font.SetStyle(style);
    font.SetCharset(SHIFTJIS_CHARSET);
    return font;
}

TFont Font8x16() { return MakeFont("ＭＳ ゴシック", 16); }

TFont Font6x12() { return MakeFont("IPAGothic", 12); }

std::string FontEnvironmentChanges() {
    struct Expected {
        const char* Name;
        TFont Font;
        int Width, Height;
    };
    std::string changes;
    for (const Expected& e :
         {Expected{"Font8x16", Font8x16(), 8, 16}, Expected{"Font6x12", Font6x12(), 6, 12}}) {
        TBitmap probe;
        probe.Canvas().Font().Assign(e.Font);
        const TSize space = probe.Canvas().TextExtent(" ");
        // A run can reveal fractional advances that one rounded space hides: at 8 pixels, 21
        // spaces must measure exactly 168.
        const TSize run = probe.Canvas().TextExtent(std::string(21, ' '));
        if (space.cx != e.Width || space.cy != e.Height || run.cx != 21 * e.Width ||
            run.cy != e.Height) {
            // The loop goes on after a mismatch, so one message can name both fonts.
            if (!changes.empty()) changes += "; ";
            changes +=
                std::string(e.Name) + " (" + QFontInfo(e.Font.QtFont()).family().toStdString() +
                ") measures " + std::to_string(space.cx) + " x " + std::to_string(space.cy) +
                " a space and " + std::to_string(run.cx) + " x " + std::to_string(run.cy) +
                " 21 spaces, not " + std::to_string(e.Width) + " x " + std::to_string(e.Height);
        }
    }
    return changes;
}
