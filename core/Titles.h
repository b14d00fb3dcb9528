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

// The era years of `year` in Shift-JIS: "令和9年", year 1 as "元年", and a year in which an era
// ends as both eras ("平成31年/令和元年"). Empty before 1873, the first year of the solar
// calendar, where no era year of this calendar applies.
std::string EraYearText(std::int32_t year);

// The title of a page whose first month lies in `year`; the plain number where the era does
// not apply.
std::string YearTitleText(std::int32_t year, TYearTitle style);

// The page title as it is pasted at column (pageCols - length) / 2 (1-based): the style's, or
// the plain number where the style's would not stand whole on the page there.
std::string PageTitleText(std::int32_t year, TYearTitle style, std::int32_t pageCols);

// The era year in force on the first day of a month: "平成31年" for April 2019, "令和元年" for
// May. Empty where no era year applies.
std::string EraYearOfMonth(std::int32_t year, std::int32_t month);

// The title of a month: "1" or "1月".
std::string MonthTitleText(std::int32_t month, TMonthTitle style);
