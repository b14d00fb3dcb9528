// The manual page calendarx(1), written from the option table and the program's description.
#pragma once

#include "OptionTable.h"
#include "ProgramDoc.h"

#include <string>

// The page in the man macros of groff, ASCII only (other characters as \[uXXXX]).
std::string ManPage(const TOptionTable& table, const TProgramDoc& doc, const std::string& version);
