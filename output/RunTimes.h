// Where a run's time goes: named stages measured one after the other, for --verbose.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class TRunTimes {
  public:
    // The one record of this process.
    static TRunTimes& Process();

    // Ends the stage running since the last mark (or the start of main) under this name.
    void Mark(std::string_view stage);
    // One line per stage with its milliseconds, the time before main, and the total.
    std::string Report() const;

  private:
    TRunTimes();
    using TClock = std::chrono::steady_clock;
    double FBeforeMain; // milliseconds of CPU time the process used before main
    TClock::time_point FStart;
    TClock::time_point FLast;
    std::vector<std::pair<std::string, double>> FStages;
};
