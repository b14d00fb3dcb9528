/*
 * Takes the window's settings into the calendar with drawing off, then turns drawing on for one
 * redraw. The underlay is fitted before that redraw, from measured metrics, or after it, from the
 * metrics it left, depending on whether the calendar draws pictures.
 */
#include "Calculate.h"

#include "CalendarProperties.h"

void PrepareCalendar(TCalendarX& calendar, const TFont& textBoxFont) {
    calendar.Canvas().Font().Assign(textBoxFont);
    calendar.SetAutoSize(true);
}

namespace {

// Drawing is off between commands, also when a conversion or the redraw raised.
class TDrawingOffOnExit {
  public:
    explicit TDrawingOffOnExit(TCalendarX& calendar) : FCalendar(calendar) {}
    TDrawingOffOnExit(const TDrawingOffOnExit&) = delete;
    TDrawingOffOnExit& operator=(const TDrawingOffOnExit&) = delete;
    // Also runs on a normal return, after the result is built, so Calculate still reads the
    // sheet's lines and count with drawing on.
    ~TDrawingOffOnExit() { FCalendar.SetCalendarEnabled(false); }

  private:
    TCalendarX& FCalendar;
};

// Right and Bottom serve as the size, so the margins left of and above the sheet count too: a
// sheet from 10 to 410 is 410 wide.
QSize SheetSize(const TLayoutSettings& settings, const TSheetMetrics& metrics) {
    const TRect sheet = TSheetPlan(settings, 0).SheetRect(metrics);
    return {sheet.Right, sheet.Bottom};
}

} // namespace

TCalculation Calculate(TCalendarX& calendar, const TSettingReader& valueOf,
                       const TFont& textBoxFont, const TUnderlayFitting& fitting,
                       const TUnderlayReader& pictureFor) {
    const TDrawingOffOnExit drawingOff(calendar);
    calendar.SetCalendarEnabled(false);
    calendar.SetCalendarLeft(kCalendarMargin);
    calendar.SetCalendarTop(kCalendarMargin);
    for (const TWindowSetting& setting : WindowSettings)
        CalendarProperties[setting.Property].Set(calendar, valueOf(setting));
    calendar.Canvas().Font().Assign(textBoxFont);
    const bool fits = fitting.Fit != TUnderlayFit::None &&
                      (!fitting.Picture.isNull() || pictureFor) && !calendar.CalendarOnly();
    QImage fitted;
    const auto fit = [&](const TSheetMetrics& metrics) {
        const QSize sheet = SheetSize(calendar.LayoutSettings(), metrics);
        // A reader takes precedence over the fitting's own picture, and what it reads is fitted
        // anew each time, without the Fitter.
        if (pictureFor)
            fitted = FitUnderlay(pictureFor(sheet), sheet, fitting.Fit);
        else
            fitted = fitting.Fitter ? fitting.Fitter->Fitted(fitting.Picture, sheet, fitting.Fit)
                                    : FitUnderlay(fitting.Picture, sheet, fitting.Fit);
        TBitmap picture;
        picture.Assign(fitted);
        calendar.Picture().Assign(picture);
        // The new picture comes with a canvas of its own.
        calendar.Canvas().Font().Assign(textBoxFont);
    };
    // Drawing pictures, the picture must be in place first; else the one redraw gives the sheet.
    const bool before = fits && calendar.DrawsPictures();
    if (before) fit(calendar.MeasuredMetrics());
    calendar.SetCalendarEnabled(true);
    if (fits && !before) fit(calendar.Metrics());
    return {calendar.SheetLines(), calendar.Count(), fitted};
}
