/*
 * Reads a days file in two stages. ReadDaysFileContents does the file access and hands back the
 * bytes or a reason; DaysFileOf turns a reason into an EDaysFileError, checks the size and passes
 * the bytes to ParseDaysFile. There the format is chosen in a fixed order: UTF-16 is refused,
 * iCalendar goes to the caller's reader as raw bytes, and the rest is converted to Shift-JIS and
 * read as CSV or plain text.
 */
#include "DaysFile.h"

#include "CabinetOfficeCsv.h"
#include "DaysText.h"
#include "PlainTextDays.h"
#include "UserDays.h"

#include "Messages.h"
#include "SystemErrors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ends in ".csv" in any case, "ſ" (U+017F) folding to "s" as in Unicode's case folding.
bool IsCsvName(std::string_view path) {
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return folded;
    };
    // Only the end of the path is folded, so a suffix passed in must already be lower case; bytes
    // beyond ASCII are compared as they are.
    const auto endsWith = [&](std::string_view suffix) {
        return path.size() >= suffix.size() &&
               lower(path.substr(path.size() - suffix.size())) == suffix;
    };
    return endsWith(".csv") || endsWith(".c\xC5\xBFv");
}

// A file of CSV lines, after a header, whatever its name.
bool LooksLikeCsv(std::string_view text) {
    bool csv = false;
    std::int32_t lines = 0;
    ForEachLine(text, [&](std::int32_t, std::string_view line) {
        // Two lines that are not blank settle it: a header and the first line of days. ForEachLine
        // cannot be stopped early, so later lines just return.
        if (lines >= 2 || Trimmed(line).empty()) return;
        ++lines;
        csv = csv || IsCabinetOfficeCsvLine(line);
    });
    return csv;
}

// The reason for an error of the C library, as Qt's file classes word it: a few of their own,
// the C library's for the rest.
std::string FileErrorText(int code) {
    switch (code) {
    case EACCES:
        return Message(QT_TRANSLATE_NOOP("DaysFile", "Permission denied"));
    case EMFILE:
        return Message(QT_TRANSLATE_NOOP("DaysFile", "Too many open files"));
    case ENOENT:
        return Message(QT_TRANSLATE_NOOP("DaysFile", "No such file or directory"));
    case ENOSPC:
        return Message(QT_TRANSLATE_NOOP("DaysFile", "No space left on device"));
    default:
        return SystemErrorText(code);
    }
}

// Closes the descriptor when it goes.
class TDescriptor {
  public:
    explicit TDescriptor(int descriptor) : FDescriptor(descriptor) {}
    // A copy would close the same descriptor a second time.
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (FDescriptor >= 0) close(FDescriptor);
    }
    int Get() const { return FDescriptor; }

  private:
    int FDescriptor;
};

} // namespace

TDaysFileContents ReadDaysFileContents(const std::string& path) {
    TDaysFileContents contents;
    int descriptor = -1;
    // A signal can interrupt the open, as while a named pipe waits for its writer; it is then
    // tried again.
    do
        descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        contents.Unreadable = FileErrorText(errno);
        return contents;
    }
    const TDescriptor file(descriptor);
    struct stat status {};
    // A directory can be opened for reading, so it is caught here to get this reason. If fstat
    // fails, reading is still tried.
    if (fstat(file.Get(), &status) == 0 && S_ISDIR(status.st_mode)) {
        contents.Unreadable = Message(QT_TRANSLATE_NOOP("DaysFile", "file to open is a directory"));
        return contents;
    }
    // The extra byte tells a file at the limit from a larger one: reading stops at 4194305 bytes,
    // which CheckDaysFileSize refuses, while 4194304 pass. An endless pipe is cut there too.
    const auto most = static_cast<std::size_t>(kMaxDaysFileBytes) + 1;
    while (contents.Bytes.size() < most) {
        char buffer[65536];
        const std::size_t wanted = std::min(sizeof buffer, most - contents.Bytes.size());
        const ssize_t got = read(file.Get(), buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Drops what was read before the failure, so that part of a file is not taken for the
            // whole.
            contents.Bytes.clear();
            contents.Unreadable = FileErrorText(errno);
            break;
        }
        // A pipe or terminal may give fewer bytes than wanted, so only 0 means the end.
        if (got == 0) break;
        contents.Bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return contents;
}

std::shared_ptr<const TUserDays> DaysFileOf(const std::string& name,
                                            const TDaysFileContents& contents,
                                            TICalendarReader readICalendar) {
    if (contents.Unreadable)
        throw EDaysFileError(Message(QT_TRANSLATE_NOOP("DaysFile", "%1: cannot be read: %2"),
                                     {Printable(name), *contents.Unreadable}));
    CheckDaysFileSize(name, static_cast<std::int64_t>(contents.Bytes.size()));
    return ParseDaysFile(name, contents.Bytes, readICalendar);
}

std::shared_ptr<const TUserDays> ParseDaysFile(const std::string& path, std::string_view bytes,
                                               TICalendarReader readICalendar) {
    auto days = std::make_shared<TUserDays>(path);
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        throw EDaysFileError(Message(
            QT_TRANSLATE_NOOP("DaysFile", "%1: UTF-16 text; a days file is UTF-8 or Shift-JIS"),
            {Printable(path)}));
    if (IsICalendarText(bytes)) {
        readICalendar(bytes, path, *days);
        return days;
    }
    const std::string text = DaysTextAsSjis(bytes);
    // A .csv name decides alone: the lines must then parse as CSV, even where the contents do not
    // look like it.
    if (IsCsvName(path) || LooksLikeCsv(text))
        ReadCabinetOfficeCsv(text, path, *days);
    else
        ReadPlainTextDays(text, path, *days);
    return days;
}

void CheckDaysFileSize(const std::string& path, std::int64_t size) {
    if (size > kMaxDaysFileBytes)
        throw EDaysFileError(Message(
            QT_TRANSLATE_NOOP("DaysFile", "%1: larger than the %2 MB a days file may have"),
            {Printable(path), std::to_string(kMaxDaysFileBytes / (std::int64_t{1024} * 1024))}));
}
