// Year and month titles in the styles Japanese calendars use: the year as a number, in the era
// of the Japanese calendar (令和9年), or both; the month as a number or with 月. Shift-JIS.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TYearTitle { Plain, Era, Both };
enum class TMonthTitle { Plain, Kanji };

// The names the command line and the settings use, by TYearTitle and by TMonthTitle.
inline constexpr std::array<const char*, 3> kYearTitleNames = {"plain", "era", "both"};
inline constexpr std::array<const char*, 2> kMonthTitleNames = {"plain", "kanji"};

// The styles by their names.
std::optional<TYearTitle> YearTitleNamed(std::string_view name);
std::optional<TMonthTitle> MonthTitleNamed(std::string_view name);

// Months FirstMonth to LastMonth (1 to 12) of one year: the part of it that a page shows.
struct TMonthsOfYear {
    std::int32_t Year = 0;
    std::int32_t FirstMonth = 1;
    std::int32_t LastMonth = 12;
};

// The era years of the months in Shift-JIS: "令和9年", year 1 as "元年", and months in which an
// era ends as both eras ("平成31年/令和元年" for the whole of 2019 or for April to June, "令和元年"
// for June alone). Empty before 1873, the first year of the solar calendar, where no era year
// of this calendar applies.
std::string EraYearText(const TMonthsOfYear& months);

// The title of a page whose months of its first month's year are `months`; the plain number
// where the era does not apply.
std::string YearTitleText(const TMonthsOfYear& months, TYearTitle style);

// The page title as it is pasted at column (pageCols - length) / 2 (1-based): the style's, or
// the plain number where the style's would not stand whole on the page there.
std::string PageTitleText(const TMonthsOfYear& months, TYearTitle style, std::int32_t pageCols);

// The era year in force on the first day of a month: "平成31年" for April 2019, "令和元年" for
// May; and on its last day: "平成元年" for January 1989. Empty where no era year applies.
std::string EraYearOfMonth(std::int32_t year, std::int32_t month);
std::string EraYearAtMonthEnd(std::int32_t year, std::int32_t month);

// The title of a month: "1" or "1月".
std::string MonthTitleText(std::int32_t month, TMonthTitle style);
