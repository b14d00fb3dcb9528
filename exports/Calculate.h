// The main window's Calculate: the one path from the window's settings into the calendar.
#pragma once

#include "UnderlayFit.h"
#include "WindowSettings.h"

#include "CalendarX.h"
#include "Font.h"
#include "StringList.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>

// The value for a setting: an edit's text converted (which may raise EConvertError, ending
// Calculate there with the settings before it assigned), or a check box's state as 0/1.
using TSettingReader = std::function<std::int32_t(const TWindowSetting&)>;

struct TCalculation {
    TStringList SheetLines;
    std::int32_t Count = 0; // the component's Count afterwards, which the window shows in Edit4
    QImage Underlay;        // the picture fitted to the sheet; null when none was fitted
};

// A picture to fit to the sheet before the calendar is drawn over it.
struct TUnderlayFitting {
    QImage Picture; // as opened; null for none
    TUnderlayFit Fit = TUnderlayFit::None;
    // Keeps the fitted picture from one Calculate to the next; none scales it anew each time.
    TUnderlayFitter* Fitter = nullptr;
};

// Instead of the fitting's picture: the picture read for a sheet of the given size, with no
// fewer pixels than the fit shows of it.
using TUnderlayReader = std::function<QImage(QSize sheet)>;

// The calendar as the window's first showing leaves it for its first Calculate: AutoSize on, and
// the text box's font on its canvas, which gives a calendar without a picture a blank one of its
// present size (105 x 105 for a new one).
void PrepareCalendar(TCalendarX& calendar, const TFont& textBoxFont);

// Drawing off; CalendarLeft and CalendarTop 10; every setting in table order through its
// setter (a refused value is kept out silently); the text-box font as the calendar font;
// drawing on for exactly one redraw; drawing off again. Platform errors of the redraw pass to
// the caller.
// With a picture to fit and CalendarOnly off, the picture fitted to the sheet of this layout
// (measured for the font before any redraw) becomes the calendar's picture before the redraw
// that draws, so every Calculate draws over the clean picture; the fitted picture is returned.
TCalculation Calculate(TCalendarX& calendar, const TSettingReader& valueOf,
                       const TFont& textBoxFont, const TUnderlayFitting& fitting = {},
                       const TUnderlayReader& pictureFor = {});
