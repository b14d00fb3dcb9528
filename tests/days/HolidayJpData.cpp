/*
 * Reads the package's JavaScript data as plain text, line by line, and turns each date and the
 * name that follows it into one record. HolidayJpDays keeps the latest date until a name line
 * completes it; AsProgramNames then settles the name and the kind. Records keep the order of the
 * file, and lines of other forms are passed over.
 */
#include "HolidayJpData.h"

#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// The value of a line `  field: "value",`, or nothing.
std::optional<std::string> QuotedField(const std::string& line, const std::string& field) {
    const std::size_t start = line.find_first_not_of(" \t");
    const std::string head = field + ": \"";
    // The colon and quote are part of the match, so a line starting with name_en: is not taken for
    // name.
    if (start == std::string::npos || line.compare(start, head.size(), head) != 0)
        return std::nullopt;
    const std::size_t from = start + head.size();
    const std::size_t end = line.find('"', from);
    if (end == std::string::npos || end == from || line.compare(end, 2, "\",") != 0)
        return std::nullopt;
    return line.substr(from, end - from);
}

// Checks the shape only: 2019-99-99 passes.
bool IsIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

THolidayJpDay AsProgramNames(const std::string& date, const std::string& name) {
    static const std::map<std::string, std::string> kEnthronement = {
        {"2019-05-01", "即位の日"}, {"2019-10-22", "即位礼正殿の儀"}};
    static const std::string kSubstitute = " 振替休日";
    if (name == "休日") return {date, "国民の休日", TDayKind::Citizens};
    // The package has one name for both days, so the date decides; at() throws for any other date.
    if (name == "休日（祝日扱い）") return {date, kEnthronement.at(date), TDayKind::OneOff};
    if (name == "体育の日（スポーツの日）") return {date, "体育の日", TDayKind::National};
    if (name == "大喪の礼" || name == "即位礼正殿の儀" || name == "結婚の儀")
        return {date, name, TDayKind::OneOff};
    // Sizes and comparison are in UTF-8 bytes. The suffix begins with a space, so it needs a
    // holiday's name before it.
    if (name.size() > kSubstitute.size() &&
        name.compare(name.size() - kSubstitute.size(), kSubstitute.size(), kSubstitute) == 0)
        return {date, "振替休日", TDayKind::Substitute};
    return {date, name, TDayKind::National};
}

} // namespace

std::vector<THolidayJpDay> HolidayJpDays() {
    std::ifstream in(CALENDARX_TEST_DATA "/holiday_jp/holidays.js");
    if (!in) throw std::runtime_error("holiday_jp data missing");
    std::vector<THolidayJpDay> days;
    std::string line;
    std::string date;
    while (std::getline(in, line)) {
        if (const auto value = QuotedField(line, "date"); value && IsIsoDate(*value)) {
            date = *value;
        } else if (const auto name = QuotedField(line, "name"); name && !date.empty()) {
            days.push_back(AsProgramNames(date, *name));
            // A date serves one name; a further name before the next date is ignored.
            date.clear();
        }
    }
    return days;
}

std::string Line(const THolidayJpDay& day) {
    return day.Date + "\t" + day.Name + "\t" + std::string(DayKindName(day.Kind));
}
