#include "Almanac.h"

#include "Equinox.h"
#include "SolarLongitude.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr double kEpochJd = 2440587.5; // 1970-01-01 00:00, day number 0
constexpr double kTropicalYear = 365.2422;
// The search of a solar instant stops at a step this short: the instant is then within a
// second, and the day within a second of midnight apart.
constexpr double kSolarToleranceDays = 0.03;
// Five times the mean Sun's error near 2000, growing by as much each century away.
constexpr double kMeanSunMarginDays = 0.05;
constexpr double kJ2000 = 2451545.0;
// The series of the Moon's phases is used in the years of the solar one.
constexpr std::int32_t kFirstMoonYear = -2000;
constexpr std::int32_t kLastMoonYear = 5999;

constexpr double kWinterSolstice = 270;
constexpr double kDaikan = 300;
constexpr double kNyubai = 80;
constexpr double kHangesho = 100;
constexpr std::array<double, 4> kDoyo = {297, 27, 117, 207};

std::int64_t YearStart(std::int32_t year) { return DayNumber({year, 1, 1}); }

// The JST day on which the Sun's apparent longitude reaches `degrees` in `year` of the solar
// series, searched from the mean Sun's day: the spring equinox near day 79 of the year. The
// mean Sun's instant alone gives the day when it lies far enough from midnight for its error,
// as most do; the full series is asked for the rest.
std::int64_t SolarDay(std::int32_t year, double degrees) {
    double dayOfYear = 79 + degrees / 360 * kTropicalYear;
    if (dayOfYear > 366) dayOfYear -= kTropicalYear;
    const double near = kEpochJd + static_cast<double>(YearStart(year)) + dayOfYear;
    const double mean = MeanSolarLongitudeInstant(degrees, near);
    const double japan = JapanDays(mean);
    const double timeOfDay = japan - std::floor(japan);
    const double centuries = std::abs(mean - kJ2000) / 36525;
    const double margin = kMeanSunMarginDays * (1 + centuries);
    if (timeOfDay > margin && timeOfDay < 1 - margin)
        return static_cast<std::int64_t>(std::floor(japan));
    return JapanDayNumber(SolarLongitudeInstant(degrees, mean, kSolarToleranceDays));
}

// The JST days of the phase `phase` from `from` to `to` (day numbers).
std::vector<std::int64_t> PhaseDays(TMoonPhase phase, std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> days;
    const std::int64_t first = LunationNear(kEpochJd + static_cast<double>(from), phase) - 1;
    const std::int64_t last = LunationNear(kEpochJd + static_cast<double>(to), phase) + 1;
    for (std::int64_t k = first; k <= last; ++k) {
        const std::int64_t day = JapanDayNumber(MoonPhaseInstant(k, phase));
        if (day >= from && day <= to) days.push_back(day);
    }
    return days;
}

// The months of the lunisolar calendar that the days of one year lie in.
class TLunarMonths {
  public:
    // From the JST days of the new moons from FirstNewMoonDay to LastNewMoonDay, and of the
    // year's solar terms (0 小寒 ... 23 冬至).
    TLunarMonths(std::int32_t year, std::vector<std::int64_t> newMoons,
                 const std::array<std::int64_t, 24>& terms)
        : FYear(year), FStarts(std::move(newMoons)) {
        Number(terms);
    }

    // The new moons that the months need: from October of the year before to February of the
    // year after.
    static std::int64_t FirstNewMoonDay(std::int32_t year) { return YearStart(year - 1) + 270; }
    static std::int64_t LastNewMoonDay(std::int32_t year) { return YearStart(year + 1) + 45; }

    // The lunisolar date of a day of the year.
    TLunarDate DateOf(std::int64_t day) const {
        const auto next = std::upper_bound(FStarts.begin(), FStarts.end(), day);
        const auto month = static_cast<std::size_t>(next - FStarts.begin() - 1);
        TLunarDate date = FMonths[month];
        date.Day = static_cast<std::int32_t>(day - FStarts[month] + 1);
        return date;
    }

  private:
    // The month that holds a day.
    std::size_t Holding(std::int64_t day) const {
        const auto next = std::upper_bound(FStarts.begin(), FStarts.end(), day);
        return static_cast<std::size_t>(next - FStarts.begin() - 1);
    }

    static bool Holds(const std::vector<std::int64_t>& days, std::int64_t from, std::int64_t to) {
        return std::any_of(days.begin(), days.end(),
                           [&](std::int64_t day) { return day >= from && day < to; });
    }

    // 11 for the month of the winter solstice of the year before, on to the month before that
    // of this year's; then that month and the one after it, which begins in December or later.
    void Number(const std::array<std::int64_t, 24>& terms) {
        const std::int64_t solsticeBefore = SolarDay(FYear - 1, kWinterSolstice);
        const std::size_t first = Holding(solsticeBefore);
        const std::size_t last = Holding(terms[23]);
        std::vector<std::int64_t> principal = {solsticeBefore};
        for (std::size_t term = 1; term < terms.size(); term += 2)
            principal.push_back(terms[term]);
        std::size_t leap = 0; // none: the month of the solstice is never leap
        if (last - first == 13)
            for (std::size_t i = first + 1; i < last && leap == 0; ++i)
                if (!Holds(principal, FStarts[i], FStarts[i + 1])) leap = i;

        FMonths.assign(FStarts.size(), TLunarDate{});
        std::int32_t number = 11;
        std::int32_t lunarYear = FYear - 1;
        for (std::size_t i = first; i < last; ++i) {
            const bool isLeap = i == leap;
            if (i > first && !isLeap) number = number % 12 + 1;
            if (number == 1 && !isLeap) lunarYear = FYear;
            FMonths[i] = {lunarYear, number, 1, isLeap};
        }
        FMonths[last] = {FYear, 11, 1, false};
        // The month after this year's 11th holds no principal term only when 大寒 falls after
        // it; it is then leap if the cycle to next year's solstice has 13 months.
        const std::size_t after = last + 1;
        if (FStarts[after] > YearStart(FYear + 1) - 1) return;
        bool afterIsLeap = false;
        if (SolarDay(FYear + 1, kDaikan) >= FStarts[after + 1]) {
            const std::int64_t solstice = SolarDay(FYear + 1, kWinterSolstice);
            const std::vector<std::int64_t> later =
                PhaseDays(TMoonPhase::New, FStarts[after], solstice);
            afterIsLeap = later.size() == 13;
        }
        FMonths[after] = {FYear, afterIsLeap ? 11 : 12, 1, afterIsLeap};
    }

    std::int32_t FYear;
    std::vector<std::int64_t> FStarts; // the JST days of the new moons
    std::vector<TLunarDate> FMonths;   // of the months that begin on them, where numbered
};

constexpr std::array<std::string_view, 24> kSolarTerms = {
    "小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至",
    "小暑", "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

constexpr std::array<std::string_view, kZassetsuCount> kZassetsu = {
    "節分",   "彼岸入り", "彼岸明け", "八十八夜",  "入梅",
    "半夏生", "土用入り", "二百十日", "二百二十日"};

constexpr std::array<std::string_view, 6> kRokuyo = {"大安", "赤口", "先勝",
                                                     "友引", "先負", "仏滅"};

constexpr std::array<std::string_view, 4> kMoonPhases = {"新月", "上弦", "満月", "下弦"};

std::int32_t FloorMod(std::int64_t value, std::int32_t divisor) {
    return static_cast<std::int32_t>((value % divisor + divisor) % divisor);
}

} // namespace

std::optional<std::int32_t> TAlmanacDay::Rokuyo() const {
    if (!Lunar) return std::nullopt;
    return (Lunar->Month + Lunar->Day) % 6;
}

TAlmanacYear::TAlmanacYear(std::int32_t year) : FYear(year) {
    const std::int64_t start = YearStart(year);
    const std::int64_t end = start + (IsGregorianLeapYear(year) ? 366 : 365);
    FDays.resize(static_cast<std::size_t>(end - start));
    for (std::size_t i = 0; i < FDays.size(); ++i)
        FDays[i].Kanshi = DayKanshi(start + static_cast<std::int64_t>(i));
    const auto dayAt = [&](std::int64_t day) -> TAlmanacDay* {
        if (day < start || day >= end) return nullptr;
        return &FDays[static_cast<std::size_t>(day - start)];
    };

    // The Sun's days from the same dates of the year in the solar series.
    const std::int32_t solarYear = YearInSeriesRange(year);
    const std::int64_t shift = start - YearStart(solarYear);
    const auto solarDay = [&](double degrees) { return SolarDay(solarYear, degrees) + shift; };
    const auto mark = [&](std::int64_t day, TZassetsu zassetsu) {
        if (TAlmanacDay* d = dayAt(day))
            d->Zassetsu |= std::uint16_t(1u << static_cast<int>(zassetsu));
    };
    std::array<std::int64_t, 24> terms{};
    for (std::int32_t term = 0; term < 24; ++term) {
        terms[static_cast<std::size_t>(term)] = solarDay(std::fmod(285.0 + 15 * term, 360.0));
        if (TAlmanacDay* d = dayAt(terms[static_cast<std::size_t>(term)])) d->SolarTerm = term;
    }
    const std::int64_t risshun = terms[2];
    mark(risshun - 1, TZassetsu::Setsubun);
    mark(risshun + 87, TZassetsu::Hachijuhachiya);
    mark(risshun + 209, TZassetsu::Nihyakutoka);
    mark(risshun + 219, TZassetsu::Nihyakuhatsuka);
    for (const std::int64_t equinox : {terms[5], terms[17]}) {
        mark(equinox - 3, TZassetsu::HiganStart);
        mark(equinox + 3, TZassetsu::HiganEnd);
    }
    mark(solarDay(kNyubai), TZassetsu::Nyubai);
    mark(solarDay(kHangesho), TZassetsu::Hangesho);
    for (const double degrees : kDoyo)
        mark(solarDay(degrees), TZassetsu::DoyoStart);

    if (year < kFirstMoonYear || year > kLastMoonYear) return;
    const bool lunar = year >= kFirstLunarYear && year <= kLastLunarYear;
    // The new moons that the lunisolar months need, or those of the year.
    std::vector<std::int64_t> newMoons =
        lunar ? PhaseDays(TMoonPhase::New, TLunarMonths::FirstNewMoonDay(year),
                          TLunarMonths::LastNewMoonDay(year))
              : PhaseDays(TMoonPhase::New, start, end - 1);
    for (const std::int64_t day : newMoons)
        if (TAlmanacDay* d = dayAt(day)) d->Moon = TMoonPhase::New;
    for (const TMoonPhase phase :
         {TMoonPhase::FirstQuarter, TMoonPhase::Full, TMoonPhase::LastQuarter})
        for (const std::int64_t day : PhaseDays(phase, start, end - 1))
            dayAt(day)->Moon = phase;

    if (lunar) {
        const TLunarMonths months(year, std::move(newMoons), terms);
        for (std::size_t i = 0; i < FDays.size(); ++i)
            FDays[i].Lunar = months.DateOf(start + static_cast<std::int64_t>(i));
    }
}

const TAlmanacDay& TAlmanacYear::Day(std::int32_t month, std::int32_t day) const {
    return FDays[static_cast<std::size_t>(DayNumber({FYear, month, day}) - YearStart(FYear))];
}

std::string_view SolarTermName(std::int32_t term) {
    return kSolarTerms[static_cast<std::size_t>(FloorMod(term, 24))];
}

std::string_view ZassetsuName(TZassetsu zassetsu) {
    return kZassetsu[static_cast<std::size_t>(zassetsu)];
}

std::string_view RokuyoName(std::int32_t rokuyo) {
    return kRokuyo[static_cast<std::size_t>(FloorMod(rokuyo, 6))];
}

std::string_view MoonPhaseName(TMoonPhase phase) {
    return kMoonPhases[static_cast<std::size_t>(phase)];
}
