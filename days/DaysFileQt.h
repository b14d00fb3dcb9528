// Days files as the window names them: by a QString, read on their bytes (DaysFile.h) with
// iCalendar through libical.
#pragma once

#include "DaysFile.h"

#include <QString>

// The file's days, named after `path` as given. Raises EDaysFileError with one line naming the
// file (and the line) for a file that cannot be read, is larger than kMaxDaysFileBytes, has a
// line that does not parse or a date that does not exist.
std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path);
