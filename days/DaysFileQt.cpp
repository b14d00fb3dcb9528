#include "DaysFileQt.h"

#include "ICalendarDays.h"

#include <QFile>

std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path) {
    const std::string file = path.toStdString();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        throw EDaysFileError(file + ": cannot be read: " + input.errorString().toStdString());
    // Read one byte past the limit: the size a pipe or a growing file does not tell beforehand.
    const QByteArray bytes = input.read(kMaxDaysFileBytes + 1);
    if (input.error() != QFileDevice::NoError)
        throw EDaysFileError(file + ": cannot be read: " + input.errorString().toStdString());
    CheckDaysFileSize(file, bytes.size());
    return ParseDaysFile(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        ReadICalendarDays);
}
