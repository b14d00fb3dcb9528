// Days files as the window and the Qt part read them: through QFile, whose reasons for a file
// that cannot be read (in the user's language once Qt's translations are in) the program has
// always given.
#pragma once

#include "DaysFile.h"

#include <QString>

// The file's days, named after `path` as given. Raises EDaysFileError with one line naming the
// file (and the line) for a file that cannot be read, is larger than kMaxDaysFileBytes, has a
// line that does not parse or a date that does not exist.
std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path);
