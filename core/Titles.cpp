/*
 * Builds the year and month titles of calendar pages as Shift-JIS text from one ordered table of
 * eras. EraYearText walks that table for a span of months, YearTitleText joins its result with the
 * plain number as the style asks, and PageTitleText falls back to the number when the result is
 * too wide. Two further lookups find the single era at a month's start or end. An empty era text
 * means that no era year applies.
 */
#include "Titles.h"

#include "EnumNames.h"

#include <array>

namespace {

// Year is the one that counts as the era's year 1; Month and Day matter only within that year.
struct TEra {
    const char* Name; // Shift-JIS
    std::int32_t Year;
    std::int32_t Month;
    std::int32_t Day;
};

// The eras in order with their first days. 明治 counts from 1868, but its years are only given
// here from 1873, when the solar calendar started.
constexpr std::array<TEra, 5> kEras{{
    {"\x96\xBE\x8E\xA1", 1868, 1, 1},   // 明治
    {"\x91\xE5\x90\xB3", 1912, 7, 30},  // 大正
    {"\x8F\xBA\x98\x61", 1926, 12, 25}, // 昭和
    {"\x95\xBD\x90\xAC", 1989, 1, 8},   // 平成
    {"\x97\xDF\x98\x61", 2019, 5, 1},   // 令和
}};
constexpr std::int32_t kFirstSolarYear = 1873;

constexpr const char* kYear = "\x94\x4E";  // 年
constexpr const char* kFirst = "\x8C\xB3"; // 元
constexpr const char* kMonth = "\x8C\x8E"; // 月

// Needs `year` to be at least era.Year: 2019 in the era from 1989 gives 2019 - 1989 + 1 = 31.
std::string EraYear(const TEra& era, std::int32_t year) {
    const std::int32_t number = year - era.Year + 1;
    return std::string(era.Name) + (number == 1 ? kFirst : std::to_string(number)) + kYear;
}

} // namespace

std::optional<TYearTitle> YearTitleNamed(std::string_view name) {
    return EnumNamed<TYearTitle>(kYearTitleNames, name);
}

std::optional<TMonthTitle> MonthTitleNamed(std::string_view name) {
    return EnumNamed<TMonthTitle>(kMonthTitleNames, name);
}

std::string EraYearText(const TMonthsOfYear& months) {
    const std::int32_t year = months.Year;
    if (year < kFirstSolarYear) return {};
    std::string text;
    // Every era that holds a day of the months: it begins by the last day of the last month
    // and the next one begins after the first day of the first month.
    for (std::size_t i = 0; i < kEras.size(); ++i) {
        const TEra& era = kEras[i];
        // Stopping here relies on kEras being in date order.
        if (era.Year > year || (era.Year == year && era.Month > months.LastMonth)) break;
        if (i + 1 < kEras.size()) {
            const TEra& next = kEras[i + 1];
            // July 1912 keeps both eras, since the next begins on the 30th; May 2019 skips the old
            // one, since the next begins on the 1st.
            if (next.Year < year ||
                (next.Year == year && (next.Month < months.FirstMonth ||
                                       (next.Month == months.FirstMonth && next.Day == 1))))
                continue;
        }
        if (!text.empty()) text += '/';
        text += EraYear(era, year);
    }
    return text;
}

std::string YearTitleText(const TMonthsOfYear& months, TYearTitle style) {
    std::string plain = std::to_string(months.Year);
    const std::string era = style == TYearTitle::Plain ? std::string() : EraYearText(months);
    if (era.empty()) return plain;
    return style == TYearTitle::Era ? era : plain + ' ' + era;
}

std::string PageTitleText(const TMonthsOfYear& months, TYearTitle style, std::int32_t pageCols) {
    std::string title = YearTitleText(months, style);
    const auto fits = [pageCols](const std::string& text) {
        // Bytes serve as columns, two for each kanji. A 12-byte title needs pageCols of at least
        // 14, as (14 - 12) / 2 = 1.
        return (std::int64_t{pageCols} - static_cast<std::int64_t>(text.size())) / 2 >= 1;
    };
    if (style != TYearTitle::Plain && !fits(title)) return std::to_string(months.Year);
    return title;
}

std::string EraYearOfMonth(std::int32_t year, std::int32_t month) {
    if (year < kFirstSolarYear) return {};
    const TEra* found = nullptr;
    // The last match wins, so January 1989 stays in the era from 1926 (year 64), because the next
    // starts on the 8th.
    for (const TEra& era : kEras)
        if (era.Year < year || (era.Year == year && era.Month == month && era.Day == 1) ||
            (era.Year == year && era.Month < month))
            found = &era;
    return found ? EraYear(*found, year) : std::string();
}

std::string EraYearAtMonthEnd(std::int32_t year, std::int32_t month) {
    if (year < kFirstSolarYear) return {};
    const TEra* found = nullptr;
    // The start day needs no test: an era that begins on any day of the month is in force at its
    // end.
    for (const TEra& era : kEras)
        if (era.Year < year || (era.Year == year && era.Month <= month)) found = &era;
    return found ? EraYear(*found, year) : std::string();
}

std::string MonthTitleText(std::int32_t month, TMonthTitle style) {
    std::string text = std::to_string(month);
    if (style == TMonthTitle::Kanji) text += kMonth;
    return text;
}
