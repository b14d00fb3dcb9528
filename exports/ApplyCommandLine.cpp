/*
 * Feeds the command line's values to the calendar through Calculate, then reads each window
 * setting back, so that a value its setter kept out ends in an exception and not in a calendar
 * that differs from the request.
 */
#include "ApplyCommandLine.h"

#include "CommandLineRequests.h"

#include "CalendarProperties.h"
#include "Exceptions.h"

TCalculation ApplyCommandLine(TCalendarX& calendar, const TCommandLine& commandLine,
                              const QImage& underlay, const TUnderlayReader& underlayFor) {
    const TPropertyValues& values = commandLine.Settings;
    const TFont font = RequestedFont(commandLine.Font);
    PrepareCalendar(calendar, font);
    // Drawing goes off before the style and the two early assignments, so that none of them sets
    // off a redraw ahead of the one in Calculate.
    calendar.SetCalendarEnabled(false);
    calendar.SetStyle(commandLine.Style);
    CalendarProperties[cpRowB].Set(calendar, values[cpRowB]);
    CalendarProperties[cpColB].Set(calendar, values[cpColB]);
    TCalculation result = Calculate(
        calendar, [&](const TWindowSetting& setting) { return values[setting.Property]; }, font,
        {underlay, commandLine.UnderlayFit}, underlayFor);
    for (const TWindowSetting& setting : WindowSettings) {
        const TPropertyInfo& info = CalendarProperties[setting.Property];
        if (info.Get(calendar) != values[setting.Property])
            throw Exception(std::string(info.Name) + " " +
                            std::to_string(values[setting.Property]) +
                            " was refused by the calendar");
    }
    return result;
}
