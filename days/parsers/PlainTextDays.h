// Days files of plain text: "YYYY-MM-DD name" for one day, "MM-DD name" for that day of every
// year; blank lines and lines beginning with "#" are passed over.
#pragma once

#include <string>
#include <string_view>

class TUserDays;

// `text` is Shift-JIS; raises EDaysFileError naming `file` and the line.
void ReadPlainTextDays(std::string_view text, const std::string& file, TUserDays& days);
