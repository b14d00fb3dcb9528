// Reading a days file: the Cabinet Office's CSV, plain text or iCalendar, told apart by their
// contents (and a .csv name), in Shift-JIS or UTF-8.
#pragma once

#include "DaysFileError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TUserDays;

// The largest days file read; the Cabinet Office's list of seventy years is some 20 KB.
inline constexpr std::int64_t kMaxDaysFileBytes = std::int64_t{4} * 1024 * 1024;

// Reads the days of an iCalendar text (UTF-8) into `days`, raising EDaysFileError naming `file`:
// ReadICalendarDays (ICalendarDays.h), or a reader that loads libical only when it is needed.
using TICalendarReader = void (*)(std::string_view text, const std::string& file,
                                  TUserDays& days);

// The file's days, named after `path` as given (UTF-8). Raises EDaysFileError with one line
// naming the file (and the line) for a line that does not parse or a date that does not exist.
std::shared_ptr<const TUserDays> ParseDaysFile(const std::string& path, std::string_view bytes,
                                               TICalendarReader readICalendar);

// Raises EDaysFileError for contents larger than kMaxDaysFileBytes, as read up to one byte
// past the limit.
void CheckDaysFileSize(const std::string& path, std::int64_t size);
