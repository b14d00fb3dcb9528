// The options of the calendar's look: colours by kind of day, the first day of the week, the
// year and month titles, names in the day cells and today's frame. Given colours win over
// --style's, whatever their order.
#include "CommandLineOptions.h"

#include "Messages.h"
#include "OptionValues.h"

#include "ColorNames.h"
#include "DaysText.h"

namespace {

// The choice is only noted in TStyleParse while options are read; FinishStyle turns it into
// colours.
const std::vector<TChoice<bool>> kLooks = {
    {"plain", false},
    {"japanese", true},
};

const std::vector<TChoice<TWeekStart>> kWeekStarts = ChoicesOf<TWeekStart>(kWeekStartNames);
const std::vector<TChoice<TYearTitle>> kYearTitles = ChoicesOf<TYearTitle>(kYearTitleNames);
const std::vector<TChoice<TMonthTitle>> kMonthTitles = ChoicesOf<TMonthTitle>(kMonthTitleNames);

// As a function it asks Message for the text when a value is refused, not while the statics of the
// program are being set up.
std::string ColourAccepted() {
    return Message(QT_TRANSLATE_NOOP("CommandLine", "a colour name such as navy, or #RRGGBB"));
}

// The help of each colour's option, by TStyleColor.
constexpr std::array<const char*, kStyleColors.size()> kColourHelp = {
    QT_TRANSLATE_NOOP("CommandLine", "Saturdays and their head in this colour"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Sundays and their head in this colour, with --sunday-red (default red)"),
    QT_TRANSLATE_NOOP("CommandLine", "holidays in this colour, with --holiday-red (default red)"),
    QT_TRANSLATE_NOOP("CommandLine", "the days of --days files in this colour, before holidays "
                                     "(default the holidays' colour)"),
    QT_TRANSLATE_NOOP("CommandLine", "every other text and the grid in this colour (default the "
                                     "font's colour)"),
};

// The option's Apply keeps a reference to target, so the optional must stay in place for as long
// as the option can be applied. An empty target means that the colour was not given, which
// FinishStyle relies on.
TOption ColourOption(const std::string& name, const std::string& help,
                     std::optional<TColor>& target) {
    return {.Name = name,
            .Value = "COLOUR",
            .Kind = TValueKind::Text,
            .Help = help,
            .Apply = [&target](TOptionArgs& args) {
                const std::string text = args.Value();
                const std::optional<TColor> colour = ColorNamed(text);
                if (!colour) RefuseValue(args.Name(), text, ColourAccepted());
                target = colour;
            }};
}

// YYYY-MM-DD of a day that exists, of a year a days file may write too.
std::optional<TCivilDate> DateNamed(const std::string& text) {
    std::int32_t ymd[3] = {};
    // The numbers land in ymd in the order written: 2027-04-01 gives 2027, 4, 1.
    if (!ReadNumbers(text, '-', {{4, 4}, {2, 2}, {2, 2}}, ymd)) return std::nullopt;
    const TCivilDate date{ymd[0], ymd[1], ymd[2]};
    // The form alone would let 2027-02-30 pass; a day missing from the calendar is turned away
    // here.
    if (!IsDaysFileDate(date)) return std::nullopt;
    return date;
}

// An argument that can only be --today's date, not an operand: digits and dashes with a dash.
bool LooksLikeDate(const std::string& text) {
    // 2027-04-01 passes, while 2027 has no dash and stays free to be the YEAR operand. The test is
    // loose on purpose of form only: 2027-99 passes too, and DateNamed then refuses it as a bad
    // date. A leading dash is left to the options.
    return text.find('-') != std::string::npos &&
           text.find_first_not_of("0123456789-") == std::string::npos && !text.empty() &&
           text[0] != '-';
}

// An argument that can only be --notes' fields, not an operand: it begins with a small letter.
bool LooksLikeNoteFields(const std::string& text) {
    // So rokuyo,moon is taken as fields, and 2027 is not. Whether the names are known is settled
    // later by NoteFieldsNamed.
    return !text.empty() && text[0] >= 'a' && text[0] <= 'z';
}

} // namespace

// Apply functions write through references into parse, which must therefore outlive the group and
// not be moved. Most settings go straight into the result's style; the look and the colours go
// into parse.Style first, because their precedence can be settled only when the whole command line
// has been read. FinishStyle does that afterwards.
TOptionGroup StyleOptionGroup(TCommandLineParse& parse) {
    TCalendarStyle& style = parse.Result.Style;
    TStyleParse& given = parse.Style;
    TOptionGroup group{.Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Look"))};
    group.Options.push_back(ChoiceOption(
        "--style", "LOOK",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "plain: the calendar's own look; japanese: Saturdays blue, Sundays and holidays "
            "red")),
        kLooks, "plain", given.Japanese));
    // The kind's number picks both the help text and the place in given.Colors, so kColourHelp
    // must stay in the order of TStyleColor.
    for (const TStyleColorRule& rule : kStyleColors) {
        const auto kind = static_cast<std::size_t>(rule.Kind);
        group.Options.push_back(ColourOption(std::string("--") + rule.Option,
                                             Message(kColourHelp[kind]), given.Colors[kind]));
    }
    group.Options.push_back(ChoiceOption(
        "--week-start", "DAY",
        Message(QT_TRANSLATE_NOOP("CommandLine",
                                  "the first column of the weeks, in the text and the picture")),
        kWeekStarts, "sunday", style.WeekStart));
    group.Options.push_back(ChoiceOption(
        "--year-title", "FORM",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "plain: 2027; era: the Japanese era year (令和9年, 元年 for the first, both eras "
            "where the page's months span a change); both: 2027 令和9年; the number where it "
            "would not fit")),
        kYearTitles, "plain", style.YearTitle));
    group.Options.push_back(
        {.Name = "--year-kanshi",
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "the year's 干支 after the year title (2027 丁未), where it fits")),
         .Apply = [&style](TOptionArgs&) { style.YearKanshi = true; }});
    group.Options.push_back(ChoiceOption(
        "--month-title", "FORM", Message(QT_TRANSLATE_NOOP("CommandLine", "plain: 1; kanji: 1月")),
        kMonthTitles, "plain", style.MonthTitle));
    group.Options.push_back(
        {.Name = "--notes",
         .Value = "FIELDS",
         .ValueOptional = true,
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "in the lines below the day's number, in the order given (plain --notes: holiday): "
             "holiday, the names of holidays and days off; rokuyo, 大安 ...; lunar, the 旧暦 "
             "date (旧11/24, 閏11/1); sekki, the solar term; zassetsu, 節分, 彼岸入り ...; moon, "
             "新月, 上弦, 満月, 下弦; each wrapped over the cell's free lines, ending in … where "
             "cut; needs --day-h 2 or more")),
         .Apply = [&style](TOptionArgs& args) {
             // The predicate keeps an operand from being swallowed: in "--notes 2027" the year
             // stays an operand and the notes show holidays.
             const std::optional<std::string> text = args.OptionalValue(LooksLikeNoteFields);
             if (!text) {
                 style.Notes = TNoteFields::Holidays();
                 return;
             }
             const std::optional<TNoteFields> fields = NoteFieldsNamed(*text);
             if (!fields)
                 RefuseValue(args.Name(), *text,
                             Message(QT_TRANSLATE_NOOP(
                                 "CommandLine",
                                 "a list of holiday, rokuyo, lunar, sekki, zassetsu, moon")));
             style.Notes = *fields;
         }});
    group.Options.push_back(
        {.Name = "--today",
         .Value = "DATE",
         .ValueOptional = true,
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "frame today's cell in the picture, or the cell of DATE (YYYY-MM-DD, "
                            "years 0001 to 9999)")),
         .Apply = [&style](TOptionArgs& args) {
             const std::optional<std::string> text = args.OptionalValue(LooksLikeDate);
             if (!text) {
                 // The date is read once, as the option is applied, and stored like a DATE that
                 // was given.
                 style.Today = LocalToday();
                 return;
             }
             // An empty result is the sign of a bad date, so Today is tested right after it is
             // set.
             style.Today = DateNamed(*text);
             if (!style.Today)
                 RefuseValue(args.Name(), *text,
                             Message(QT_TRANSLATE_NOOP("CommandLine", "a date YYYY-MM-DD")));
         }});
    return group;
}

// Runs after all options have been applied and the settings filled in, since it merges the look
// with the given colours and checks combinations that no single option can judge. given holds the
// option names with their leading dashes.
void FinishStyle(TCommandLineParse& parse, const std::set<std::string>& given) {
    TCommandLine& result = parse.Result;
    TCalendarStyle& style = result.Style;
    const TStyleParse& colours = parse.Style;
    // The look comes first and the given colours go over it in the loop below. With Saturdays
    // given as navy and --style japanese, Saturdays end up navy and the other colours keep the
    // look; the other order would lose the navy.
    if (colours.Japanese) ApplyJapaneseLook(style);
    for (const TStyleColorRule& rule : kStyleColors) {
        if (const auto& colour = colours.Colors[static_cast<std::size_t>(rule.Kind)])
            StyleColor(style, rule.Kind) = colour;
        // Judged by the option's presence, not its value, so that naming a default, as in
        // "--week-start sunday", counts as well.
        if (given.count(std::string("--") + rule.Option)) result.StyleGiven = true;
    }
    // Together with the colour rules above, these are the options of StyleOptionGroup; one added
    // there needs its name here, or StyleGiven stays unset for it.
    for (const char* option : {"--style", "--week-start", "--year-title", "--year-kanshi",
                               "--month-title", "--notes", "--today"})
        if (given.count(option)) result.StyleGiven = true;

    // The day's number takes the first of the cell's DayH lines. With the initial DayH of 1 none
    // is left below it, so --notes needs --day-h 2 at least.
    if (style.Notes && result.Settings[cpDayH] < 2)
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "%1: no room for names below the day's number with DayH %2 (give "
                              "--day-h 2 or more)"),
            {"--notes", std::to_string(result.Settings[cpDayH])}));
    // The frame exists only in a picture. An export of text alone with --today is refused, one
    // that also writes a PNG, PDF or SVG passes, and a run that exports nothing is not held to
    // this.
    const bool drawsPicture = result.PngFile || result.Print.PdfFile || result.Print.SvgFile;
    if (style.Today && result.Exports() && !drawsPicture)
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                    {"--today", "--png, --pdf or --svg"}));
}
