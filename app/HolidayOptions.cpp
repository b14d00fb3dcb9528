#include "HolidayOptions.h"

#include "DaysFile.h"
#include "UserDays.h"

namespace {

std::string LawNames() {
    return std::string(HolidayLawName(THolidayLaw::BuiltIn)) + " or " +
           std::string(HolidayLawName(THolidayLaw::History));
}

} // namespace

bool IsHolidayOption(const QString& name) {
    for (const char* option : {"--holidays", "--days", "--list-holidays", "--json"})
        if (name == QLatin1String(option)) return true;
    return false;
}

void ParseHolidayOption(const QString& name, const TOptionValues& values,
                        THolidayOptions& options) {
    if (name == QLatin1String("--holidays")) {
        const QString text = values.Value(LawNames());
        const std::optional<THolidayLaw> law = HolidayLawNamed(text.toLower().toStdString());
        if (!law)
            throw EHolidayOptionError("--holidays: '" + text.toStdString() +
                                      "' is not accepted (accepted: " + LawNames() + ")");
        options.Law = *law;
    } else if (name == QLatin1String("--days")) {
        options.DaysFiles.push_back(values.Value("FILE: CSV, text or iCalendar"));
    } else if (name == QLatin1String("--list-holidays")) {
        values.NoValue();
        options.List = true;
    } else if (name == QLatin1String("--json")) {
        values.NoValue();
        options.Json = true;
    }
}

void CheckHolidayOptions(const THolidayOptions& options) {
    if (options.Json && !options.List)
        throw EHolidayOptionError("--json lists the holidays as JSON; give --list-holidays too");
}

TDaySettings LoadDaySettings(const THolidayOptions& options) {
    TDaySettings settings;
    settings.Law = options.Law;
    for (const QString& path : options.DaysFiles) {
        try {
            settings.Files.push_back(ReadDaysFile(path));
        } catch (const EDaysFileError& e) {
            throw EDaysFileError(std::string("--days ") + e.what());
        }
    }
    return settings;
}

std::string HolidayOptionsHelp() {
    std::string text = "\nHolidays and days off:\n";
    const auto line = [&](const std::string& left, const std::string& right) {
        AppendHelpLine(text, left, right);
    };
    line("--holidays LAW", "built-in: the calendar's rules of today's law, equinox days");
    line("", "from its table for 2020-2050 (default); history: the holidays of");
    line("", "the law in force on each date since 20 July 1948, with every");
    line("", "change, substitute, citizens' and one-off holiday; equinox days");
    line("", "from the sun (after 2150 an estimate)");
    line("--days FILE", "days off of your own, red like holidays; may be given more than");
    line("", "once: the Cabinet Office's CSV (YYYY/M/D,name under a header),");
    line("", "text of YYYY-MM-DD name or MM-DD name (every year) lines with #");
    line("", "comments, or iCalendar all-day events (.ics), in Shift-JIS or");
    line("", "UTF-8; at most 4 MB");
    line("--list-holidays", "the holidays and days off of the months laid out, one a line:");
    line("", "date, name and kind (national, substitute, citizens, one-off,");
    line("", "user) separated by tabs, in the --text-encoding; to standard output");
    line("--json", "with --list-holidays: as JSON (UTF-8), with each day's source");
    return text;
}
