/*
 * Opens a days file by its path in the file system's encoding but names it in UTF-8, with the
 * iCalendar reader passed in.
 */
#include "DaysFileQt.h"

#include "ICalendarDays.h"

#include <QFile>

std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path) {
    return DaysFileOf(path.toStdString(),
                      ReadDaysFileContents(QFile::encodeName(path).toStdString()),
                      ReadICalendarDays);
}
