/*
 * Gives the Shift-JIS name of a holiday: the UTF-8 table is converted once, on the first call, and
 * later calls return views of the same strings.
 */
#include "HolidayNames.h"

#include "TextConversions.h"

#include <array>
#include <string>

namespace {

// In the order of THolidayName, whose value is the index: ImperialWedding is 19.
constexpr std::array<const char*, 24> kUtf8Names = {
    "元日",       "成人の日",   "建国記念の日", "天皇誕生日",     "春分の日",     "昭和の日",
    "みどりの日", "憲法記念日", "こどもの日",   "海の日",         "山の日",       "敬老の日",
    "秋分の日",   "体育の日",   "スポーツの日", "文化の日",       "勤労感謝の日", "振替休日",
    "国民の休日", "結婚の儀",   "大喪の礼",     "即位礼正殿の儀", "即位の日",     "祝日",
};

} // namespace

std::string_view HolidayName(THolidayName name) {
    static const std::array<std::string, kUtf8Names.size()> names = [] {
        std::array<std::string, kUtf8Names.size()> sjis;
        for (std::size_t i = 0; i < kUtf8Names.size(); ++i)
            sjis[i] = Utf8ToSjis(kUtf8Names[i]);
        return sjis;
    }();
    return names[static_cast<std::size_t>(name)];
}
