// The command line: options that mirror the main window's edits and check boxes, the calendar
// font, and the exports that make the program run without a display. Standard C++ only: the
// program starts on it before it knows whether it needs Qt. Texts and file names are UTF-8
// bytes as given.
#pragma once

#include "OptionTable.h"
#include "PrintOptions.h"
#include "WindowSettings.h"

#include "DesignRequest.h"

#include "CalendarStyle.h"
#include "DaysFile.h"
#include "HolidayLaw.h"
#include "UnderlayFitKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Font sizes --font-size accepts, in pixels of character height.
inline constexpr std::int32_t kMinFontPixels = 4;
inline constexpr std::int32_t kMaxFontPixels = 200;

enum class TTextEncoding { Utf8, Cp932 };

// Indexed by property; the entries of the window's settings are the ones used.
using TPropertyValues = std::array<std::int32_t, cpPropertyCount>;

// The holidays and days off asked for.
struct THolidayRequest {
    THolidayLaw Law = THolidayLaw::BuiltIn;
    std::vector<std::string> DaysFiles; // in the order given
    // What ReadDaysFiles (DaySettingsOf.h) read of each, in the same order, so that each file
    // is opened once whichever part of the program runs; empty until then.
    std::vector<TDaysFileContents> Contents;
    bool List = false; // --list-holidays, to standard output
    bool Json = false; // the listing as JSON
};

// The font asked for: of the text box, and of the calendar.
struct TFontRequest {
    std::string Family = kTextBoxFamily;
    std::int32_t Pixels = kTextBoxPixels; // character height
    bool Bold = false;
};

struct TCommandLine {
    TPropertyValues Settings{};
    TFontRequest Font;
    bool FontGiven = false; // --font: the family must be looked up and may be warned of

    // "-" stands for standard output.
    std::optional<std::string> TextFile;
    TTextEncoding TextEncoding = TTextEncoding::Utf8;
    std::optional<std::string> PngFile;
    bool Info = false;
    TPrintOptions Print;
    THolidayRequest Holidays;
    bool ListAlmanac = false; // --list-almanac, to standard output
    // --years: the years the lists cover, in place of the months laid out.
    std::optional<std::pair<std::int32_t, std::int32_t>> ListYears;
    // The look beyond the window's settings; StyleGiven when any style option was given, so
    // that the window shows it in place of the look it remembers.
    TCalendarStyle Style;
    bool StyleGiven = false;
    // A designed calendar in place of the grid in --pdf, --svg and --png.
    TDesignRequest Design;
    bool Verbose = false; // the time of each stage on standard error
    bool Help = false;
    bool Version = false;

    // A picture file opened as the window's Open command opens it (CalendarOnly off), for the
    // pages to be drawn over; without one and without CalendarOnly the pages go on the
    // calendar's blank picture.
    std::optional<std::string> Underlay;
    // How the picture meets the sheet; None is the Open command's way.
    TUnderlayFit UnderlayFit = TUnderlayFit::None;

    // With any export the program draws without a display, writes and exits.
    bool Exports() const {
        return TextFile || PngFile || Info || Print.PdfFile || Print.SvgFile || Holidays.List ||
               ListAlmanac;
    }
};

// The window's initial settings and the text box's font, no exports.
TCommandLine DefaultCommandLine();

// Today's date, local time, and its year.
TCivilDate LocalToday();
std::int32_t CurrentYear();

// Parses the arguments after the program name: the options and the operands [[MONTH] YEAR]
// (decimal digits), which give StartMonth and StartYear. Every value is converted as the window
// converts its edits and checked against the range its property accepts (StartPoint against the
// RowB x ColB of the same command line), so a command line that parses is applied without
// refusals. An export with no start year starts in `currentYear`; the window keeps its own.
// Raises ECommandLineError naming the option, the value and what is accepted, and for options
// that would do nothing.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                              std::int32_t currentYear = CurrentYear());

// The values the command line accepts for a numeric setting when the others are as given;
// nothing when every 32-bit value is accepted.
std::optional<std::pair<std::int32_t, std::int32_t>> AcceptedRange(TCalendarProperty property,
                                                                   const TPropertyValues& values);

// The exports that name a file or standard output, in the order they are written: the option
// ("--text", "--png", "--info", "--list-holidays", "--list-almanac") and the path, "-" for
// standard output.
std::vector<std::pair<std::string, std::string>> OutputOptions(const TCommandLine& commandLine);

// Every option with its default, in groups, in the user's language; lines of at most 80
// columns.
std::string HelpText();
// The version, the licence and the Qt version the program is built with, in the GNU layout.
std::string VersionText();
