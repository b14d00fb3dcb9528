/*
 * Keeps a month's named days in one vector sorted by date, with an index of where each date
 * begins, so that the days of one date are a slice of it. Start must come first, since it sets the
 * length that bounds the later calls and empties what the last month left. Spans and pointers
 * handed out last only until the next Start or Add.
 */
#include "MonthDays.h"

#include <algorithm>

void TMonthDays::Start(std::int32_t year, std::int32_t month, std::int32_t length,
                       std::int32_t firstWeekday) {
    FYear = year;
    FMonth = month;
    FLength = std::clamp(length, 0, 31);
    // Widened to 64 bits so that the subtraction cannot overflow; the second modulo brings
    // negatives into range: 0 becomes 7 and 8 becomes 1.
    FFirstWeekday = static_cast<std::int32_t>(((std::int64_t{firstWeekday} - 1) % 7 + 7) % 7) + 1;
    FNamed.clear();
    FFirstNamed.fill(0);
    FAlmanac.clear();
}

void TMonthDays::Add(const TNamedDay& day) {
    if (!InMonth(day.Day)) return;
    const auto at = static_cast<std::size_t>(day.Day);
    // Inserting at the end of the date's slice keeps the order of adding. With days 3 and 10
    // named, day 5 goes in at index 1, and the beginnings from day 6 on move up by one.
    FNamed.insert(FNamed.begin() + FFirstNamed[at + 1], day);
    for (std::size_t d = at + 1; d < FFirstNamed.size(); ++d)
        ++FFirstNamed[d];
}

std::int32_t TMonthDays::Weekday(std::int32_t day) const {
    return static_cast<std::int32_t>((std::int64_t{day} + FFirstWeekday - 2) % 7 + 7) % 7 + 1;
}

std::span<const TNamedDay> TMonthDays::NamedOn(std::int32_t day) const {
    if (!InMonth(day)) return {};
    const auto at = static_cast<std::size_t>(day);
    return std::span<const TNamedDay>(FNamed).subspan(FFirstNamed[at],
                                                      FFirstNamed[at + 1] - FFirstNamed[at]);
}

const TNamedDay* TMonthDays::Named(std::int32_t day) const {
    const std::span<const TNamedDay> named = NamedOn(day);
    return named.empty() ? nullptr : &named.front();
}

TDayKind TMonthDays::Kind(std::int32_t day) const {
    if (const TNamedDay* named = Named(day)) return named->Kind;
    switch (Weekday(day)) {
    case 1:
        return TDayKind::Sunday;
    case 7:
        return TDayKind::Saturday;
    default:
        return TDayKind::Weekday;
    }
}

bool TMonthDays::IsRedHoliday(std::int32_t day) const {
    const std::span<const TNamedDay> named = NamedOn(day);
    return std::any_of(named.begin(), named.end(),
                       [](const TNamedDay& n) { return !n.MovedToSubstitute; });
}

void TMonthDays::SetAlmanac(std::int32_t day, TDayAlmanac almanac) {
    if (!InMonth(day)) return;
    // The vector is sized for the whole month at once, so day - 1 is a valid index whenever it is
    // not empty.
    if (FAlmanac.empty()) FAlmanac.resize(static_cast<std::size_t>(FLength));
    FAlmanac[static_cast<std::size_t>(day - 1)] = std::move(almanac);
}

const TDayAlmanac* TMonthDays::Almanac(std::int32_t day) const {
    if (!InMonth(day) || FAlmanac.empty()) return nullptr;
    return &FAlmanac[static_cast<std::size_t>(day - 1)];
}
