// A source of named days: national holidays by some law, or the days of a user's file.
#pragma once

#include <string>

class TDateRules;
class TMonthDays;

class TDaySource {
  public:
    TDaySource() = default;
    TDaySource(const TDaySource&) = delete;
    TDaySource& operator=(const TDaySource&) = delete;
    virtual ~TDaySource() = default;

    // Adds the source's days of the month that `month` was started for.
    virtual void AddDays(TMonthDays& month, TDateRules& dates) const = 0;
    // The name --info and the listings give the source: "built-in", "history", a file's path.
    virtual std::string Name() const = 0;
};
