/*
 * Reads a days file whole, up to a size limit, and hands its contents to one of three parsers.
 * iCalendar is tested first and on the raw bytes, because its reader takes UTF-8; the other two
 * get the text converted to Shift-JIS. Plain text is the last resort, so a file of no known kind
 * fails with that parser's message.
 */
#include "DaysFile.h"

#include "CabinetOfficeCsv.h"
#include "DaysText.h"
#include "ICalendarDays.h"
#include "PlainTextDays.h"
#include "UserDays.h"

#include <QFile>
#include <string>

namespace {

bool IsCsvName(const QString& path) {
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

// A file of CSV lines, after a header, whatever its name.
bool LooksLikeCsv(std::string_view text) {
    bool csv = false;
    std::int32_t lines = 0;
    ForEachLine(text, [&](std::int32_t, std::string_view line) {
        // Two lines that are not blank are enough: a header and the first line of days.
        // ForEachLine cannot be stopped early, so the rest are passed over.
        if (lines >= 2 || Trimmed(line).empty()) return;
        ++lines;
        csv = csv || IsCabinetOfficeCsvLine(line);
    });
    return csv;
}

} // namespace

std::shared_ptr<const TUserDays> ParseDaysFile(const QString& path, std::string_view bytes) {
    const std::string file = path.toStdString();
    auto days = std::make_shared<TUserDays>(file);
    if (IsICalendarText(bytes)) {
        ReadICalendarDays(bytes, file, *days);
        return days;
    }
    const std::string text = DaysTextAsSjis(bytes);
    if (IsCsvName(path) || LooksLikeCsv(text))
        ReadCabinetOfficeCsv(text, file, *days);
    else
        ReadPlainTextDays(text, file, *days);
    return days;
}

std::shared_ptr<const TUserDays> ReadDaysFile(const QString& path) {
    const std::string file = path.toStdString();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        throw EDaysFileError(file + ": cannot be read: " + input.errorString().toStdString());
    // Read one byte past the limit: the size a pipe or a growing file does not tell beforehand.
    const QByteArray bytes = input.read(kMaxDaysFileBytes + 1);
    // A failed read can return fewer bytes or none, just as the end of the file does, so the error
    // is asked for separately.
    if (input.error() != QFileDevice::NoError)
        throw EDaysFileError(file + ": cannot be read: " + input.errorString().toStdString());
    // A file of exactly the limit passes; the one extra byte asked for shows that there is more.
    if (bytes.size() > kMaxDaysFileBytes)
        throw EDaysFileError(file + ": larger than the " +
                             std::to_string(kMaxDaysFileBytes / (std::int64_t{1024} * 1024)) +
                             " MB a days file may have");
    return ParseDaysFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
