// Reading a days file: the Cabinet Office's CSV, plain text or iCalendar, told apart by their
// contents (and a .csv name), in Shift-JIS or UTF-8.
#pragma once

#include "DaysFileError.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

class TUserDays;

// The largest days file read; the Cabinet Office's list of seventy years is some 20 KB.
inline constexpr std::int64_t kMaxDaysFileBytes = std::int64_t{4} * 1024 * 1024;

// The file's days, named after `path` as given. Raises EDaysFileError with one line naming the
// file (and the line) for a file that cannot be read, is larger than kMaxDaysFileBytes, has a
// line that does not parse or a date that does not exist.
std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path);

// The same for the file's contents.
std::shared_ptr<const TUserDays> ParseDaysFile(const QString& path, std::string_view bytes);
