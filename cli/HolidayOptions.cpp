// The options of holidays and days off: which law the national holidays follow, the user's days
// files, and the listing of the named days of the months laid out.
#include "CommandLineOptions.h"

#include "Messages.h"
#include "OptionValues.h"

namespace {

// Taken from the name table of the enum, so this file has no second list of spellings to keep in
// step.
const std::vector<TChoice<THolidayLaw>> kLaws = ChoicesOf<THolidayLaw>(kHolidayLawNames);

} // namespace

// The actions only record the request in parse.Result.Holidays; no file is opened and no list is
// written while the arguments are walked. They refer to that object directly, so `parse` must
// outlive the group.
TOptionGroup HolidayOptionGroup(TCommandLineParse& parse) {
    THolidayRequest& holidays = parse.Result.Holidays;
    TOptionGroup group{.Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Holidays and days off"))};
    group.Options.push_back(ChoiceOption(
        "--holidays", "LAW",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "built-in: the calendar's rules of today's law, equinox days from its table for "
            "2020-2050; history: the holidays of the law in force on each date since 20 July "
            "1948, with every change, substitute, citizens' and one-off holiday, equinox days "
            "from the sun (after 2150 an estimate)")),
        kLaws, "built-in", holidays.Law));
    // Each use appends, so files given twice or more are all kept, in the order of the command
    // line. A missing value raises before anything is added.
    group.Options.push_back(
        {.Name = "--days",
         .Value = "FILE",
         .Kind = TValueKind::File,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "days off of your own, red like holidays; may be given more than once: the Cabinet "
             "Office's CSV (YYYY/M/D,name under a header), text of 'YYYY-MM-DD name' or "
             "'MM-DD name' (every year) lines with # comments, or iCalendar all-day events "
             "(.ics), in Shift-JIS or UTF-8; at most 4 MB")),
         .Extensions = "csv|txt|ics",
         .Apply = [&holidays](TOptionArgs& args) { holidays.DaysFiles.push_back(args.Value()); }});
    // Sets a flag only, so the months and the encoding may still be changed by options that come
    // later.
    group.Options.push_back(
        {.Name = "--list-holidays",
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "write the holidays and days off of the months laid out, one a line: date, name and "
             "kind (national, substitute, citizens, one-off, user) separated by tabs, in the "
             "--text-encoding; to standard output")),
         .Apply = [&holidays](TOptionArgs&) { holidays.List = true; }});
    // Shared by two lists, of which the almanac's flag lies outside the holiday request. The
    // action does not look for either, since the list option may follow --json;
    // CheckHolidayOptions does that.
    group.Options.push_back(
        {.Name = "--json",
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "with --list-holidays: as JSON (UTF-8), with each day's source; with "
                            "--list-almanac: as JSON, one object a day")),
         .Apply = [&holidays](TOptionArgs&) { holidays.Json = true; }});
    return group;
}

// Call this once all arguments are parsed: during parsing, "--json --list-holidays" would be
// refused for its order alone. With --json by itself it raises "--json has no effect without
// --list-holidays or --list-almanac"; either list is enough to pass.
void CheckHolidayOptions(const TCommandLine& result) {
    if (result.Holidays.Json && !result.Holidays.List && !result.ListAlmanac)
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {"--json", "--list-holidays or --list-almanac"}));
}
