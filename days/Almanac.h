// The almanac of each day: its date in the lunisolar calendar (the rules of the Tenpo calendar
// with modern astronomy) and its rokuyo, the solar term and the seasonal days (zassetsu) that
// fall on it, the Moon's phase of that day, and the sexagenary sign (kanshi) of the day and of
// the year. Days are those of Japan Standard Time.
#pragma once

#include "CivilDate.h"
#include "Kanshi.h"
#include "Moon.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The years in which every field is given; outside them the lunisolar date and the rokuyo are
// absent.
inline constexpr std::int32_t kFirstLunarYear = 1873;
inline constexpr std::int32_t kLastLunarYear = 2200;

struct TLunarDate {
    std::int32_t Year = 0;
    std::int32_t Month = 1; // 1 to 12; a leap month has the number of the month before it
    std::int32_t Day = 1;
    bool Leap = false;

    bool operator==(const TLunarDate&) const = default;
};

// The seasonal days, in the order they are listed on a day.
enum class TZassetsu : std::uint8_t {
    Setsubun,       // 節分, the day before 立春
    HiganStart,     // 彼岸入り, 3 days before 春分 and 秋分
    HiganEnd,       // 彼岸明け, 3 days after them
    Hachijuhachiya, // 八十八夜, 立春 + 87 days
    Nyubai,         // 入梅, the Sun at 80 degrees
    Hangesho,       // 半夏生, at 100 degrees
    DoyoStart,      // 土用入り, at 297, 27, 117 and 207 degrees
    Nihyakutoka,    // 二百十日, 立春 + 209 days
    Nihyakuhatsuka, // 二百二十日, 立春 + 219 days
};
inline constexpr int kZassetsuCount = 9;

struct TAlmanacDay {
    std::optional<TLunarDate> Lunar;
    // The solar term whose instant falls on the day: 0 小寒 (285 degrees) ... 23 冬至 (270).
    std::optional<std::int32_t> SolarTerm;
    // Bit 1 << TZassetsu for each seasonal day on it.
    std::uint16_t Zassetsu = 0;
    std::optional<TMoonPhase> Moon;
    std::int32_t Kanshi = 0; // 0 甲子 ... 59 癸亥

    // 0 大安, 1 赤口, 2 先勝, 3 友引, 4 先負, 5 仏滅, from the lunisolar month and day.
    std::optional<std::int32_t> Rokuyo() const;
    bool Has(TZassetsu zassetsu) const { return (Zassetsu >> static_cast<int>(zassetsu) & 1) != 0; }
};

// The almanac of every day of one year of the Gregorian calendar.
class TAlmanacYear {
  public:
    explicit TAlmanacYear(std::int32_t year);

    std::int32_t Year() const { return FYear; }
    // From January 1st, one a day.
    std::span<const TAlmanacDay> Days() const { return FDays; }
    // A day of the year; the month and day must name one.
    const TAlmanacDay& Day(std::int32_t month, std::int32_t day) const;

  private:
    std::int32_t FYear;
    std::vector<TAlmanacDay> FDays;
};

// The names, UTF-8.
std::string_view SolarTermName(std::int32_t term);
std::string_view ZassetsuName(TZassetsu zassetsu);
std::string_view RokuyoName(std::int32_t rokuyo);
std::string_view MoonPhaseName(TMoonPhase phase);
