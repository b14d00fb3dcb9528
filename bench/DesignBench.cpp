// The designed calendars: the layout of the wall's twelve pages (with the almanac, and without),
// and its PDF; the year on A1; one wall page as a PNG at 300 dpi.
#include "ApplyCommandLine.h"
#include "CommandLine.h"
#include "CommandLineRequests.h"
#include "DesignExport.h"

#include "AlmanacNotes.h"
#include "CalendarX.h"
#include "DesignLayout.h"
#include "PngEncoder.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Each option list goes through the command line's own parser into a TDesignCase, built before the
// timed loop, so parsing and applying the settings are not measured. Pages() then lays the design
// out afresh at every call. The layout cases time that call alone, the PDF cases time it together
// with the writing, and the PNG case times only drawing and encoding.
const QStringList kWall{"--design", "wall",    "--style", "japanese", "--start-year",
                        "2027",     "--count", "12",      "--pdf",    "-"};
const QStringList kWallAlmanac{
    "--design", "wall", "--style",      "japanese", "--almanac", "rokuyo,lunar,sekki,moon",
    "--count",  "12",   "--start-year", "2027",     "--pdf",     "-"};
const QStringList kYearA1{"--design",     "year", "--paper", "A1",
                          "--start-year", "2027", "--pdf",   "-"};

// CommandLine must stay the first member: Fonts and Print are initialised from it, and members are
// initialised in the order they are declared.
struct TDesignCase {
    TCommandLine CommandLine;
    TCalendarX Calendar;
    TDesignFonts Fonts;
    TPrintSettings Print;

    explicit TDesignCase(const QStringList& options)
        : CommandLine(ParseCommandLine(options)), Fonts(DesignFamilies(CommandLine.Design)),
          Print(RequestedPrintSettings(CommandLine.Print.Settings)) {
        // Set before the settings are applied, so that applying them draws no screen picture.
        Calendar.SetDrawsPictures(false);
        ApplyCommandLine(Calendar, CommandLine);
    }
    std::vector<TDesignPage> Pages() {
        // The almanac source wraps the layout's own days, so both locals must outlive the
        // LayOutDesign call that reads through them. Design.Kind is dereferenced unchecked, so
        // every option list must name a --design.
        const TSheetLayout layout = Calendar.Layout();
        TAlmanacMonthDays almanac(*layout.Days);
        TMonthDaysSource& days = CommandLine.Design.Options.Almanac
                                     ? static_cast<TMonthDaysSource&>(almanac)
                                     : *layout.Days;
        return LayOutDesign({layout.Settings(), days, Fonts,
                             DesignPaper(Print, *CommandLine.Design.Kind),
                             CommandLine.Design.Options});
    }
};

const TPagePhotos kNoPhotos = [](const TDesignPage&, int) { return std::vector<TFittedPhoto>{}; };

void Layout(benchmark::State& state, const QStringList& options) {
    TDesignCase design(options);
    for (auto _ : state) {
        (void)_;
        benchmark::DoNotOptimize(design.Pages());
    }
}
BENCHMARK_CAPTURE(Layout, wall_12_pages, kWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layout, wall_12_pages_almanac, kWallAlmanac)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layout, year_a1, kYearA1)->Unit(benchmark::kMillisecond);

void Pdf(benchmark::State& state, const QStringList& options) {
    TDesignCase design(options);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        // Pages() is inside the loop, so this time includes the layout; the Layout case of the
        // same name gives that share.
        bytes = DesignPdf(design.Pages(), design.Fonts, kNoPhotos, QString(), 300).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(Pdf, wall_12_pages, kWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, wall_12_pages_almanac, kWallAlmanac)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, year_a1, kYearA1)->Unit(benchmark::kMillisecond);

void Png300(benchmark::State& state) {
    TDesignCase design({"--design", "wall", "--start-year", "2027", "--count", "1", "--png", "-"});
    // Laid out once, outside the loop; --count 1 keeps this to the one page that front() takes.
    const std::vector<TDesignPage> pages = design.Pages();
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        bytes = EncodePng(DesignPicture(pages.front(), design.Fonts, kNoPhotos, 300)).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Png300)->Unit(benchmark::kMillisecond);

} // namespace
