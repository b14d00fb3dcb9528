/*
 * Holds the user's own days in three kinds, runs of dates, yearly days and recurrences, and adds
 * those that fall in a month to it. The Add methods store an entry with the index of its name.
 * AddDays gathers the days of the three kinds, sorts them by date and hands them over. Sorting the
 * runs and working out the recurrences wait until a month asks for them, and the recurring runs
 * are then kept by year.
 */
#include "UserDays.h"

#include "MonthDays.h"

#include <algorithm>

void TUserDays::TRunList::Add(const TRun& run) {
    Sorted = Sorted && (Runs.empty() || Runs.back().First <= run.First);
    Runs.push_back(run);
    // Last - First, so 0 for a run of one day; AddRuns uses it to bound its search.
    Longest = std::max(Longest, run.Last - run.First);
}

void TUserDays::TRunList::Sort() {
    if (Sorted) return;
    // Stable, so that runs that begin on the same day stay in the order they were added.
    std::stable_sort(Runs.begin(), Runs.end(),
                     [](const TRun& a, const TRun& b) { return a.First < b.First; });
    Sorted = true;
}

std::size_t TUserDays::Keep(std::string name) {
    FNames.push_back(std::move(name));
    return FNames.size() - 1;
}

void TUserDays::AddRun(const TCivilDate& first, const TCivilDate& last, std::string name) {
    const std::int64_t from = DayNumber(first);
    // A last day before the first makes a run of the first day alone.
    const std::int64_t to = std::max(from, DayNumber(last));
    FRuns.Add({from, to, Keep(std::move(name))});
}

void TUserDays::AddYearly(std::int32_t month, std::int32_t day, std::string name) {
    FYearly.push_back({month, day, Keep(std::move(name))});
}

void TUserDays::AddRecurrence(std::unique_ptr<const TDayRecurrence> recurrence, std::string name) {
    FRecurring.push_back({std::move(recurrence), Keep(std::move(name))});
}

// Entries, not days: a run of ten days counts once.
std::size_t TUserDays::Count() const {
    return FRuns.Runs.size() + FYearly.size() + FRecurring.size();
}

void TUserDays::AddRuns(const TRunList& runs, std::int64_t first, std::int64_t last,
                        std::vector<TDayName>& named) const {
    // None is longer than the longest: the runs that can reach the month begin at most that
    // many days before it.
    auto it = std::lower_bound(runs.Runs.begin(), runs.Runs.end(), first - runs.Longest,
                               [](const TRun& run, std::int64_t day) { return run.First < day; });
    for (; it != runs.Runs.end() && it->First <= last; ++it) {
        // The run is cut to the month: one from 28 January to 3 February gives February the days 1
        // to 3.
        const std::int64_t from = std::max(it->First, first);
        const std::int64_t to = std::min(it->Last, last);
        for (std::int64_t d = from; d <= to; ++d)
            named.push_back({static_cast<std::int32_t>(d - first + 1), it->NameIndex});
    }
}

const TUserDays::TRunList& TUserDays::RecurringRunsIn(std::int32_t year) const {
    auto it = FRecurringRuns.find(year);
    if (it != FRecurringRuns.end()) return it->second;
    TRunList runs;
    for (const TRecurring& recurring : FRecurring)
        recurring.Recurrence->RunsIn(year, [&](std::int64_t first, std::int64_t last) {
            runs.Add({first, std::max(first, last), recurring.NameIndex});
        });
    runs.Sort();
    return FRecurringRuns.emplace(year, std::move(runs)).first->second;
}

void TUserDays::AddDays(TMonthDays& month, TDateRules& /*dates*/) const {
    const std::int32_t year = month.Year();
    const std::int32_t length = std::min(month.Length(), DaysInMonth(year, month.Month()));
    if (length < 1) return;
    const std::int64_t first = DayNumber({year, month.Month(), 1});
    const std::int64_t last = first + length - 1;
    // AddRuns searches by halving, which needs the runs in order of their first day.
    FRuns.Sort();
    std::vector<TDayName> named;
    AddRuns(FRuns, first, last, named);
    // The test against length keeps 29 February out of common years.
    for (const TYearly& yearly : FYearly)
        if (yearly.Month == month.Month() && yearly.Day <= length)
            named.push_back({yearly.Day, yearly.NameIndex});
    if (!FRecurring.empty()) AddRuns(RecurringRunsIn(year), first, last, named);
    // By date, each date's in the order above: the month then adds each at its end.
    std::stable_sort(named.begin(), named.end(),
                     [](const TDayName& a, const TDayName& b) { return a.Day < b.Day; });
    for (const TDayName& day : named)
        month.Add({day.Day, TDayKind::User, FNames[day.NameIndex], this});
}
