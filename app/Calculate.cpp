/*
 * Carries the window's settings into the calendar: with drawing off, each value is fetched through
 * the caller's reader and handed to its property's setter, then drawing is switched on and the
 * resulting figures are returned.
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
    ~TDrawingOffOnExit() { FCalendar.SetCalendarEnabled(false); }

  private:
    TCalendarX& FCalendar;
};

} // namespace

TCalculation Calculate(TCalendarX& calendar, const TSettingReader& valueOf,
                       const TFont& textBoxFont) {
    const TDrawingOffOnExit drawingOff(calendar);
    calendar.SetCalendarEnabled(false);
    calendar.SetCalendarLeft(kCalendarMargin);
    calendar.SetCalendarTop(kCalendarMargin);
    // Values go in one at a time in table order, so when one raises, those before it stay applied.
    for (const TWindowSetting& setting : WindowSettings)
        CalendarProperties[setting.Property].Set(calendar, valueOf(setting));
    calendar.Canvas().Font().Assign(textBoxFont);
    calendar.SetCalendarEnabled(true);
    // The result is built before drawingOff is destroyed, so both figures are read with drawing
    // still on.
    return {calendar.SheetLines(), calendar.Count()};
}
