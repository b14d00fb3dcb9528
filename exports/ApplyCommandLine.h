// The command line's settings applied to a calendar as one Calculate of the window.
#pragma once

#include "Calculate.h"
#include "CommandLine.h"

#include "CalendarX.h"

// Prepares the calendar as the window's first showing does, assigns RowB and ColB with drawing
// off, so that the StartPoint the command line checked against them passes its setter too, and
// runs Calculate with the command line's values and font, fitting `underlay` (the picture as
// opened), or the picture `underlayFor` reads for the sheet, as --underlay-fit says. Afterwards
// every setting holds the value asked for. Platform errors of the redraw pass to the caller.
TCalculation ApplyCommandLine(TCalendarX& calendar, const TCommandLine& commandLine,
                              const QImage& underlay = {}, const TUnderlayReader& underlayFor = {});
