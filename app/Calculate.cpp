#include "Calculate.h"

#include "CalendarProperties.h"

void PrepareCalendar(TCalendarX& calendar, const TFont& textBoxFont) {
    calendar.Canvas().Font().Assign(textBoxFont);
    calendar.SetAutoSize(true);
}

TCalculation Calculate(TCalendarX& calendar, const TSettingReader& valueOf,
                       const TFont& textBoxFont) {
    calendar.SetCalendarEnabled(false);
    calendar.SetCalendarLeft(kCalendarMargin);
    calendar.SetCalendarTop(kCalendarMargin);
    for (const TWindowSetting& setting : WindowSettings)
        CalendarProperties[setting.Property].Set(calendar, valueOf(setting));
    calendar.Canvas().Font().Assign(textBoxFont);
    calendar.SetCalendarEnabled(true);
    TCalculation result{calendar.SheetLines(), calendar.Count()};
    calendar.SetCalendarEnabled(false);
    return result;
}
