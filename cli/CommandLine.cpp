/*
 * Turns the argument list into one TCommandLine, or raises ECommandLineError. ParseCommandLine
 * starts from the defaults, lets the actions of the option table write into the shared
 * TCommandLineParse, applies the operands, and then runs the checks that need the whole command
 * line. Those checks depend on the set of option names given as well as on the values, because a
 * value equal to its default does not show whether the user asked for it. The order of the steps
 * matters, as some fill in defaults that later ones read.
 */
#include "CommandLine.h"

#include "CommandLineOptions.h"
#include "Messages.h"
#include "OptionParser.h"
#include "OptionValues.h"

#include "PictureFormats.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>

namespace {

// False for an empty text and for one with a sign, so neither can pass as a year or month.
bool IsDecimal(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An operand that names an existing file or has a picture's extension; one of digits alone is a
// year or month.
bool IsPictureOperand(const std::string& operand) {
    // Comes before the look at the disk: "2026" stays a year even when a file of that name exists.
    if (IsDecimal(operand)) return false;
    // With the error code given, a path that cannot be examined counts as no file instead of
    // raising.
    std::error_code error;
    if (std::filesystem::is_regular_file(operand, error)) return true;
    const std::size_t dot = operand.rfind('.');
    // A slash after the last dot means that the dot belongs to a folder, as in "photos.png/july",
    // and the operand has no extension.
    if (dot == std::string::npos || operand.find('/', dot) != std::string::npos) return false;
    const std::string extension = operand.substr(dot + 1);
    // A PNG too, which is then refused by its format rather than as a year.
    return PictureFormatOf(extension) || SameIgnoringCase(extension, "png");
}

// [[MONTH] YEAR], as cal takes them, and a picture file given alone (as a desktop's file manager
// passes it), which is --underlay's; any other operand is refused.
void ApplyOperands(std::vector<std::string> operands, const std::set<std::string>& given,
                   TCommandLine& result) {
    // Only the first picture is taken out. A second one stays among the operands and is refused
    // below as unexpected.
    const auto picture = std::find_if(operands.begin(), operands.end(), IsPictureOperand);
    if (picture != operands.end()) {
        if (result.Underlay)
            throw ECommandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "%1 and --underlay both give the picture to draw "
                                                 "over"),
                {Quoted(*picture)}));
        result.Underlay = *picture;
        result.Settings[cpCalendarOnly] = 0;
        // `operands` is this function's own copy, so the caller's list still holds the picture.
        operands.erase(picture);
    }
    for (std::size_t i = 0; i < operands.size(); ++i)
        if (i >= 2 || !IsDecimal(operands[i]))
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1 (see --help)"),
                        {Quoted(operands[i])}));
    if (operands.empty()) return;

    // The year is the last operand and the month the first: "3 2027" is March 2027, while "2027"
    // alone is a year.
    const std::string& year = operands.back();
    if (given.count("--start-year"))
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "YEAR %1 and --start-year both give the year of the first month"),
            {Quoted(year)}));
    // No range is passed, since digits alone cannot be negative; the text only tells the user what
    // is accepted.
    result.Settings[cpStartYear] = IntegerValue(
        "YEAR", year, std::nullopt, RangeText({0, std::numeric_limits<std::int32_t>::max()}));
    if (operands.size() < 2) return;

    const std::string& month = operands.front();
    if (given.count("--start-month"))
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "MONTH %1 and --start-month both give the month of the first month"),
            {Quoted(month)}));
    const auto months = AcceptedRange(cpStartMonth, result.Settings);
    result.Settings[cpStartMonth] = IntegerValue("MONTH", month, months, RangeText(*months));
}

void CheckStartPoint(const TCommandLineParse& parse) {
    // Only a start point given on the command line is checked, not the default one.
    if (!parse.StartPoint) return;
    const TCommandLine& result = parse.Result;
    const auto range = AcceptedRange(cpStartPoint, result.Settings);
    const std::int32_t value = result.Settings[cpStartPoint];
    // Both ends of the range are accepted, and no range at all means that every value is.
    if (!range || (range->first <= value && value <= range->second)) return;
    RefuseOutOfRange(parse.StartPoint->first, parse.StartPoint->second, value,
                     RangeText(*range) + " for RowB " + std::to_string(result.Settings[cpRowB]) +
                         " x ColB " + std::to_string(result.Settings[cpColB]));
}

void CheckOutputs(const TCommandLine& result, const std::set<std::string>& given) {
    if (!result.TextFile && !result.Holidays.List && !result.ListAlmanac &&
        given.count("--text-encoding"))
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {"--text-encoding", "--text"}));
    if (result.Settings[cpLines] == 0 && given.count("--line-width"))
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {"--line-width", "--lines"}));
    // Refused only for an export; when the window opens, --underlay-fit may stand without
    // --underlay.
    if (result.Exports() && !result.Underlay && given.count("--underlay-fit"))
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {"--underlay-fit", "--underlay"}));

    // --list-almanac is not collected here because CheckAlmanacOptions, which must run first, has
    // already refused it beside any of these.
    std::vector<std::string> toStandardOutput;
    if (result.TextFile == "-") toStandardOutput.emplace_back("--text -");
    if (result.PngFile == "-") toStandardOutput.emplace_back("--png -");
    if (result.Info) toStandardOutput.emplace_back("--info");
    if (result.Print.PdfFile == "-") toStandardOutput.emplace_back("--pdf -");
    if (result.Print.SvgFile == "-") toStandardOutput.emplace_back("--svg -");
    if (result.Holidays.List) toStandardOutput.emplace_back("--list-holidays");
    // With three or more, only the first two in the order above are named.
    if (toStandardOutput.size() > 1)
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 and %2 both write to standard output"),
                    {toStandardOutput[0], toStandardOutput[1]}));
}

} // namespace

std::optional<std::pair<std::int32_t, std::int32_t>> AcceptedRange(TCalendarProperty property,
                                                                   const TPropertyValues& values) {
    // The grid the setter will find in force: RowB and ColB are assigned first.
    return PropertyRange(property, values[cpRowB], values[cpColB]);
}

TCommandLine DefaultCommandLine() {
    TCommandLine result;
    for (std::size_t property = 0; property < PropertyRules.size(); ++property)
        result.Settings[property] = PropertyRules[property].Initial;
    // Runs after the general rules, so that the window's own initial values replace theirs.
    for (const TWindowSetting& setting : WindowSettings)
        result.Settings[setting.Property] = setting.InitialValue();
    return result;
}

TCivilDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 126 and 0 become 2026 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int32_t CurrentYear() { return LocalToday().Year; }

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::int32_t currentYear) {
    // Declared before the table, whose actions hold references into it.
    TCommandLineParse parse;
    const TOptionTable table = CommandLineOptions(parse);
    const TParsedArguments parsed = ParseOptions(table, arguments);
    TCommandLine& result = parse.Result;
    // Help and version win over everything after the parsing: the operands and the combinations of
    // options are not checked, and the result is returned unfinished.
    if (result.Help || result.Version) return result;

    ApplyOperands(parsed.Operands, parsed.Given, result);
    // One decimal operand is enough, because a month is accepted only together with a year.
    const bool yearGiven = parsed.Given.count("--start-year") ||
                           std::any_of(parsed.Operands.begin(), parsed.Operands.end(), IsDecimal);
    if (!yearGiven && result.Exports()) result.Settings[cpStartYear] = currentYear;

    CheckStartPoint(parse);
    // Must come before the print checks, as it may set the paper and orientation in result.Print.
    FinishDesign(parse, parsed.Given);
    CheckPrintOptions(result.Print, parsed.Given, result.Design.Kind.has_value());
    CheckHolidayOptions(result);
    CheckAlmanacOptions(result);
    FinishStyle(parse, parsed.Given);
    CheckOutputs(result, parsed.Given);
    return result;
}

std::vector<std::pair<std::string, std::string>> OutputOptions(const TCommandLine& commandLine) {
    std::vector<std::pair<std::string, std::string>> outputs;
    if (commandLine.TextFile) outputs.emplace_back("--text", *commandLine.TextFile);
    if (commandLine.PngFile) outputs.emplace_back("--png", *commandLine.PngFile);
    // The information and the lists take no file name, so their path is always "-".
    if (commandLine.Info) outputs.emplace_back("--info", "-");
    if (commandLine.Print.PdfFile) outputs.emplace_back("--pdf", *commandLine.Print.PdfFile);
    if (commandLine.Print.SvgFile) outputs.emplace_back("--svg", *commandLine.Print.SvgFile);
    if (commandLine.Holidays.List) outputs.emplace_back("--list-holidays", "-");
    if (commandLine.ListAlmanac) outputs.emplace_back("--list-almanac", "-");
    return outputs;
}
