// The text export on the calendar core alone, without Qt: what a command line that asks for
// nothing but the sheet text on standard output needs.
#pragma once

#include "ByteSink.h"
#include "CommandLine.h"

#include "LayoutSettings.h"

#include <ostream>

// The layout a Calculate of the window assigns for these settings (CalendarLeft and
// CalendarTop at the window's margin).
TLayoutSettings CalculatedLayout(const TPropertyValues& settings);

// Whether the command line asks only for the sheet text on standard output, with nothing the
// platform must answer: no family to look up (--font), no picture (--underlay, or
// --no-calendar-only, which warns of the blank one), no stage times (--verbose), and a layout
// whose pictures fit the picture limit in any plausible font of the size asked for (the
// program checks those sizes against the font itself).
bool TextExportAlone(const TCommandLine& commandLine);

// Lays the sheet out, says on err which months do not fit, and writes the text to `out` in the
// encoding asked for, closing it. Returns the exit status (1 when writing fails).
int RunTextExport(const TCommandLine& commandLine, TByteSink& out, std::ostream& err);
