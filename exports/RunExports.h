// The program's run without a window: draw once, write the exports, exit.
#pragma once

#include "ByteSink.h"
#include "CommandLine.h"
#include "ProgramOutput.h"

#include "CalendarX.h"

#include <ostream>
#include <string>
#include <string_view>

// Two exports that name one file, however spelled (also through links, or /dev/stdout next to
// standard output), raise ECommandLineError.
void CheckDistinctOutputs(const TCommandLine& commandLine);

// Refuses exports that name one file (2, nothing written); applies the command line to the
// calendar, reports on err what was drawn otherwise than asked (months that do not fit, a font
// not installed), and writes what it asks for, closing `out`. A platform error while drawing or
// writing is reported on err as one line (1); no regular file is written then. Returns the exit
// status.
int RunExports(const TCommandLine& commandLine, TCalendarX& calendar, TByteSink& out,
               std::ostream& err);
