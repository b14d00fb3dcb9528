// The Cabinet Office's list of holidays as CSV (syukujitsu.csv): a header line, then
// "YYYY/M/D,name" lines.
#pragma once

#include <string>
#include <string_view>

class TUserDays;

// Whether the line is a line of days ("2027/1/1,元日"), as the data lines are and the header
// is not.
bool IsCabinetOfficeCsvLine(std::string_view line);

// `text` is Shift-JIS; a first line that is not a line of days is the header. Raises
// EDaysFileError naming `file` and the line.
void ReadCabinetOfficeCsv(std::string_view text, const std::string& file, TUserDays& days);
