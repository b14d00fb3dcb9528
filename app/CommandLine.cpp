#include "CommandLine.h"

#include "CommandLineOptions.h"
#include "Messages.h"
#include "OptionParser.h"
#include "OptionValues.h"

#include <QDate>
#include <QtGlobal>
#include <algorithm>

namespace {

bool IsDecimal(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// [[MONTH] YEAR], as cal takes them; an operand that is no number is none of them.
void ApplyOperands(const QStringList& operands, const std::set<std::string>& given,
                   TCommandLine& result) {
    for (qsizetype i = 0; i < operands.size(); ++i)
        if (i >= 2 || !IsDecimal(operands[i]))
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1 (see --help)"),
                        {Quoted(operands[i])}));
    if (operands.isEmpty()) return;

    const QString& year = operands.back();
    if (given.count("--start-year"))
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "YEAR %1 and --start-year both give the year of the first month"),
            {Quoted(year)}));
    result.Settings[cpStartYear] =
        IntegerValue(QStringLiteral("YEAR"), year, std::nullopt,
                     RangeText({0, std::numeric_limits<std::int32_t>::max()}));
    if (operands.size() < 2) return;

    const QString& month = operands.front();
    if (given.count("--start-month"))
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "MONTH %1 and --start-month both give the month of the first month"),
            {Quoted(month)}));
    const auto months = AcceptedRange(cpStartMonth, result.Settings);
    result.Settings[cpStartMonth] =
        IntegerValue(QStringLiteral("MONTH"), month, months, RangeText(*months));
}

void CheckStartPoint(const TCommandLineParse& parse) {
    if (!parse.StartPoint) return;
    const TCommandLine& result = parse.Result;
    const auto range = AcceptedRange(cpStartPoint, result.Settings);
    const std::int32_t value = result.Settings[cpStartPoint];
    if (!range || (range->first <= value && value <= range->second)) return;
    RefuseOutOfRange(parse.StartPoint->first, parse.StartPoint->second, value,
                     RangeText(*range) + " for RowB " + std::to_string(result.Settings[cpRowB]) +
                         " x ColB " + std::to_string(result.Settings[cpColB]));
}

void CheckOutputs(const TCommandLine& result, const std::set<std::string>& given) {
    if (!result.TextFile && given.count("--text-encoding"))
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {QStringLiteral("--text-encoding"), QStringLiteral("--text")}));

    std::vector<QString> toStandardOutput;
    if (result.TextFile == QLatin1String("-")) toStandardOutput.emplace_back("--text -");
    if (result.PngFile == QLatin1String("-")) toStandardOutput.emplace_back("--png -");
    if (result.Info) toStandardOutput.emplace_back("--info");
    if (result.Print.PdfFile == QLatin1String("-")) toStandardOutput.emplace_back("--pdf -");
    if (result.Print.SvgFile == QLatin1String("-")) toStandardOutput.emplace_back("--svg -");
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
    for (std::size_t property = 0; property < CalendarProperties.size(); ++property)
        result.Settings[property] = CalendarProperties[property].Initial;
    for (const TWindowSetting& setting : WindowSettings)
        result.Settings[setting.Property] = setting.InitialValue();
    return result;
}

std::int32_t CurrentYear() { return QDate::currentDate().year(); }

TCommandLine ParseCommandLine(const QStringList& arguments, std::int32_t currentYear) {
    TCommandLineParse parse;
    const TOptionTable table = CommandLineOptions(parse);
    const TParsedArguments parsed = ParseOptions(table, arguments);
    TCommandLine& result = parse.Result;
    if (result.Help || result.Version) return result;

    ApplyOperands(parsed.Operands, parsed.Given, result);
    const bool yearGiven = parsed.Given.count("--start-year") || !parsed.Operands.isEmpty();
    if (!yearGiven && result.Exports()) result.Settings[cpStartYear] = currentYear;

    CheckStartPoint(parse);
    CheckPrintOptions(result.Print, parsed.Given);
    CheckOutputs(result, parsed.Given);
    return result;
}

std::vector<std::pair<std::string, QString>> OutputOptions(const TCommandLine& commandLine) {
    std::vector<std::pair<std::string, QString>> outputs;
    if (commandLine.TextFile) outputs.emplace_back("--text", *commandLine.TextFile);
    if (commandLine.PngFile) outputs.emplace_back("--png", *commandLine.PngFile);
    if (commandLine.Info) outputs.emplace_back("--info", QStringLiteral("-"));
    if (commandLine.Print.PdfFile) outputs.emplace_back("--pdf", *commandLine.Print.PdfFile);
    if (commandLine.Print.SvgFile) outputs.emplace_back("--svg", *commandLine.Print.SvgFile);
    return outputs;
}
