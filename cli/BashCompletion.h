// The bash completion of calendarx, written from the option table: the options, the values of
// the options that take a name from a list, file names for the file options and font families
// for --font.
#pragma once

#include "OptionTable.h"

#include <string>

std::string BashCompletion(const TOptionTable& table);
