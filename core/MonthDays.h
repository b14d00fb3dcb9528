// The day model of one month: what each of its days is (weekday, Saturday, Sunday, a holiday of
// some kind or a user's day), with the name and source of every named day.
#pragma once

#include "DayKind.h"
#include "MoonPhase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TDaySource;

// A day that a source names. The name is Shift-JIS and belongs to the source.
struct TNamedDay {
    std::int32_t Day = 0;
    TDayKind Kind = TDayKind::National;
    std::string_view Name;
    const TDaySource* Source = nullptr;
    // A holiday on a Sunday whose day off is its substitute: it is red as a Sunday only.
    bool MovedToSubstitute = false;
};

// A day's almanac as its notes show it, Shift-JIS; a field the day lacks is empty.
struct TDayAlmanac {
    std::string Rokuyo = {};              // 大安
    std::string Lunar = {};               // 旧11/24, 閏11/1
    std::string SolarTerm = {};           // 冬至
    std::string Zassetsu = {};            // 節分, more than one separated by spaces
    std::string Moon = {};                // 満月
    std::optional<TMoonPhase> Phase = {}; // the phase Moon names, for a drawn symbol
};

class TMonthDays {
  public:
    // Begins the model of a month of `length` days (0 to 31) whose day 1 falls on weekday
    // `firstWeekday` (1 = Sunday ... 7 = Saturday; other values are taken modulo 7).
    void Start(std::int32_t year, std::int32_t month, std::int32_t length,
               std::int32_t firstWeekday);
    // Adds a named day; one outside the month is left out. Days keep the order of their adding
    // among the named days of the same date.
    void Add(const TNamedDay& day);

    std::int32_t Year() const { return FYear; }
    std::int32_t Month() const { return FMonth; }
    std::int32_t Length() const { return FLength; }
    std::int32_t FirstWeekday() const { return FFirstWeekday; }

    // For a day of the month: its weekday (1 = Sunday ... 7 = Saturday); its kind, that of the
    // first named day on it, or else Saturday, Sunday or Weekday; the first named day, or null.
    std::int32_t Weekday(std::int32_t day) const;
    TDayKind Kind(std::int32_t day) const;
    const TNamedDay* Named(std::int32_t day) const;
    // Every named day of the month, by date.
    std::span<const TNamedDay> NamedDays() const { return FNamed; }
    std::span<const TNamedDay> NamedOn(std::int32_t day) const;
    // Whether the holiday pass draws the day red: it has a named day that is not a Sunday
    // holiday moved to its substitute.
    bool IsRedHoliday(std::int32_t day) const;

    // The almanac of a day of the month, which a source may add for the notes; null where none
    // was added.
    void SetAlmanac(std::int32_t day, TDayAlmanac almanac);
    const TDayAlmanac* Almanac(std::int32_t day) const;

  private:
    bool InMonth(std::int32_t day) const { return day >= 1 && day <= FLength; }

    std::int32_t FYear = 0;
    std::int32_t FMonth = 0;
    std::int32_t FLength = 0;
    std::int32_t FFirstWeekday = 1;
    std::vector<TNamedDay> FNamed;
    std::vector<TDayAlmanac> FAlmanac; // days 1 to the length, once one is set
    // For each day (index 1 to 31), where its named days begin in FNamed, and where they end
    // (the next day's beginning).
    std::array<std::uint32_t, 33> FFirstNamed{};
};
