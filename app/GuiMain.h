// The program's Qt part: the window and every export but the sheet text alone. A module of its
// own, which the program (main.cpp) loads only when the command line needs it, so that the
// text, --help and --version start without Qt and fontconfig.
#pragma once

#include "CommandLine.h"

// The name the program looks the entry up by.
inline constexpr char kGuiEntryName[] = "CalendarxGuiMain";

// Runs the parsed command line with Qt; argc and argv are the process's, for QApplication.
// Returns the exit status.
extern "C" int CalendarxGuiMain(int argc, char* argv[], const TCommandLine& commandLine);
using TGuiEntry = int (*)(int argc, char* argv[], const TCommandLine& commandLine);
