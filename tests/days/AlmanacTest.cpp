// The almanac against the instants and months of an independent theory (tests/data/almanac,
// from astronomy-engine): every solar term, seasonal day and quarter of the Moon, and every
// day's lunisolar date, 1873 to 2100; days whose instant lies within five minutes of JST
// midnight may fall either side and are counted apart. Then dates known by hand.
#include "Almanac.h"
#include "Equinox.h"
#include "Moon.h"
#include "SolarLongitude.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The Julian date of 1970-01-01 00:00 UT. UniversalJd adds day numbers to it, so day number 0 is
// 1970-01-01.
constexpr double kEpochJd = 2440587.5;
constexpr std::int32_t kFirstTruthYear = 1873;
constexpr std::int32_t kLastTruthYear = 2100;
// Four times kMostSecondsApart, so a difference the instant tests allow cannot carry an event
// outside this margin over midnight.
constexpr double kNearMidnightSeconds = 300;

struct TTruthEvent {
    std::int64_t Day; // JST day number
    double Seconds;   // JST seconds into the day
    char Kind;        // 'M' the Moon, 'L' the Sun
    int Value;        // the phase 0 to 3, or the longitude in degrees
    // JST runs nine hours ahead of UT, hence the 9 * 3600 taken off: day 0 at 09:00 JST (32400
    // seconds) is exactly kEpochJd.
    double UniversalJd() const {
        return kEpochJd + static_cast<double>(Day) + (Seconds - 9 * 3600) / 86400;
    }
    // Looks at both ends of the day: 299 seconds after midnight and 299 before the next (86101)
    // are near, while exactly 300 is not.
    bool NearMidnight() const {
        return Seconds < kNearMidnightSeconds || 86400 - Seconds < kNearMidnightSeconds;
    }
    std::int32_t Year() const { return DateOfDayNumber(Day).Year; }
};

// A lunisolar month by its first day. It holds no length: the month lasts until the Start of the
// next entry, so the list has to be in date order.
struct TTruthMonth {
    std::int64_t Start;
    TLunarDate Date; // Day 1
    bool Marked;     // an instant of its cycle near midnight
};

// Throws when the file is missing. An empty stream would give empty lists, and the loops over
// events would then pass without checking anything. CALENDARX_TEST_DATA must be a string literal,
// since it is joined to the text beside it.
std::ifstream Open(const char* name) {
    std::ifstream in(std::string(CALENDARX_TEST_DATA "/almanac/") + name);
    if (!in) throw std::runtime_error(std::string("almanac data missing: ") + name);
    return in;
}

const std::vector<TTruthEvent>& TruthEvents() {
    // Read once, at the first call, and kept for the whole run, so the tests share one list and
    // may hold references to it. If reading throws, the next call tries again.
    static const std::vector<TTruthEvent> events = [] {
        std::ifstream in = Open("events.txt");
        std::vector<TTruthEvent> all;
        std::string line;
        while (std::getline(in, line)) {
            int y, mo, d, h, mi, s, value;
            char kind;
            // The eight values must all convert, or the line is refused. The blank before %c skips
            // spaces, and the number follows the letter directly, as in "L315" or "M2".
            if (std::sscanf(line.c_str(), "%d-%d-%d %d:%d:%d %c%d", &y, &mo, &d, &h, &mi, &s, &kind,
                            &value) != 8)
                throw std::runtime_error("bad event line: " + line);
            all.push_back({DayNumber({y, mo, d}), h * 3600.0 + mi * 60 + s, kind, value});
        }
        return all;
    }();
    return events;
}

const std::vector<TTruthMonth>& TruthMonths() {
    static const std::vector<TTruthMonth> months = [] {
        std::ifstream in = Open("months.txt");
        std::vector<TTruthMonth> all;
        std::string line;
        while (std::getline(in, line)) {
            int y, mo, d, year, month;
            if (std::sscanf(line.c_str(), "%d-%d-%d %d %d", &y, &mo, &d, &year, &month) != 5)
                throw std::runtime_error("bad month line: " + line);
            // The five numbers come first; the marks are then looked for anywhere in the line: "
            // L" for a leap month, '~' for an instant near midnight. Day is set to 1, and the test
            // of every day replaces it by counting from Start.
            all.push_back({DayNumber({y, mo, d}),
                           {year, month, 1, line.find(" L") != std::string::npos},
                           line.find('~') != std::string::npos});
        }
        return all;
    }();
    return months;
}

// Takes an instant in Terrestrial Time to Universal Time by subtracting Delta T, which is given in
// seconds. DeltaTSeconds wants a year with its fraction, counted here from J2000: 2451545.0 gives
// 2000, and 365.25 days later gives 2001.
double UniversalJd(double jde) {
    return jde - DeltaTSeconds(2000 + (jde - 2451545.0) / 365.25) / 86400;
}

// Years are built when first asked for and kept, so a walk over two centuries builds each year
// once and not once a day. A std::map does not move its entries, so adding a year leaves
// references into the others good.
const TAlmanacDay& AlmanacOf(std::int64_t dayNumber) {
    static std::map<std::int32_t, TAlmanacYear> years;
    const TCivilDate date = DateOfDayNumber(dayNumber);
    auto it = years.find(date.Year);
    if (it == years.end()) it = years.emplace(date.Year, TAlmanacYear(date.Year)).first;
    return it->second.Day(date.Month, date.Day);
}

const TAlmanacDay& AlmanacOf(const TCivilDate& date) { return AlmanacOf(DayNumber(date)); }

std::string Text(std::int64_t dayNumber) {
    const TCivilDate d = DateOfDayNumber(dayNumber);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

// Writes a leap month with an L, as in 2017-L5-1, so that a failure tells it from the common month
// of the same number. A day without a lunisolar date gives "none" and can be compared like the
// rest.
std::string Text(const std::optional<TLunarDate>& date) {
    if (!date) return "none";
    return std::to_string(date->Year) + "-" + (date->Leap ? "L" : "") +
           std::to_string(date->Month) + "-" + std::to_string(date->Day);
}

// Joins the names in the order of the enum, with a space between. A day without a seasonal day
// gives an empty text, so "" in a table claims that there is none.
std::string Names(const TAlmanacDay& day) {
    std::string names;
    for (int z = 0; z < kZassetsuCount; ++z)
        if (day.Has(static_cast<TZassetsu>(z)))
            names += std::string(names.empty() ? "" : " ") +
                     std::string(ZassetsuName(static_cast<TZassetsu>(z)));
    return names;
}

// The two theories differ by up to a minute (astronomy-engine's Moon is the shorter one and
// runs some 37 seconds late of this one throughout); a wrong term shows as more.
constexpr double kMostSecondsApart = 75;

TEST(AlmanacInstants, MeeusWorkedExamples) {
    // The new moon of 1977 February and the first last quarter of 2044 (ch. 49, examples a, b).
    EXPECT_NEAR(MoonPhaseInstant(-283, TMoonPhase::New), 2443192.65118, 1e-5);
    // The lunation is a whole number and the phase goes beside it, also for a quarter. The
    // tolerance of 1e-5 days is just under a second.
    EXPECT_NEAR(MoonPhaseInstant(544, TMoonPhase::LastQuarter), 2467636.49186, 1e-5);
    // LunationNear has to undo MoonPhaseInstant: the instants above must give back the lunations
    // they came from. The test against the truth relies on this to find its lunation.
    EXPECT_EQ(LunationNear(2443192.65118, TMoonPhase::New), -283);
    EXPECT_EQ(LunationNear(2467636.49186, TMoonPhase::LastQuarter), 544);
}

TEST(AlmanacInstants, MoonPhasesWithinAMinuteOfTheIndependentTheory) {
    double worst = 0;
    for (const TTruthEvent& event : TruthEvents()) {
        if (event.Kind != 'M') continue;
        const auto phase = static_cast<TMoonPhase>(event.Value);
        const double truth = event.UniversalJd();
        // The lunation from the truth's own instant, near enough in TT.
        const double ours = UniversalJd(MoonPhaseInstant(LunationNear(truth, phase), phase));
        const double seconds = std::abs(ours - truth) * 86400;
        // The largest difference is kept and printed even when the test passes, so a loss of
        // accuracy that stays below the limit can still be noticed.
        worst = std::max(worst, seconds);
        EXPECT_LT(seconds, kMostSecondsApart) << Text(event.Day) << " phase " << event.Value;
    }
    std::printf("moon phases: worst %.1f s\n", worst);
}

TEST(AlmanacInstants, SolarLongitudesWithinAMinuteOfTheIndependentTheory) {
    double worst = 0;
    for (const TTruthEvent& event : TruthEvents()) {
        if (event.Kind != 'L') continue;
        const double truth = event.UniversalJd();
        // The search starts two days, about two degrees of the Sun's path, after the true instant,
        // so the solver has to find its own way back and is not handed the answer.
        const double ours = UniversalJd(SolarLongitudeInstant(event.Value, truth + 2, 1e-9));
        const double seconds = std::abs(ours - truth) * 86400;
        worst = std::max(worst, seconds);
        EXPECT_LT(seconds, kMostSecondsApart) << Text(event.Day) << " at " << event.Value;
    }
    std::printf("solar longitudes: worst %.1f s\n", worst);
}

// Every day of the events' years has the solar term, the seasonal days and the Moon's phase of
// the truth: each event's day has it, and no other day has anything.
TEST(AlmanacDays, TermsSeasonalDaysAndPhasesOfEveryDay) {
    std::map<std::int64_t, int> terms, phases;
    std::map<std::int64_t, std::uint16_t> seasonal;
    std::map<std::int64_t, bool> near; // a day that an event near midnight may move from or to
    // One bit for each kind of seasonal day, the form in which Zassetsu is compared below. The
    // bits are ORed in, so two kinds falling on one date are both kept.
    const auto mark = [&](std::int64_t day, TZassetsu z) {
        seasonal[day] |= std::uint16_t(1u << static_cast<int>(z));
    };
    for (const TTruthEvent& e : TruthEvents()) {
        // An instant that slips over midnight takes its mark from one day to the next or the one
        // before, so both neighbours are set aside with the day itself.
        if (e.NearMidnight()) near[e.Day] = near[e.Day - 1] = near[e.Day + 1] = true;
        if (e.Kind == 'M') {
            phases[e.Day] = e.Value;
            continue;
        }
        // Solar terms lie at multiples of 15 degrees and are numbered from 285: (285 + 75) % 360
        // is 0, so that is term 0; 315 gives 2, 0 gives 5 and 270 gives 23. The remaining
        // longitudes in the data mark seasonal days alone.
        if (e.Value % 15 == 0) terms[e.Day] = ((e.Value + 75) % 360) / 15;
        switch (e.Value) {
        // These days are counted with the event's day as the first, so the 88th is 87 days on and
        // the 210th is 209 on. With 2024-02-04 as the start, they fall on 1 May and 31 August, and
        // the day before the start is 3 February.
        case 315:
            mark(e.Day - 1, TZassetsu::Setsubun);
            mark(e.Day + 87, TZassetsu::Hachijuhachiya);
            mark(e.Day + 209, TZassetsu::Nihyakutoka);
            mark(e.Day + 219, TZassetsu::Nihyakuhatsuka);
            break;
        // The equinox is the middle of seven days, so the first and last lie three days to either
        // side: 17 and 23 March around 20 March 2024.
        case 0:
        case 180:
            mark(e.Day - 3, TZassetsu::HiganStart);
            mark(e.Day + 3, TZassetsu::HiganEnd);
            break;
        case 80:
            mark(e.Day, TZassetsu::Nyubai);
            break;
        case 100:
            mark(e.Day, TZassetsu::Hangesho);
            break;
        // Each of these longitudes lies 18 degrees before a term that opens a season: 297 before
        // 315, 27 before 45, 117 before 135 and 207 before 225.
        case 297:
        case 27:
        case 117:
        case 207:
            mark(e.Day, TZassetsu::DoyoStart);
            break;
        default:
            break;
        }
        // Days counted from an event move with it. If the instant at 315 degrees may fall a day
        // off, so may the days 87, 209 and 219 later, and they need the same margin of a day on
        // both sides.
        if (e.Value == 315 && e.NearMidnight())
            for (const int offset : {-1, 87, 209, 219})
                near[e.Day + offset] = near[e.Day + offset - 1] = near[e.Day + offset + 1] = true;
        if ((e.Value == 0 || e.Value == 180) && e.NearMidnight())
            for (const int offset : {-3, 3})
                near[e.Day + offset] = near[e.Day + offset - 1] = near[e.Day + offset + 1] = true;
    }
    int nearMismatches = 0;
    int nearDays = 0;
    const std::int64_t from = DayNumber({kFirstTruthYear, 1, 1});
    const std::int64_t to = DayNumber({kLastTruthYear, 12, 31});
    // Walks the calendar and not the events, so a term, phase or seasonal day that the almanac
    // puts on a day without an event fails too.
    for (std::int64_t day = from; day <= to; ++day) {
        const TAlmanacDay& ours = AlmanacOf(day);
        const auto term = terms.find(day);
        const auto phase = phases.find(day);
        const std::optional<std::int32_t> expectedTerm =
            term == terms.end() ? std::nullopt : std::optional<std::int32_t>(term->second);
        const std::optional<TMoonPhase> expectedPhase =
            phase == phases.end()
                ? std::nullopt
                : std::optional<TMoonPhase>(static_cast<TMoonPhase>(phase->second));
        const std::uint16_t expectedSeasonal = seasonal.count(day) ? seasonal[day] : 0;
        const bool same = ours.SolarTerm == expectedTerm && ours.Moon == expectedPhase &&
                          ours.Zassetsu == expectedSeasonal;
        if (near.count(day)) {
            ++nearDays;
            nearMismatches += same ? 0 : 1;
            continue;
        }
        EXPECT_EQ(ours.SolarTerm, expectedTerm) << Text(day);
        EXPECT_EQ(ours.Moon, expectedPhase) << Text(day);
        EXPECT_EQ(ours.Zassetsu, expectedSeasonal) << Text(day) << " " << Names(ours);
    }
    std::printf("days by an instant near midnight: %d, of which differ: %d\n", nearDays,
                nearMismatches);
}

TEST(AlmanacDays, LunisolarDateAndRokuyoOfEveryDay) {
    const std::vector<TTruthMonth>& months = TruthMonths();
    int markedDays = 0;
    int markedMismatches = 0;
    const std::int64_t from = DayNumber({kFirstTruthYear, 1, 1});
    const std::int64_t to = DayNumber({kLastTruthYear, 12, 31});
    std::size_t month = 0;
    for (std::int64_t day = from; day <= to; ++day) {
        // Moves on once the next month has begun. The data must open with a month begun by 1
        // January 1873 and close with one that starts after 31 December 2100; otherwise at()
        // throws at the end of the list.
        while (months.at(month + 1).Start <= day)
            ++month;
        TLunarDate expected = months[month].Date;
        expected.Day = static_cast<std::int32_t>(day - months[month].Start + 1);
        const TAlmanacDay& ours = AlmanacOf(day);
        // The whole month is set aside, not just its first day: if its start moves by a day, so
        // does the number of every day in it.
        if (months[month].Marked) {
            ++markedDays;
            markedMismatches += ours.Lunar == expected ? 0 : 1;
            continue;
        }
        // Stops at the first wrong date, as a month that starts wrongly would repeat the same
        // failure for all its days. Comparing the texts also covers a day without a date.
        ASSERT_EQ(Text(ours.Lunar), Text(expected)) << Text(day);
        EXPECT_EQ(ours.Rokuyo(), (expected.Month + expected.Day) % 6) << Text(day);
    }
    std::printf("days of months with an instant near midnight: %d, of which differ: %d\n",
                markedDays, markedMismatches);
}

TEST(AlmanacKnownDates, LeapMonthsAndNewYears) {
    struct Case {
        TCivilDate Date;
        TLunarDate Lunar;
    };
    const Case cases[] = {
        {{1873, 1, 1}, {1872, 12, 3, false}}, // the last day before the Gregorian calendar
        {{2017, 6, 24}, {2017, 5, 1, true}},  // 閏5月
        {{2017, 7, 23}, {2017, 6, 1, false}},
        {{2020, 5, 23}, {2020, 4, 1, true}},   // 閏4月
        {{2023, 3, 21}, {2023, 2, 30, false}}, // the day before 閏2月
        {{2023, 3, 22}, {2023, 2, 1, true}},   // 閏2月
        {{2025, 7, 25}, {2025, 6, 1, true}},   // 閏6月
        {{2033, 12, 21}, {2033, 11, 30, false}},
        {{2033, 12, 22}, {2033, 11, 1, true}}, // 閏11月, the answer to the 2033 problem
        {{2034, 1, 20}, {2033, 12, 1, false}},
        {{2034, 2, 19}, {2034, 1, 1, false}},
        {{2023, 1, 22}, {2023, 1, 1, false}},
        {{2024, 2, 10}, {2024, 1, 1, false}},
        {{2024, 2, 9}, {2023, 12, 30, false}},
        {{2027, 1, 1}, {2026, 11, 24, false}},
    };
    for (const Case& c : cases) {
        const TAlmanacDay& day = AlmanacOf(c.Date);
        EXPECT_EQ(Text(day.Lunar), Text(c.Lunar)) << Text(DayNumber(c.Date));
    }
    // No other month of 2033 or 2034 is leap.
    for (std::int64_t d = DayNumber({2033, 1, 1}); d <= DayNumber({2034, 12, 31}); ++d)
        if (AlmanacOf(d).Lunar->Leap) {
            // Only the leap eleventh month may occur in these two years. Lunar is read without a
            // check, which holds because both years lie within the lunisolar range.
            EXPECT_EQ(AlmanacOf(d).Lunar->Month, 11) << Text(d);
        }
}

TEST(AlmanacKnownDates, Rokuyo) {
    struct Case {
        TCivilDate Date;
        const char* Name;
    };
    // The six days from 2023-01-22 run through the whole cycle in order. The remainder of month +
    // day by 6 decides: the first day of month 1 gives 2, 先勝, and the fifth gives 0, 大安. A leap
    // month counts with its plain number, so 閏2月1日 gives 3, 友引.
    const Case cases[] = {
        {{2027, 1, 1}, "仏滅"},  {{2023, 1, 22}, "先勝"}, {{2023, 1, 23}, "友引"},
        {{2023, 1, 24}, "先負"}, {{2023, 1, 25}, "仏滅"}, {{2023, 1, 26}, "大安"},
        {{2023, 1, 27}, "赤口"}, {{2023, 3, 22}, "友引"}, // 閏2月1日 counts as 2月
    };
    for (const Case& c : cases)
        EXPECT_EQ(RokuyoName(*AlmanacOf(c.Date).Rokuyo()), c.Name) << Text(DayNumber(c.Date));
}

TEST(AlmanacKnownDates, SeasonalDaysOfYears) {
    struct Case {
        TCivilDate Date;
        const char* Names;
    };
    const Case cases[] = {
        {{2024, 1, 18}, "土用入り"}, {{2024, 2, 3}, "節分"},        {{2024, 3, 17}, "彼岸入り"},
        {{2024, 3, 23}, "彼岸明け"}, {{2024, 4, 16}, "土用入り"},   {{2024, 5, 1}, "八十八夜"},
        {{2024, 6, 10}, "入梅"},     {{2024, 7, 1}, "半夏生"},      {{2024, 7, 19}, "土用入り"},
        {{2024, 8, 31}, "二百十日"}, {{2024, 9, 10}, "二百二十日"}, {{2024, 9, 19}, "彼岸入り"},
        {{2024, 9, 25}, "彼岸明け"}, {{2024, 10, 20}, "土用入り"},  {{2024, 3, 20}, ""},
        {{2027, 2, 3}, "節分"},      {{2027, 3, 18}, "彼岸入り"},   {{2027, 5, 2}, "八十八夜"},
        {{2027, 9, 1}, "二百十日"},  {{2027, 9, 20}, "彼岸入り"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(AlmanacOf(c.Date)), c.Names) << Text(DayNumber(c.Date));
    // The table above expects no seasonal day on this date; the equinox itself shows up as a solar
    // term instead.
    EXPECT_EQ(SolarTermName(*AlmanacOf({2024, 3, 20}).SolarTerm), "春分");
    EXPECT_EQ(SolarTermName(*AlmanacOf({2027, 12, 22}).SolarTerm), "冬至");
}

TEST(AlmanacKnownDates, Kanshi) {
    // The cycle of 60 stands at 0, 甲子, in 1984 and thus in year 4. 2027 is 43 years on, 丁未. Years
    // 3 and 0 come before that start and must wrap to 59 and 56, where a plain remainder would be
    // negative.
    EXPECT_EQ(KanshiName(YearKanshi(2027)), "丁未");
    EXPECT_EQ(KanshiName(YearKanshi(1984)), "甲子");
    EXPECT_EQ(KanshiName(YearKanshi(1873)), "癸酉");
    EXPECT_EQ(KanshiName(YearKanshi(3)), "癸亥");
    EXPECT_EQ(KanshiName(YearKanshi(0)), "庚申");
    EXPECT_EQ(KanshiName(AlmanacOf({2000, 1, 1}).Kanshi), "戊午");
    EXPECT_EQ(KanshiName(AlmanacOf({2027, 1, 1}).Kanshi), "庚辰");
    EXPECT_EQ(KanshiName(AlmanacOf({2024, 1, 1}).Kanshi), "甲子");
    EXPECT_EQ(KanshiName(AlmanacOf({2024, 1, 2}).Kanshi), "乙丑");
    EXPECT_EQ(KanshiName(AlmanacOf({2023, 12, 31}).Kanshi), "癸亥");
    // Before day number 0 the cycle goes on: 60 days before 2024-01-01 ... 60 x 1000 before.
    EXPECT_EQ(DayKanshi(DayNumber({2024, 1, 1}) - 60000), 0);
    // The day before day 0 must be one step back in the cycle, with 0 wrapping to 59.
    EXPECT_EQ(DayKanshi(-1), (DayKanshi(0) + 59) % 60);
}

// The day of a solar instant, which the mean Sun gives where it lies far from midnight, is the
// day of the full series, in the years of every field and some far ones.
TEST(AlmanacDays, SolarDaysAreThoseOfTheFullSeries) {
    std::vector<std::int32_t> years;
    for (std::int32_t year = kFirstLunarYear; year <= kLastLunarYear; ++year)
        years.push_back(year);
    for (const std::int32_t year : {0, 1000, 1500, 2500, 3000, 4000, 5000, 5999})
        years.push_back(year);
    for (const std::int32_t year : years) {
        const TAlmanacYear almanac(year);
        const std::int64_t start = DayNumber({year, 1, 1});
        for (std::int32_t term = 0; term < 24; ++term) {
            // The reverse of the numbering in the test of every day: term 0 is at 285 degrees, and
            // from term 5 on the angle passes 360 and wraps to 0.
            const double degrees = std::fmod(285.0 + 15 * term, 360.0);
            // A first guess for the search: the year's first term comes about five days after 1
            // January, and the others are taken as evenly spread over the year. Term 12 is thus
            // sought some 188 days in.
            const double near =
                kEpochJd + static_cast<double>(start) + 5 + 365.2422 * (term / 24.0);
            const std::int64_t day = JapanDayNumber(SolarLongitudeInstant(degrees, near, 1e-9));
            // The days since 1 January are the index into Days(). The assertion compares the
            // almanac's term there with the one whose full-series instant falls on that day.
            ASSERT_EQ(almanac.Days()[static_cast<std::size_t>(day - start)].SolarTerm, term)
                << year << " " << SolarTermName(term);
        }
    }
}

TEST(AlmanacRange, LunarFieldsOnlyInTheRangeTheRestBeyond) {
    // The last day before the lunisolar range and the first after it; the two checks after the
    // loop take the first and last day within.
    for (const TCivilDate& date : {TCivilDate{1872, 12, 31}, TCivilDate{2201, 1, 1}}) {
        const TAlmanacDay& day = AlmanacOf(date);
        EXPECT_FALSE(day.Lunar) << date.Year;
        EXPECT_FALSE(day.Rokuyo()) << date.Year;
    }
    EXPECT_TRUE(AlmanacOf({1873, 1, 1}).Lunar);
    EXPECT_TRUE(AlmanacOf({2200, 12, 31}).Lunar);
    // Far years take the Sun's days of the year at their place in the 400-year cycle, and have
    // no Moon beyond the series.
    const TAlmanacYear far(7001), inside(5801);
    int terms = 0;
    for (std::size_t i = 0; i < far.Days().size(); ++i) {
        // 7001 is 1200 years after 5801, three whole cycles of 400, so both years have the same
        // calendar of 365 days and can be compared index by index.
        EXPECT_EQ(far.Days()[i].SolarTerm, inside.Days()[i].SolarTerm) << i;
        EXPECT_EQ(far.Days()[i].Zassetsu, inside.Days()[i].Zassetsu) << i;
        EXPECT_FALSE(far.Days()[i].Moon) << i;
        // Counted because two years without any terms would also agree with each other.
        terms += far.Days()[i].SolarTerm ? 1 : 0;
    }
    EXPECT_EQ(terms, 24);
    // The largest 32-bit year must still be built in full, although there is no later year to
    // count up to. It is odd, so no leap year, and has 365 days.
    const TAlmanacYear last(2147483647);
    EXPECT_EQ(last.Days().size(), 365u);
}

} // namespace
