// The options of the designed calendars: the design, its choices, photos and fonts. They act
// only with --design and an export of its pages.
#include "CommandLineOptions.h"

#include "Messages.h"
#include "OptionValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Each list serves three ends: the accepted names in the help, the choices offered for completion,
// and the conversion of the value. A name added to its table reaches all of them.
const std::vector<TChoice<TDesignKind>> kDesigns = ChoicesOf<TDesignKind>(kDesignNames);
const std::vector<TChoice<TNumberAlign>> kAligns = ChoicesOf<TNumberAlign>(kNumberAlignNames);
const std::vector<TChoice<TPhotoFit>> kFits = ChoicesOf<TPhotoFit>(kPhotoFitNames);

// Both ends are accepted. The text "0.1..0.8" in DesignOptionGroup repeats these limits and must
// change with them.
constexpr double kMinPhotoShare = 0.1;
constexpr double kMaxPhotoShare = 0.8;

// The options that need --design, and those that need one of the designs.
constexpr const char* kDesignOptions[] = {
    "--number-align",  "--week-numbers", "--fill-weeks", "--note-lines", "--zodiac",
    "--months-across", "--photo",        "--photos",     "--photo-area", "--photo-fit",
    "--title-font",    "--number-font",  "--text-font",  "--almanac"};
// Each of these is in kDesignOptions too: that list refuses them without --design, this one with
// year or planner. --almanac is left out because the planner takes it.
constexpr const char* kMonthPageOptions[] = {"--number-align", "--week-numbers", "--fill-weeks",
                                             "--note-lines",   "--photo",        "--photos",
                                             "--photo-area",   "--photo-fit"};

// The action keeps a reference to `family`, so the string must outlive the option.
TOption FamilyOption(const std::string& name, const std::string& help, std::string& family) {
    return {.Name = name,
            .Value = "FAMILY",
            .Kind = TValueKind::Family,
            .Help = help,
            .Apply = [&family](TOptionArgs& args) { family = args.Value(); }};
}

// The switch can only turn `target` on. The target must outlive the option, as the action refers
// to it.
TOption SwitchOption(const std::string& name, const std::string& help, bool& target) {
    return {.Name = name, .Help = help, .Apply = [&target](TOptionArgs&) { target = true; }};
}

[[noreturn]] void NoEffect(const std::string& option, const std::string& without) {
    throw ECommandLineError(Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                                    {option, without}));
}

} // namespace

// The actions only convert and store values in parse.Result.Design, through references that need
// `parse` to stay in place. Whether the options fit together is left to FinishDesign, so the user
// may give them in any order.
TOptionGroup DesignOptionGroup(TCommandLineParse& parse) {
    TDesignRequest& design = parse.Result.Design;
    TDesignOptions& options = design.Options;
    TOptionGroup group{
        .Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Designed calendars")),
        .Note = Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "--design draws its pages into --pdf (a page each), --svg (the pages one under "
            "another) and --png (a file a page, NAME-01.png, NAME-02.png ... beside NAME.png, "
            "or the pages one under another on standard output) at --dpi; the paper options "
            "apply to each. desk takes hagaki landscape unless --paper or --orientation say "
            "otherwise."))};
    // Kind stays empty without this option, which is how FinishDesign and ParseCommandLine tell
    // that no design was asked for.
    group.Options.push_back(
        {.Name = "--design",
         .Value = "NAME",
         .Kind = TValueKind::Choice,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "wall: a month a page, large numbers and the names of the days in their boxes; "
             "desk: the same compact, for a desk stand; year: the months on one page with "
             "their holidays listed; planner: a month a page, a line a day to write in")),
         .Accepted = ChoiceNames(kDesigns),
         .Choices = ChoiceList(kDesigns),
         .Apply = [&design](TOptionArgs& args) {
             design.Kind = ChoiceValue(args.Name(), args.Value(), kDesigns);
         }});
    group.Options.push_back(ChoiceOption(
        "--number-align", "SIDE",
        Message(QT_TRANSLATE_NOOP("CommandLine", "the day numbers at the left of their boxes or "
                                                 "in the middle (wall, desk)")),
        kAligns, "left", options.NumberAlign));
    group.Options.push_back(SwitchOption(
        "--week-numbers",
        Message(QT_TRANSLATE_NOOP("CommandLine", "ISO week numbers beside the weeks (wall, desk)")),
        options.WeekNumbers));
    group.Options.push_back(SwitchOption(
        "--fill-weeks",
        Message(QT_TRANSLATE_NOOP("CommandLine", "the days of the months before and after in "
                                                 "the first and last week, grey (wall, desk)")),
        options.FillWeeks));
    group.Options.push_back(SwitchOption(
        "--note-lines",
        Message(QT_TRANSLATE_NOOP("CommandLine", "lines to write on in the day boxes (wall, "
                                                 "desk)")),
        options.NoteLines));
    group.Options.push_back(SwitchOption(
        "--zodiac",
        Message(QT_TRANSLATE_NOOP("CommandLine", "the year's 干支 in the title (year)")),
        options.Zodiac));
    group.Options.push_back(
        {.Name = "--months-across",
         .Value = "N",
         .Kind = TValueKind::Integer,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "months across the page (year); by default 2, 3, 4 or 6 as the "
                            "page's shape suits")),
         .Accepted = RangeText({1, 144}),
         .Apply = [&options](TOptionArgs& args) {
             // The range is written twice, once for the check and once for the text shown on
             // refusal; the two and the Accepted text above must agree. 0 is refused, so the
             // automatic choice is reached only by leaving the option out.
             options.MonthsAcross = IntegerValue(args.Name(), args.Value(), TIntegerRange{1, 144},
                                                 RangeText({1, 144}));
         }});
    // Each use adds one photo, and the order on the command line is kept.
    group.Options.push_back(
        {.Name = "--photo",
         .Value = "FILE",
         .Kind = TValueKind::File,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "a photo above the month (wall, desk): once for every page, or once for each "
             "page in turn; JPEG, PNG, BMP or GIF")),
         .Extensions = "jpg|jpeg|png|bmp|gif",
         .Apply = [&design](TOptionArgs& args) { design.Photos.push_back(args.Value()); }});
    // Holds a single folder, so a later value would replace an earlier one. The folder is not
    // opened here, only its name is stored.
    group.Options.push_back(
        {.Name = "--photos",
         .Value = "DIR",
         .Kind = TValueKind::File,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "the photos of a folder, one a page in the order of their names, "
                            "from the first again when there are fewer than pages")),
         .Apply = [&design](TOptionArgs& args) { design.PhotoFolder = args.Value(); }});
    // The action captures a copy of this string, because it runs after this function has returned.
    const std::string shares = "0.1..0.8";
    group.Options.push_back(
        {.Name = "--photo-area",
         .Value = "SHARE",
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "the photo's share of the page height")),
         .Accepted = shares,
         .Default = "0.5",
         .Apply = [&options, shares](TOptionArgs& args) {
             const std::string text = args.Value();
             double share = 0;
             // from_chars ignores the locale, so the decimal sign is a point everywhere. It also
             // takes no leading space or plus sign.
             const auto [end, error] =
                 std::from_chars(text.data(), text.data() + text.size(), share);
             // The parse must use up the whole text: "0.5x" stops at the x and is refused. The
             // isfinite test is needed for "nan", which parses and would slip through both
             // comparisons, since each is false for it.
             if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
                 !std::isfinite(share) || share < kMinPhotoShare || share > kMaxPhotoShare)
                 RefuseValue(args.Name(), text, shares);
             options.PhotoShare = share;
         }});
    group.Options.push_back(ChoiceOption(
        "--photo-fit", "FIT",
        Message(QT_TRANSLATE_NOOP("CommandLine", "cover: the photo fills its area, cut to it; "
                                                 "contain: the whole photo inside its area")),
        kFits, "cover", options.PhotoFit));
    group.Options.push_back(
        {.Name = "--almanac",
         .Value = "FIELDS",
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine",
             "the almanac in the day boxes (wall, desk) and the lines (planner), a list of: "
             "rokuyo, 大安 ... at the top right; lunar, the 旧暦 date, and sekki, the solar "
             "term, and zassetsu, 節分, 彼岸入り ..., at the foot; moon, the phase as a symbol "
             "beside the number (new ●, full ○, quarters half filled)")),
         .Apply = [&options](TOptionArgs& args) {
             const std::string text = args.Value();
             const std::optional<TNoteFields> fields = NoteFieldsNamed(text);
             // The field names are shared with another use that knows holidays, so Holiday is a
             // name that parses but is refused here. When the list did not parse at all, the &&
             // keeps the empty optional from being read.
             const bool holiday = fields && std::find(fields->Fields.begin(), fields->Fields.end(),
                                                      TNoteField::Holiday) != fields->Fields.end();
             if (!fields || holiday)
                 RefuseValue(args.Name(), text,
                             Message(QT_TRANSLATE_NOOP(
                                 "CommandLine", "a list of rokuyo, lunar, sekki, zassetsu, moon")));
             // Replaces the whole set: the fields of an earlier --almanac are not added to.
             options.Almanac = *fields;
         }});
    // The three families are stored in the request itself, not in its Options as most of the
    // choices above are.
    group.Options.push_back(FamilyOption(
        "--title-font",
        Message(QT_TRANSLATE_NOOP("CommandLine", "the family of the month names and titles")),
        design.TitleFont));
    group.Options.push_back(FamilyOption(
        "--number-font",
        Message(QT_TRANSLATE_NOOP("CommandLine", "the family of the day and month numbers")),
        design.NumberFont));
    group.Options.push_back(FamilyOption(
        "--text-font",
        Message(QT_TRANSLATE_NOOP("CommandLine",
                                  "the family of the names of days, the heads and small print")),
        design.TextFont));
    return group;
}

// Works on the names in `given` and not on the values, so an option is refused where it has no
// effect even when its value is the default, as "--photo-fit cover" without a photo. The first
// conflict found raises, and the paper is filled in only after every check has passed.
void FinishDesign(TCommandLineParse& parse, const std::set<std::string>& given) {
    TCommandLine& result = parse.Result;
    TDesignRequest& design = result.Design;
    if (!design.Kind) {
        // The first match in the order of the list is reported: --photo with --zodiac names
        // --zodiac.
        for (const char* option : kDesignOptions)
            if (given.count(option)) NoEffect(option, "--design");
        return;
    }
    // The text, information and list exports do not count, as they show no designed page.
    const bool drawn = result.PngFile || result.Print.PdfFile || result.Print.SvgFile;
    if (!drawn) NoEffect("--design", "--pdf, --svg or --png");
    const TDesignKind kind = *design.Kind;
    // Options carries its own Kind, which no option sets; it is copied here once the design is
    // known.
    design.Options.Kind = kind;
    // These two designs have no day boxes in a month grid, so the options for boxes and photos are
    // refused.
    if (kind == TDesignKind::Year || kind == TDesignKind::Planner)
        for (const char* option : kMonthPageOptions)
            if (given.count(option)) NoEffect(option, "--design wall or desk");
    if (kind == TDesignKind::Year && given.count("--almanac"))
        NoEffect("--almanac", "--design wall, desk or planner");
    // The reverse case: these two options act on the year page alone.
    if (kind != TDesignKind::Year)
        for (const char* option : {"--months-across", "--zodiac"})
            if (given.count(option)) NoEffect(option, "--design year");
    // Reached only for wall and desk, since the check of the month page options has refused photos
    // for the other designs.
    if (!design.Photos.empty() && design.PhotoFolder)
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine", "%1 and %2 both give the photos; give one of them"),
            {"--photo", "--photos"}));
    // The area and the fit need a photo from either source; a folder counts even though its
    // contents are not known here.
    if (design.Photos.empty() && !design.PhotoFolder)
        for (const char* option : {"--photo-area", "--photo-fit"})
            if (given.count(option)) NoEffect(option, "--photo or --photos");
    // Passes on whether the user gave each option, because the settings alone cannot tell a chosen
    // paper from the default one.
    DefaultDesignPaper(kind, result.Print.Settings, given.count("--paper") > 0,
                       given.count("--orientation") > 0);
}

void DefaultDesignPaper(TDesignKind kind, TPrintRequest& paper, bool paperGiven,
                        bool orientationGiven) {
    // The other designs keep the paper settings as they are.
    if (kind != TDesignKind::Desk) return;
    if (!paperGiven) paper.Paper = TPaper::Hagaki;
    // Landscape belongs to the default card only. "--paper" alone leaves the orientation as it
    // was, and "--orientation" alone still gets hagaki but keeps the direction given.
    if (!orientationGiven && !paperGiven) paper.Orientation = TPaperOrientation::Landscape;
}
