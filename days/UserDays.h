// The days of one of the user's files: single days and runs of days, days of every year
// (month and day), and days that recur by a rule of the file's own.
#pragma once

#include "CivilDate.h"
#include "DaySource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Days that recur by a rule, as a calendar file describes them: each occurrence a run of days.
class TDayRecurrence {
  public:
    TDayRecurrence() = default;
    TDayRecurrence(const TDayRecurrence&) = delete;
    TDayRecurrence& operator=(const TDayRecurrence&) = delete;
    virtual ~TDayRecurrence() = default;

    // Calls `run` with the first and last day number of every run that overlaps `year`, in
    // order; runs that overlap are one.
    virtual void RunsIn(std::int32_t year,
                        const std::function<void(std::int64_t, std::int64_t)>& run) const = 0;
};

class TUserDays final : public TDaySource {
  public:
    // `name` is how --info and the listings name the file.
    explicit TUserDays(std::string name) : FName(std::move(name)) {}

    // Names are Shift-JIS. A run's last day is not before its first.
    void AddDate(const TCivilDate& date, std::string name) { AddRun(date, date, std::move(name)); }
    void AddRun(const TCivilDate& first, const TCivilDate& last, std::string name);
    // A day of every year that has it (29 February only in leap years).
    void AddYearly(std::int32_t month, std::int32_t day, std::string name);
    void AddRecurrence(std::unique_ptr<const TDayRecurrence> recurrence, std::string name);

    // How many entries the file gave.
    std::size_t Count() const;

    void AddDays(TMonthDays& month, TDateRules& dates) const override;
    std::string Name() const override { return FName; }

  private:
    struct TRun {
        std::int64_t First;
        std::int64_t Last;
        std::size_t NameIndex;
    };
    // Runs sorted by their first day, and the length of the longest.
    struct TRunList {
        std::vector<TRun> Runs;
        std::int64_t Longest = 0;
        bool Sorted = true;
        void Add(const TRun& run);
        void Sort();
    };
    struct TYearly {
        std::int32_t Month;
        std::int32_t Day;
        std::size_t NameIndex;
    };
    struct TRecurring {
        std::unique_ptr<const TDayRecurrence> Recurrence;
        std::size_t NameIndex;
    };

    // A day of the month and the name it has.
    struct TDayName {
        std::int32_t Day;
        std::size_t NameIndex;
    };

    std::size_t Keep(std::string name);
    void AddRuns(const TRunList& runs, std::int64_t first, std::int64_t last,
                 std::vector<TDayName>& named) const;
    const TRunList& RecurringRunsIn(std::int32_t year) const;

    std::string FName;
    std::vector<std::string> FNames;
    // Sorted when a month is first asked for.
    mutable TRunList FRuns;
    std::vector<TYearly> FYearly;
    std::vector<TRecurring> FRecurring;
    // The runs of the recurring days by year, worked out once. GUI thread only.
    mutable std::map<std::int32_t, TRunList> FRecurringRuns;
};
