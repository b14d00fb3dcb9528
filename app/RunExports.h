// The program's run without a window: draw once, write the exports, exit.
#pragma once

#include "ByteSink.h"
#include "CommandLine.h"

#include "CalendarX.h"

#include <ostream>
#include <string>
#include <string_view>

enum TExitStatus : int {
    kExitOk = 0,
    kExitFailure = 1, // drawing or writing failed, or no display
    kExitUsage = 2,   // a command line that cannot be carried out
};

// "calendarx: " and the message on one line.
void ReportError(std::ostream& err, std::string_view message);

// Writes text (help, version) to out and closes it; a failure is reported on err (1).
int PrintText(TByteSink& out, const std::string& text, std::ostream& err);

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
