// The runs on the calendar core and the day model alone, without Qt: what a command line that
// asks for nothing but the sheet text or the holiday list on standard output needs.
#pragma once

#include "ByteSink.h"
#include "CommandLine.h"

#include "DaysFile.h"
#include "LayoutSettings.h"

#include <exception>
#include <optional>
#include <ostream>

// The layout a Calculate of the window assigns for these settings (CalendarLeft and
// CalendarTop at the window's margin).
TLayoutSettings CalculatedLayout(const TPropertyValues& settings);

// Whether the command line asks only for what the program writes without Qt: the sheet text (on
// standard output or into a file) or the holiday list (--list-holidays), with nothing the platform
// must answer: no family to look up (--font), no picture (--underlay, or --no-calendar-only, which
// warns of the blank one), no stage times (--verbose), and a layout whose pictures fit the
// picture limit in any plausible font of the size asked for (the program checks those sizes
// against the font itself).
bool RunsWithoutQt(const TCommandLine& commandLine);

// Reads the days files, lays the sheet out, says on err which months do not fit, and writes the
// text into its file (WriteOutputs, as the Qt part writes it) or `out`, or the holiday list to
// `out`, in the encoding asked for, closing `out`. Returns the exit status (1 when writing fails,
// 2 for a days file refused), or nothing, having written nothing, when the Qt part must do the
// run to do it as it always has: a days file's name that is not UTF-8, or an iCalendar file
// that `readICalendar` cannot read (none given, or it raises EQtPartRuns).
std::optional<int> RunWithoutQt(const TCommandLine& commandLine, TByteSink& out, std::ostream& err,
                                TICalendarReader readICalendar = nullptr);

// Raised where the Qt part must do the run.
class EQtPartRuns : public std::exception {};
