#include "DaysFile.h"

#include "CabinetOfficeCsv.h"
#include "DaysText.h"
#include "PlainTextDays.h"
#include "UserDays.h"

#include "Messages.h"

#include <string>

namespace {

// Ends in ".csv" in any case, "ſ" (U+017F) folding to "s" as in Unicode's case folding.
bool IsCsvName(std::string_view path) {
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return folded;
    };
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
        if (lines >= 2 || Trimmed(line).empty()) return;
        ++lines;
        csv = csv || IsCabinetOfficeCsvLine(line);
    });
    return csv;
}

} // namespace

std::shared_ptr<const TUserDays> ParseDaysFile(const std::string& path, std::string_view bytes,
                                               TICalendarReader readICalendar) {
    auto days = std::make_shared<TUserDays>(path);
    if (IsICalendarText(bytes)) {
        readICalendar(bytes, path, *days);
        return days;
    }
    const std::string text = DaysTextAsSjis(bytes);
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
