// The command line: options that mirror the main window's edits and check boxes, the calendar
// font, and the exports that make the program run without a display.
#pragma once

#include "UnderlayFit.h"
#include "WindowSettings.h"

#include "CalendarProperties.h"
#include "Font.h"
#include "HolidayOptions.h"
#include "PrintOptions.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Font sizes --font-size accepts, in pixels of character height.
inline constexpr std::int32_t kMinFontPixels = 4;
inline constexpr std::int32_t kMaxFontPixels = 200;

enum class TTextEncoding { Utf8, Cp932 };

// Indexed by property; the entries of the window's settings are the ones used.
using TPropertyValues = std::array<std::int32_t, cpPropertyCount>;

struct TCommandLine {
    TPropertyValues Settings{};
    TFont Font = TextBoxFont();

    // "-" stands for standard output.
    std::optional<QString> TextFile;
    TTextEncoding TextEncoding = TTextEncoding::Utf8;
    std::optional<QString> PngFile;
    bool Info = false;
    TPrintOptions Print;
    THolidayOptions Holidays;
    bool Verbose = false; // the time of each stage on standard error
    bool Help = false;
    bool Version = false;

    // A picture file opened as the window's Open command opens it (CalendarOnly off), for the
    // pages to be drawn over; without one and without CalendarOnly the pages go on the
    // calendar's blank picture.
    std::optional<QString> Underlay;
    // How the picture meets the sheet; None is the Open command's way.
    TUnderlayFit UnderlayFit = TUnderlayFit::None;

    // With any export the program draws without a display, writes and exits.
    bool Exports() const {
        return TextFile || PngFile || Info || Print.PdfFile || Print.SvgFile || Holidays.List;
    }
};

// A command line that cannot be carried out; the message is one line.
class ECommandLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The window's initial settings and the text box's font, no exports.
TCommandLine DefaultCommandLine();

// Parses the arguments after the program name. Every value is converted as the window converts
// its edits and checked against the range its property accepts (StartPoint against the RowB x
// ColB of the same command line), so a command line that parses is applied without refusals.
// Raises ECommandLineError naming the option, the value and the accepted range.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The values the command line accepts for a numeric setting when the others are as given;
// nothing when every 32-bit value is accepted.
std::optional<std::pair<std::int32_t, std::int32_t>> AcceptedRange(TCalendarProperty property,
                                                                   const TPropertyValues& values);

// The exports that name a file or standard output, in the order they are written: the option
// ("--text", "--png", "--info", "--list-holidays") and the path, "-" for standard output.
std::vector<std::pair<std::string, QString>> OutputOptions(const TCommandLine& commandLine);

// Every option with its default.
std::string HelpText();
// "calendarx " and the version, one line.
std::string VersionText();
