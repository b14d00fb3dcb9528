/*
 * Reads CSV lines of a date and a name into single days of a TUserDays. ReadDate settles only the
 * shape of a date, which is enough to tell a line of days from a header; the reader then checks
 * that the date exists before adding the day. A bad line ends the reading with an exception, and
 * days added before it stay in the object.
 */
#include "CabinetOfficeCsv.h"

#include "DaysFileError.h"
#include "DaysText.h"
#include "UserDays.h"

#include "Messages.h"

namespace {

bool ReadDate(std::string_view text, TCivilDate& date) {
    std::int32_t ymd[3] = {};
    if (!ReadNumbers(Trimmed(text), '/', {{4, 4}, {1, 2}, {1, 2}}, ymd)) return false;
    date = {ymd[0], ymd[1], ymd[2]};
    return true;
}

// The name field without its quotes, a doubled quote inside read as one.
std::string Unquoted(std::string_view field) {
    field = Trimmed(field);
    // A lone quote, or a field quoted at one end only, is kept as it stands.
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
    std::string name;
    field = field.substr(1, field.size() - 2);
    for (std::size_t i = 0; i < field.size(); ++i) {
        name += field[i];
        // Skips the second of a pair: a""b between the outer quotes gives a"b.
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
    return name;
}

} // namespace

bool IsCabinetOfficeCsvLine(std::string_view line) {
    TCivilDate date;
    const std::size_t comma = line.find(',');
    return comma != std::string_view::npos && ReadDate(line.substr(0, comma), date);
}

void ReadCabinetOfficeCsv(std::string_view text, const std::string& file, TUserDays& days) {
    ForEachLine(text, [&](std::int32_t number, std::string_view line) {
        if (Trimmed(line).empty()) return;
        if (number == 1 && !IsCabinetOfficeCsvLine(line)) return; // the header
        // Only the first comma divides the line, so a name may hold further commas.
        const std::size_t comma = line.find(',');
        TCivilDate date;
        if (comma == std::string_view::npos || !ReadDate(line.substr(0, comma), date))
            throw EDaysFileError(
                Message(QT_TRANSLATE_NOOP("DaysFile", "%1: %2 is not a line of YYYY/M/D,name"),
                        {Where(file, number), Shown(Trimmed(line))}));
        // 2027/2/30 has the right shape and gets past ReadDate, but is stopped here.
        if (!IsDaysFileDate(date))
            throw EDaysFileError(
                Message(QT_TRANSLATE_NOOP("DaysFile", "%1: %2 is not a date"),
                        {Where(file, number), Shown(Trimmed(line.substr(0, comma)))}));
        days.AddDate(date, Unquoted(line.substr(comma + 1)));
    });
}
