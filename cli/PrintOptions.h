// The command-line options of printing: --pdf, --svg and how the calendar goes on paper, as the
// command line takes them (the PDF writer's settings are made from them).
#pragma once

#include <optional>
#include <set>
#include <string>

// The papers in the order of their sizes' tables (PaperSize, the PDF writer's ids); はがき is the
// Japanese postcard, 100 x 148 mm.
enum class TPaper { A5, A4, A3, JisB5, JisB4, Letter, Legal, A2, A1, Hagaki };
enum class TPaperOrientation { Auto, Portrait, Landscape };

// A paper's name and its portrait size in millimetres.
struct TPaperSize {
    const char* Name;
    double Width;
    double Height;
};
TPaperSize PaperSize(TPaper paper);

struct TPrintRequest {
    TPaper Paper = TPaper::A4;
    // Auto: the one in which the sheet comes out larger (portrait when both are equal).
    TPaperOrientation Orientation = TPaperOrientation::Auto;
    double MarginMillimetres = 10; // on every side
    // The finest resolution a picture under the calendar is embedded at.
    int Dpi = 300;
    double LineMillimetres = 0.2; // grid lines on paper
    // Each page of the calendar (RowB x ColB months under their year) on a sheet of its own.
    bool PagePerCalendarPage = false;
};

inline constexpr int kMinPrintDpi = 72;
inline constexpr int kMaxPrintDpi = 1200;
// Lines thinner than this do not print reliably.
inline constexpr double kMinLineMillimetres = 0.1;
inline constexpr double kMaxLineMillimetres = 5;

struct TPrintOptions {
    std::optional<std::string> PdfFile; // "-" for standard output
    std::optional<std::string> SvgFile; // "-" for standard output
    TPrintRequest Settings;
};

// The checks that need all the options (`given` by name): the paper options only with --pdf
// (or any export of a design: `designed`), a margin that leaves room on the paper. Raises
// ECommandLineError.
void CheckPrintOptions(const TPrintOptions& options, const std::set<std::string>& given,
                       bool designed = false);
