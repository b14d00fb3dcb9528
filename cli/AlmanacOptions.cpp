// The almanac's options: its list, and the years that lists cover.
#include "CommandLineOptions.h"

#include "Messages.h"
#include "OptionValues.h"

#include <limits>

namespace {

// The longest span of years a list covers.
constexpr std::int64_t kMostListYears = 10000;

// "FROM-TO" or "YEAR", decimal years of the start year's range, FROM not after TO.
std::pair<std::int32_t, std::int32_t> ListYears(TOptionArgs& args) {
    // The first dash splits the text, so "2026-2028" gives 2026 and 2028. A second dash stays in
    // the later part and is refused there as a non-digit.
    const std::string text = args.Value();
    // The figures in this text are written out by hand: a change to kMostListYears or to the year
    // type has to be repeated here and in the translations.
    const std::string accepted = Message(QT_TRANSLATE_NOOP(
        "CommandLine", "a year or FROM-TO, years from 0 to 2147483647, at most 10000 of them"));
    const std::size_t dash = text.find('-');
    const auto year = [&](const std::string& part) -> std::int64_t {
        // At most ten digits reach stoll, so the largest value is 9999999999, which fits 64 bits
        // and cannot overflow. An empty part, as in "-2026" or "2026-", is refused too.
        if (part.empty() || part.size() > 10 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            RefuseValue(args.Name(), text, accepted);
        return std::stoll(part);
    };
    const std::int64_t from = year(text.substr(0, dash));
    // With no dash, substr(0, npos) above took the whole text, and the one year is both ends of
    // the span.
    const std::int64_t to = dash == std::string::npos ? from : year(text.substr(dash + 1));
    // Checking `to` against the 32-bit limit covers `from` as well, since from > to is refused.
    // Both ends count, hence >=: 0-9999 is 10000 years and passes, 0-10000 is refused.
    if (to > std::numeric_limits<std::int32_t>::max() || from > to || to - from >= kMostListYears)
        RefuseValue(args.Name(), text, accepted);
    return {static_cast<std::int32_t>(from), static_cast<std::int32_t>(to)};
}

} // namespace

// The actions keep a reference to parse.Result, so `parse` must outlive the returned group and
// stay where it is.
TOptionGroup AlmanacOptionGroup(TCommandLineParse& parse) {
    TCommandLine& result = parse.Result;
    TOptionGroup group{.Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Almanac"))};
    group.Options.push_back(
        {.Name = "--list-almanac",
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "write the almanac of every day of the months laid out, one a line, the fields the "
             "day has separated by tabs: date, lunisolar date (旧2026-11-24, 旧2033-閏11-01), "
             "rokuyo, the day's kanshi, solar term, seasonal days (節分, 彼岸入り ...), the "
             "Moon's phase (新月, 上弦, 満月, 下弦); the lunisolar date and rokuyo for 1873-2200 "
             "only; in the --text-encoding, or --json; to standard output, with no other "
             "export")),
         .Apply = [&result](TOptionArgs&) { result.ListAlmanac = true; }});
    group.Options.push_back(
        {.Name = "--years",
         .Value = "FROM-TO",
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "with --list-holidays or --list-almanac: list every month of these years (1873-2200, "
             "or one year) in place of the months laid out")),
         .Apply = [&result](TOptionArgs& args) { result.ListYears = ListYears(args); }});
    return group;
}

void CheckAlmanacOptions(const TCommandLine& result) {
    // ListYears is tested for presence, not value, so the year 0 counts as given.
    if (result.ListYears && !result.ListAlmanac && !result.Holidays.List)
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {"--years", "--list-holidays or --list-almanac"}));
    if (!result.ListAlmanac) return;
    const std::pair<bool, const char*> others[] = {
        {result.TextFile.has_value(), "--text"},
        {result.PngFile.has_value(), "--png"},
        {result.Info, "--info"},
        {result.Print.PdfFile.has_value(), "--pdf"},
        {result.Print.SvgFile.has_value(), "--svg"},
        {result.Holidays.List, "--list-holidays"},
    };
    // The first option set in the order of the table is the one named: with --png and --text both
    // given, the message speaks of --text.
    for (const auto& [given, option] : others)
        if (given)
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "%1 cannot be combined with %2"),
                        {"--list-almanac", option}));
}
