/*
 * Keeps a stopwatch for the process: the first call to Process() notes the CPU time already spent
 * and starts a steady clock, each mark stores the wall time since the one before, and the report
 * prints the stages in that order.
 */
#include "RunTimes.h"

#include <cstdio>
#include <sys/resource.h>

namespace {

double CpuMilliseconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

// FLast copies FStart, so FStart must stay declared before it.
TRunTimes::TRunTimes() : FBeforeMain(CpuMilliseconds()), FStart(TClock::now()), FLast(FStart) {}

TRunTimes& TRunTimes::Process() {
    static TRunTimes times;
    return times;
}

void TRunTimes::Mark(std::string_view stage) {
    const TClock::time_point now = TClock::now();
    FStages.emplace_back(stage, std::chrono::duration<double, std::milli>(now - FLast).count());
    FLast = now;
}

std::string TRunTimes::Report() const {
    std::string report;
    const auto line = [&](std::string_view name, double ms) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%8.1f ms", ms);
        report += "calendarx: time: ";
        report += figure;
        report += "  ";
        report += name;
        report += '\n';
    };
    line("program start (loading, before main; CPU time)", FBeforeMain);
    for (const auto& [name, ms] : FStages)
        line(name, ms);
    // CPU time before the start plus wall time up to the last mark; what runs after that mark is
    // not counted.
    line("total", FBeforeMain + std::chrono::duration<double, std::milli>(FLast - FStart).count());
    return report;
}
