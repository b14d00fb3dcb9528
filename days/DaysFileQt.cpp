#include "DaysFileQt.h"

#include "ICalendarDays.h"

#include "Messages.h"

#include <QFile>

namespace {

[[noreturn]] void CannotRead(const std::string& file, const QFile& input) {
    throw EDaysFileError(Message(QT_TRANSLATE_NOOP("DaysFile", "%1: cannot be read: %2"),
                                 {Printable(file), input.errorString().toStdString()}));
}

} // namespace

std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path) {
    const std::string file = path.toStdString();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) CannotRead(file, input);
    // Read one byte past the limit: the size a pipe or a growing file does not tell beforehand.
    const QByteArray bytes = input.read(kMaxDaysFileBytes + 1);
    if (input.error() != QFileDevice::NoError) CannotRead(file, input);
    CheckDaysFileSize(file, bytes.size());
    return ParseDaysFile(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        ReadICalendarDays);
}
