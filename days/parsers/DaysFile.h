// Reading a days file: the Cabinet Office's CSV, plain text or iCalendar, told apart by their
// contents (and a .csv name), in Shift-JIS or UTF-8.
#pragma once

#include "DaysFileError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TUserDays;

// The largest days file read; the Cabinet Office's list of seventy years is some 20 KB.
inline constexpr std::int64_t kMaxDaysFileBytes = std::int64_t{4} * 1024 * 1024;

// Reads the days of an iCalendar text (UTF-8) into `days`, raising EDaysFileError naming `file`:
// ReadICalendarDays (ICalendarDays.h), or a reader that loads libical only when it is needed.
using TICalendarReader = void (*)(std::string_view text, const std::string& file, TUserDays& days);

// A days file as read, once, from its path: its bytes (up to one past kMaxDaysFileBytes), or why
// it could not be read (the reason alone, without the file's name).
struct TDaysFileContents {
    std::string Bytes;
    std::optional<std::string> Unreadable;
};

// Opens the file once and reads it to its end or one byte past the limit: a regular file, a
// named pipe, a terminal or /dev/stdin alike. The reasons are the ones the program has always
// given (those of Qt's file classes): "file to open is a directory", "No such file or directory"
// ... in the message language.
TDaysFileContents ReadDaysFileContents(const std::string& path);

// The days of the contents read, named `name` (UTF-8). Raises EDaysFileError, with one line
// naming the file, for a file that could not be read or is too large, and as ParseDaysFile.
std::shared_ptr<const TUserDays> DaysFileOf(const std::string& name,
                                            const TDaysFileContents& contents,
                                            TICalendarReader readICalendar);

// The file's days, named after `path` as given (UTF-8). Raises EDaysFileError with one line
// naming the file (and the line) for a line that does not parse or a date that does not exist.
std::shared_ptr<const TUserDays> ParseDaysFile(const std::string& path, std::string_view bytes,
                                               TICalendarReader readICalendar);

// Raises EDaysFileError for contents larger than kMaxDaysFileBytes, as read up to one byte
// past the limit.
void CheckDaysFileSize(const std::string& path, std::int64_t size);
