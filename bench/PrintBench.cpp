// The vector exports of a drawn calendar: PDF of a year on A4, the wall calendar of 12 pages,
// an A3 sheet of two years, and the SVG of the year.
#include "ApplyCommandLine.h"
#include "CommandLine.h"
#include "CommandLineRequests.h"
#include "PdfExport.h"
#include "SvgExport.h"

#include "CalendarX.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const QStringList kYear{"--start-year", "2027", "--count", "12"};
const QStringList kWall{"--start-year", "2027",  "--row-b", "1", "--col-b", "1",
                        "--row-c",      "3",     "--col-c", "4", "--count", "12",
                        "--pdf-pages",  "--pdf", "-"};
const QStringList kA3{"--start-year", "2027", "--count", "24", "--col-c", "2",
                      "--paper",      "A3",   "--pdf",   "-"};

// The calendar of the command line laid out as --pdf and --svg lay it out: no screen picture.
void LayOut(TCalendarX& calendar, const TCommandLine& commandLine) {
    calendar.SetDrawsPictures(false);
    ApplyCommandLine(calendar, commandLine);
}

void Pdf(benchmark::State& state, const QStringList& options) {
    const TCommandLine commandLine = ParseCommandLine(options);
    TCalendarX calendar;
    LayOut(calendar, commandLine);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        bytes = PdfFromCalendar(calendar.Layout(), RequestedFont(commandLine.Font), QImage(),
                                RequestedPrintSettings(commandLine.Print.Settings))
                    .size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(Pdf, year_a4, kYear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, wall_12_pages, kWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, two_years_a3, kA3)->Unit(benchmark::kMillisecond);

void Svg(benchmark::State& state) {
    const TCommandLine commandLine = ParseCommandLine(kYear);
    TCalendarX calendar;
    LayOut(calendar, commandLine);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        bytes =
            SvgFromCalendar(calendar.Layout(), RequestedFont(commandLine.Font), QImage()).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Svg)->Unit(benchmark::kMillisecond);

} // namespace
