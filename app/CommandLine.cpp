/*
 * Turns the argument list into a TCommandLine and supplies the defaults, the help and the version
 * text. ParseCommandLine starts from DefaultCommandLine and walks the arguments once from left to
 * right, so a later window setting overwrites an earlier one. Window settings are looked up in the
 * WindowSettings table before the fixed option names, while print and holiday options go to their
 * own parsers. Checks that depend on several options wait until the walk is over. HelpText reads
 * the same table and defaults, so a setting added there is both parsed and described without new
 * code here.
 */
#include "CommandLine.h"

#include "Exceptions.h"
#include "IntConv.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Quoted(const QString& text) { return "'" + text.toStdString() + "'"; }

// An empty range means that every 32-bit value is accepted, so the limits of the type are printed
// for it.
std::string RangeText(const std::optional<std::pair<std::int32_t, std::int32_t>>& range) {
    if (!range) return std::to_string(INT32_MIN) + ".." + std::to_string(INT32_MAX);
    return std::to_string(range->first) + ".." + std::to_string(range->second);
}

// The match is exact and regards case; `option` comes without its leading dashes. The result
// points into the WindowSettings table and is not owned by the caller; null means no such setting,
// and the parser then tries its other options.
const TWindowSetting* FindSetting(const QString& option) {
    const auto it =
        std::find_if(WindowSettings.begin(), WindowSettings.end(),
                     [&](const TWindowSetting& s) { return ToQString(s.Option) == option; });
    return it == WindowSettings.end() ? nullptr : &*it;
}

// The upper limit of StartPoint is given in words, since RowB and ColB may still change further
// along the command line when this text is made.
std::string AcceptedText(TCalendarProperty property, const TPropertyValues& values) {
    if (CalendarProperties[property].Range == TRangeKind::StartPoint)
        return std::to_string(CalendarProperties[property].Min) + "..RowB x ColB";
    return RangeText(AcceptedRange(property, values));
}

// The window's number conversion; `accepted` describes the range for the message.
std::int32_t ToInteger(const QString& option, const QString& text, const std::string& accepted) {
    try {
        return StrToInt(text);
    } catch (const EConvertError& e) {
        throw ECommandLineError(option.toStdString() + ": " + e.what() + " (accepted: " + accepted +
                                ")");
    }
}

// Adds the converted number when the text is not its plain decimal form. For --font-size 0x100 the
// message reads "--font-size: '0x100' (256) is out of range (accepted: 4..200)"; for 256 the part
// in parentheses before "is" is left out. Both limits belong to the range.
void CheckRange(const QString& option, const QString& text, std::int32_t value,
                const std::optional<std::pair<std::int32_t, std::int32_t>>& range,
                const std::string& accepted) {
    if (!range || (range->first <= value && value <= range->second)) return;
    std::string shown = Quoted(text);
    if (text != QString::number(value)) shown += " (" + std::to_string(value) + ")";
    throw ECommandLineError(option.toStdString() + ": " + shown +
                            " is out of range (accepted: " + accepted + ")");
}

// Spellings of the two encodings, compared without regard to case. Shift-JIS is always code
// page 932 here.
struct TEncodingName {
    const char* Name;
    TTextEncoding Encoding;
};
// EncodingNames lists these in table order for the messages, but HelpText spells them out by hand,
// so a new spelling has to be added there too.
constexpr TEncodingName kEncodingNames[] = {
    {"utf-8", TTextEncoding::Utf8},        {"utf8", TTextEncoding::Utf8},
    {"cp932", TTextEncoding::Cp932},       {"sjis", TTextEncoding::Cp932},
    {"shift_jis", TTextEncoding::Cp932},   {"shift-jis", TTextEncoding::Cp932},
    {"windows-31j", TTextEncoding::Cp932},
};

std::string EncodingNames() {
    std::string names;
    for (const TEncodingName& name : kEncodingNames)
        names += (names.empty() ? "" : ", ") + std::string(name.Name);
    return names;
}

// The whole name must match: "UTF-8" is taken, while "utf 8" raises with the list of accepted
// spellings.
TTextEncoding ToEncoding(const QString& option, const QString& text) {
    for (const TEncodingName& name : kEncodingNames)
        if (text.compare(QLatin1String(name.Name), Qt::CaseInsensitive) == 0) return name.Encoding;
    throw ECommandLineError(option.toStdString() + ": " + Quoted(text) +
                            " is not an encoding (accepted: " + EncodingNames() + ")");
}

// Extensions that name a picture format other than the PNG that --png writes.
struct TPictureExtension {
    const char* Extension;
    const char* Format;
};
// An entry has two effects: --png refuses names with that extension, and a lone operand with it is
// taken as a picture. "png" must stay out of the table, or --png would refuse its own format;
// HasPictureExtension tests for it separately.
constexpr TPictureExtension kOtherPictureExtensions[] = {
    {"jpg", "JPEG"},  {"jpeg", "JPEG"},   {"jpe", "JPEG"},      {"jfif", "JPEG"},
    {"gif", "GIF"},   {"bmp", "BMP"},     {"dib", "BMP"},       {"tif", "TIFF"},
    {"tiff", "TIFF"}, {"webp", "WebP"},   {"avif", "AVIF"},     {"heic", "HEIF"},
    {"heif", "HEIF"}, {"jxl", "JPEG XL"}, {"jp2", "JPEG 2000"}, {"j2k", "JPEG 2000"},
    {"ico", "icon"},  {"cur", "cursor"},  {"emf", "EMF"},       {"wmf", "WMF"},
    {"svg", "SVG"},   {"svgz", "SVG"},    {"pbm", "PBM"},       {"pgm", "PGM"},
    {"ppm", "PPM"},   {"pnm", "PNM"},     {"xpm", "XPM"},       {"xbm", "XBM"},
    {"tga", "TGA"},   {"pcx", "PCX"},     {"psd", "Photoshop"},
};

// Only a known foreign extension is refused. "cal.jpg" raises, while "cal.png", "cal", "cal.out"
// and "-" pass.
void CheckPngName(const QString& option, const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A slash after the last dot means the dot belongs to a directory: in "out.jpg/cal" the file
    // has no extension, so the name passes.
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0) return;
    const QString extension = path.mid(dot + 1);
    for (const TPictureExtension& other : kOtherPictureExtensions)
        if (extension.compare(QLatin1String(other.Extension), Qt::CaseInsensitive) == 0)
            throw ECommandLineError(option.toStdString() + ": " + Quoted(path) + " names a " +
                                    other.Format + " file, but " + option.toStdString() +
                                    " writes PNG; give the name the extension .png");
}

// Judges by the name alone and does not look at the disk, so a missing "photo.jpg" still counts as
// a picture here and is left to whatever opens it.
bool HasPictureExtension(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) return true;
    return std::any_of(std::begin(kOtherPictureExtensions), std::end(kOtherPictureExtensions),
                       [&](const TPictureExtension& picture) {
                           return extension.compare(QLatin1String(picture.Extension),
                                                    Qt::CaseInsensitive) == 0;
                       });
}

// An operand that names an existing file or has a picture's extension; one of digits alone is
// not a picture.
bool IsPictureOperand(const QString& argument) {
    // The empty test is needed because all_of is true for an empty string. Digits are ruled out
    // even when a file has that name, so that a stray number, as in "--bold 12", is reported
    // instead of opened; "./12" still reaches an existing file called 12.
    const bool digits = !argument.isEmpty() && std::all_of(argument.begin(), argument.end(),
                                                           [](QChar c) { return c.isDigit(); });
    return !digits && (QFileInfo(argument).isFile() || HasPictureExtension(argument));
}

// Switching CalendarOnly off at this moment, not after the walk, is what makes the order of
// options count: --calendar-only after the picture sets it to 1 again, before the picture it is
// overridden.
void SetUnderlay(TCommandLine& commandLine, const QString& file) {
    commandLine.Underlay = file;
    commandLine.Settings[cpCalendarOnly] = 0;
}

} // namespace

std::optional<std::pair<std::int32_t, std::int32_t>> AcceptedRange(TCalendarProperty property,
                                                                   const TPropertyValues& values) {
    // The grid the setter will find in force: RowB and ColB are assigned first.
    return PropertyRange(property, values[cpRowB], values[cpColB]);
}

TCommandLine DefaultCommandLine() {
    TCommandLine result;
    // Every property gets its own initial value first, then the window's settings overwrite theirs
    // with what the window shows at its start. In the reverse order the window's values would be
    // lost.
    for (std::size_t property = 0; property < CalendarProperties.size(); ++property)
        result.Settings[property] = CalendarProperties[property].Initial;
    for (const TWindowSetting& setting : WindowSettings)
        result.Settings[setting.Property] = setting.InitialValue();
    return result;
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result = DefaultCommandLine();
    // Kept until RowB and ColB are final. The text is stored besides the number so that the late
    // message can quote what was typed; if StartPoint is given twice, the last one is kept in both
    // places.
    std::optional<std::pair<QString, QString>> startPoint; // option and text as given
    bool optionsEnded = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Returning at once leaves the rest unread and skips the closing checks, as --help and
        // --version do too: "-h --bogus" gives the help, while "--bogus -h" raises for the unknown
        // option.
        if (!optionsEnded && argument == QLatin1String("-h")) {
            result.Help = true;
            return result;
        }
        // Other arguments with a single dash also come here, so "-x" is reported as an unexpected
        // argument unless it passes as a picture. After "--" a picture whose name begins with two
        // dashes can be given.
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            // A picture file given alone (as a desktop's file manager passes it) is --underlay's.
            if (!IsPictureOperand(argument))
                throw ECommandLineError("unexpected argument " + Quoted(argument) +
                                        " (see --help)");
            SetUnderlay(result, argument);
            continue;
        }

        // The split is at the first equals sign: "--count=24" gives the name "--count" and the
        // value "24", and "--text=a=b" keeps "a=b" whole. "--text=" attaches an empty value, which
        // is different from none attached.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        std::optional<QString> attached;
        if (equals >= 0) attached = argument.mid(equals + 1);
        // Fetches the option's value, attached or from the next argument. In the second case it
        // moves the loop index past that argument, so it must be called no more than once for an
        // option; a second call would swallow the argument after it. A single dash is let through,
        // which keeps "-" and negative numbers usable as values.
        const auto value = [&](const std::string& what) -> QString {
            if (attached) return *attached;
            // An option in the place of a value: the value was left out.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--")))
                throw ECommandLineError(name.toStdString() + " needs a value (" + what + ")");
            return arguments[++i];
        };
        // Options without a value call this so that "--bold=0" raises instead of silently
        // switching bold on.
        const auto noValue = [&] {
            if (attached) throw ECommandLineError(name.toStdString() + " takes no value");
        };

        // The two leading dashes are cut off, as the table holds bare option names.
        if (const TWindowSetting* setting = FindSetting(name.mid(2))) {
            const TCalendarProperty property = setting->Property;
            if (setting->IsSwitch()) {
                noValue();
                result.Settings[property] = 1;
                continue;
            }
            // Made before the value is fetched, because the message for a missing value quotes it
            // as well.
            const std::string accepted = AcceptedText(property, result.Settings);
            const QString text = value("N: " + accepted);
            const std::int32_t number = ToInteger(name, text, accepted);
            if (property == cpStartPoint)
                startPoint = {name, text}; // its range needs the final RowB and ColB
            else
                CheckRange(name, text, number, AcceptedRange(property, result.Settings), accepted);
            // A StartPoint is stored here still unchecked; the test after the loop must pass
            // before the result is returned.
            result.Settings[property] = number;
            continue;
        }
        // Only switches of the table are handled here. Any other "--no-" name falls through to the
        // comparisons below, which is how --no-bold is reached.
        if (name.startsWith(QLatin1String("--no-"))) {
            const TWindowSetting* setting = FindSetting(name.mid(5));
            if (setting && setting->IsSwitch()) {
                noValue();
                result.Settings[setting->Property] = 0;
                continue;
            }
        }
        if (name == QLatin1String("--font")) {
            result.Font.SetName(value("FAMILY"));
        } else if (name == QLatin1String("--font-size")) {
            const std::pair range{kMinFontPixels, kMaxFontPixels};
            const QString text = value("PIXELS: " + RangeText(range));
            const std::int32_t pixels = ToInteger(name, text, RangeText(range));
            CheckRange(name, text, pixels, range, RangeText(range));
            // The size is stored as a negative height, so 16 pixels become -16; HelpText negates
            // the default height to show it as a positive number.
            result.Font.SetHeight(-pixels);
        } else if (name == QLatin1String("--bold")) {
            noValue();
            // Only the bold bit is changed, here and in --no-bold, so other style bits of the font
            // stay as they are.
            result.Font.SetStyle(result.Font.Style() | fsBold);
        } else if (name == QLatin1String("--no-bold")) {
            noValue();
            result.Font.SetStyle(result.Font.Style() & ~fsBold);
        } else if (name == QLatin1String("--text")) {
            result.TextFile = value("FILE, or - for standard output");
        } else if (name == QLatin1String("--text-encoding")) {
            result.TextEncoding = ToEncoding(name, value(EncodingNames()));
        } else if (name == QLatin1String("--underlay")) {
            SetUnderlay(result, value("FILE: bmp, jpg, jpeg, gif, emf, wmf or ico"));
        } else if (name == QLatin1String("--underlay-fit")) {
            // The text is kept in a variable because the message quotes it when no fit has that
            // name.
            const QString text = value("none, cover or contain");
            const auto fit = UnderlayFitNamed(text);
            if (!fit)
                throw ECommandLineError(name.toStdString() + ": " + Quoted(text) +
                                        " is not a fit (accepted: none, cover, contain)");
            result.UnderlayFit = *fit;
        } else if (name == QLatin1String("--png")) {
            result.PngFile = value("FILE, or - for standard output");
            // Checked while parsing, so a misleading name is refused before anything is drawn.
            CheckPngName(name, *result.PngFile);
        } else if (name == QLatin1String("--info")) {
            noValue();
            result.Info = true;
        } else if (IsPrintOption(name)) {
            // The print parser is handed the same two helpers, so its options follow the same
            // rules for attached, separate and forbidden values. Its error type is turned into
            // ECommandLineError, as it is for the holiday options, so that callers need to catch
            // only one type for both.
            try {
                ParsePrintOption(name, {value, noValue}, result.Print);
            } catch (const EPrintOptionError& e) {
                throw ECommandLineError(e.what());
            }
        } else if (IsHolidayOption(name)) {
            try {
                ParseHolidayOption(name, {value, noValue}, result.Holidays);
            } catch (const EHolidayOptionError& e) {
                throw ECommandLineError(e.what());
            }
        } else if (name == QLatin1String("--verbose")) {
            noValue();
            result.Verbose = true;
        } else if (name == QLatin1String("--help")) {
            noValue();
            result.Help = true;
            return result;
        } else if (name == QLatin1String("--version")) {
            noValue();
            result.Version = true;
            return result;
        } else {
            throw ECommandLineError("unknown option " + Quoted(name) + " (see --help)");
        }
    }

    // RowB and ColB are final now, whichever side of StartPoint they stood on. With RowB 2 and
    // ColB 3 the upper limit is 6, and a StartPoint of 7 raises with a message ending in "for RowB
    // 2 x ColB 3)".
    if (startPoint) {
        const auto range = AcceptedRange(cpStartPoint, result.Settings);
        CheckRange(startPoint->first, startPoint->second, result.Settings[cpStartPoint], range,
                   RangeText(range) + " for RowB " + std::to_string(result.Settings[cpRowB]) +
                       " x ColB " + std::to_string(result.Settings[cpColB]));
    }

    // Run after the loop, when all print options have been read, as the check takes them as a
    // whole; the holiday options follow in the same way.
    try {
        CheckPrintOptions(result.Print);
    } catch (const EPrintOptionError& e) {
        throw ECommandLineError(e.what());
    }
    try {
        CheckHolidayOptions(result.Holidays);
    } catch (const EHolidayOptionError& e) {
        throw ECommandLineError(e.what());
    }

    // Two exports on standard output would run into each other, so at most one is allowed. --info
    // and --list-holidays have no file name and count whenever they are given; an export that was
    // not asked for is an empty optional and does not equal "-". The message names the first two
    // in the order of these tests, not of the command line: "--info --text -" gives "--text - and
    // --info both write to standard output".
    std::vector<std::string> toStandardOutput;
    if (result.TextFile == QLatin1String("-")) toStandardOutput.emplace_back("--text -");
    if (result.PngFile == QLatin1String("-")) toStandardOutput.emplace_back("--png -");
    if (result.Info) toStandardOutput.emplace_back("--info");
    if (result.Print.PdfFile == QLatin1String("-")) toStandardOutput.emplace_back("--pdf -");
    if (result.Print.SvgFile == QLatin1String("-")) toStandardOutput.emplace_back("--svg -");
    if (result.Holidays.List) toStandardOutput.emplace_back("--list-holidays");
    if (toStandardOutput.size() > 1)
        throw ECommandLineError(toStandardOutput[0] + " and " + toStandardOutput[1] +
                                " both write to standard output");
    return result;
}

// The two exports without a file name are entered with "-", so a caller can treat all entries
// alike. The order of these lines is the order of the result.
std::vector<std::pair<std::string, QString>> OutputOptions(const TCommandLine& commandLine) {
    std::vector<std::pair<std::string, QString>> outputs;
    if (commandLine.TextFile) outputs.emplace_back("--text", *commandLine.TextFile);
    if (commandLine.PngFile) outputs.emplace_back("--png", *commandLine.PngFile);
    if (commandLine.Info) outputs.emplace_back("--info", QStringLiteral("-"));
    if (commandLine.Print.PdfFile) outputs.emplace_back("--pdf", *commandLine.Print.PdfFile);
    if (commandLine.Print.SvgFile) outputs.emplace_back("--svg", *commandLine.Print.SvgFile);
    if (commandLine.Holidays.List) outputs.emplace_back("--list-holidays", QStringLiteral("-"));
    return outputs;
}

std::string VersionText() { return "calendarx " CALENDARX_VERSION "\n"; }

std::string HelpText() {
    // The defaults shown come from the values the parser starts with, so the two cannot drift
    // apart.
    const TCommandLine defaults = DefaultCommandLine();
    std::string text =
        "Usage: calendarx [OPTION]...\n"
        "Lays out a calendar of many months in the Japanese manner, as Shift-JIS text and as a\n"
        "picture, with the settings of the main window. With --text, --png, --pdf, --svg or\n"
        "--info it draws without a display, writes and exits; otherwise it opens the window.\n"
        "\n"
        "Settings (N: decimal with an optional sign, or hexadecimal after $, x or 0x):\n";
    // Starts the right-hand text at column 24 after an indent of 2: "--text FILE" has 11
    // characters and gets 11 spaces. A left part of 22 characters or more gets a single space, and
    // its text then starts further right.
    const auto line = [&](const std::string& left, const std::string& right) {
        constexpr std::size_t kColumn = 24;
        text += "  " + left;
        text += left.size() + 2 < kColumn ? std::string(kColumn - 2 - left.size(), ' ') : " ";
        text += right + "\n";
    };
    // With nothing on the left, the padding alone carries a continuation line to the same column.
    const auto more = [&](const std::string& right) { line("", right); };
    for (const TWindowSetting& setting : WindowSettings) {
        const std::string option(setting.Option);
        const std::string help(setting.Help);
        if (setting.IsSwitch()) {
            line("--[no-]" + option,
                 help + " (default " + (setting.InitiallyTicked ? "on" : "off") + ")");
            continue;
        }
        // A setting without limits is described in words instead of the two long numbers RangeText
        // would print. The other ranges are those for the default grid.
        const std::string range = CalendarProperties[setting.Property].Range == TRangeKind::Any
                                      ? "any 32-bit integer"
                                      : AcceptedText(setting.Property, defaults.Settings);
        std::string right = help;
        right += "; " + range;
        right += " (default " + std::string(setting.InitialText) + ")";
        line("--" + option + " N", right);
    }
    text += "\n"
            "Count is bounded by the places of the sheet: RowB x ColB x RowC x ColC, less the\n"
            "StartPoint - 1 places before the first month. Months that do not fit are left out,\n"
            "with a warning; add pages with --col-c or --row-c.\n"
            "--underlay FILE opens a picture as the window's Open command does: CalendarOnly goes\n"
            "off, and the pages are drawn as white rectangles over the picture, which shows\n"
            "around and between them (a later --calendar-only gives the white sheet again).\n"
            "With --no-calendar-only and no --underlay the pages go on the blank 105 x 105\n"
            "picture the calendar starts with, and a warning says so.\n";
    // From here on the options are written out by hand, so a change to one in ParseCommandLine
    // needs its line changed here as well.
    line("--underlay FILE", "a picture to draw the calendar over: bmp, jpg, jpeg, gif, emf, wmf");
    more("or ico (chosen by the extension); a picture file given alone is taken");
    more("as --underlay's");
    line("--underlay-fit FIT", "none: the picture at its own size, pages beyond it cut off");
    more("(default); cover: scaled to cover the sheet, centred; contain: scaled");
    more("to fit inside the sheet, centred on white; cover and contain start from");
    more("the picture as opened at every redraw, a JPEG upright by its EXIF");
    more("orientation");
    text += "\nFont of the text, also the calendar's:\n";
    line("--font FAMILY", "family (default " + defaults.Font.Name().toStdString() +
                              "); one that is not installed is");
    more("replaced by an installed Japanese font, with a warning; a proportional");
    more("font shrinks the cells to the width of its space and cuts day numbers");
    line("--font-size PIXELS", "character height in pixels; " +
                                   RangeText(std::pair{kMinFontPixels, kMaxFontPixels}) +
                                   " (default " + std::to_string(-defaults.Font.Height()) + ")");
    line("--[no-]bold", "bold (default off)");
    text += "\nExport (no display needed):\n";
    line("--text FILE", "the sheet text, one line per sheet line; - for standard output");
    line("--text-encoding ENC", "utf-8 or utf8: UTF-8, lines end in LF (default utf-8);");
    more("cp932, sjis, shift_jis, shift-jis or windows-31j, in any case: Shift-JIS");
    more("(always code page 932), lines end in CR LF");
    line("--png FILE", "the picture as PNG; - for standard output; a name with the");
    more("extension of another picture format (.jpg, .gif, .tif ...) is refused");
    line("--info", "as JSON: RCount, the months placed, the font family used, the layout");
    more("metrics and the picture size");
    line("--verbose", "the time each stage of the run took, on standard error");
    line("--help", "this text");
    line("--version", "the program's version");
    line("--", "ends the options");
    // The print and holiday options bring their own help, placed before the closing notes on
    // values, files and exit status.
    text += PrintOptionsHelp();
    text += HolidayOptionsHelp();
    text +=
        "\n"
        "A value can also be attached: --count=24; a value that begins with -- must be.\n"
        "Regular files are written whole or not at all (a new file beside the old one, renamed\n"
        "over it); devices, pipes and /dev/stdout are written in place. No two exports may\n"
        "write to the same file.\n"
        "Exit status: 0 done (warnings go to standard error); 1 drawing or writing failed, or\n"
        "no display; 2 bad command line.\n";
    return text;
}
