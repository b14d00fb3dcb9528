#include "HolidayJpData.h"

#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

namespace {

THolidayJpDay AsProgramNames(const std::string& date, const std::string& name) {
    static const std::map<std::string, std::string> kEnthronement = {
        {"2019-05-01", "即位の日"}, {"2019-10-22", "即位礼正殿の儀"}};
    static const std::string kSubstitute = " 振替休日";
    if (name == "休日") return {date, "国民の休日", TDayKind::Citizens};
    if (name == "休日（祝日扱い）") return {date, kEnthronement.at(date), TDayKind::OneOff};
    if (name == "体育の日（スポーツの日）") return {date, "体育の日", TDayKind::National};
    if (name == "大喪の礼" || name == "即位礼正殿の儀" || name == "結婚の儀")
        return {date, name, TDayKind::OneOff};
    if (name.size() > kSubstitute.size() &&
        name.compare(name.size() - kSubstitute.size(), kSubstitute.size(), kSubstitute) == 0)
        return {date, "振替休日", TDayKind::Substitute};
    return {date, name, TDayKind::National};
}

} // namespace

std::vector<THolidayJpDay> HolidayJpDays() {
    std::ifstream in(CALENDARX_TEST_DATA "/holiday_jp/holidays.js");
    if (!in) throw std::runtime_error("holiday_jp data missing");
    static const std::regex kDate(R"re(^\s*date: "(\d{4}-\d{2}-\d{2})",)re");
    static const std::regex kName(R"re(^\s*name: "([^"]+)",)re");
    std::vector<THolidayJpDay> days;
    std::string line;
    std::string date;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, kDate)) {
            date = match[1];
        } else if (std::regex_search(line, match, kName) && !date.empty()) {
            days.push_back(AsProgramNames(date, match[1]));
            date.clear();
        }
    }
    return days;
}

std::string Line(const THolidayJpDay& day) {
    return day.Date + "\t" + day.Name + "\t" + std::string(DayKindName(day.Kind));
}
