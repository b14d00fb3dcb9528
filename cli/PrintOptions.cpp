/*
 * Builds the command line's group of printing options, gives the size of each paper, and checks
 * the settings once the options have been read. PrintOptionGroup ties each option to a field of
 * the parse result through its Apply function, which converts and range-checks a single value.
 * What depends on several options waits for CheckPrintOptions: page options that lack a PDF, and a
 * margin too large for the chosen paper. It therefore has to run after the Apply functions, when
 * paper, margin and resolution are settled in whatever order they were given.
 */
#include "PrintOptions.h"

#include "CommandLineOptions.h"
#include "Messages.h"
#include "OptionValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

// B4 and B5 in the JIS sizes (257 x 364 and 182 x 257 mm) that Japanese users mean.
const std::vector<TChoice<TPaper>> kPapers = {
    {"A5", TPaper::A5},         {"A4", TPaper::A4},         {"A3", TPaper::A3},
    {"B5", TPaper::JisB5},      {"B4", TPaper::JisB4},      {"Letter", TPaper::Letter},
    {"Legal", TPaper::Legal},   {"A2", TPaper::A2},         {"A1", TPaper::A1},
    {"hagaki", TPaper::Hagaki}, {"はがき", TPaper::Hagaki},
};

// ChoiceOption keeps a reference to the table it is given, so this one and kPapers must outlive
// the options; at namespace scope they do. Values are paired with names explicitly, so the order
// here may differ from the enum's.
const std::vector<TChoice<TPaperOrientation>> kOrientations = {
    {"portrait", TPaperOrientation::Portrait},
    {"landscape", TPaperOrientation::Landscape},
    {"auto", TPaperOrientation::Auto},
};

// The options that set up the PDF's pages, which do nothing without it.
constexpr const char* kPageOptions[] = {"--paper", "--orientation", "--margin",
                                        "--dpi",   "--line-width",  "--pdf-pages"};

// A number as it is shown: at most six significant digits, no trailing zeros.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A length in millimetres from `least` to `most`; `accepted` says so in the message.
double MillimetresValue(TOptionArgs& args, double least, double most, const std::string& accepted) {
    // A named copy, because `number` below is a view into it and the message quotes it untrimmed.
    const std::string text = args.Value();
    // Blanks around it and a plus sign are allowed; the decimal point is always a full stop.
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    std::string_view number;
    // For " +2.5 " first is 1 and last is 4, giving "+2.5". A blank text leaves `number` empty,
    // which is refused below.
    if (first != std::string::npos) number = std::string_view(text).substr(first, last - first + 1);
    // from_chars takes no plus sign. Only one is dropped, so "++5" is still refused.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double millimetres = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), millimetres);
    // The end must be reached, or "10mm" would pass as 10. from_chars also reads "inf" and "nan":
    // NaN would slip through both comparisons, and infinity through the margin's open upper bound,
    // hence isfinite.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(millimetres) || millimetres < least || millimetres > most)
        RefuseValue(args.Name(), text, accepted);
    return millimetres;
}

} // namespace

TPaperSize PaperSize(TPaper paper) {
    // In the order of TPaper.
    constexpr TPaperSize kSizes[] = {
        {"A5", 148, 210},        {"A4", 210, 297},     {"A3", 297, 420},
        {"JIS B5", 182, 257},    {"JIS B4", 257, 364}, {"Letter", 215.9, 279.4},
        {"Legal", 215.9, 355.6}, {"A2", 420, 594},     {"A1", 594, 841},
        {"はがき", 100, 148},
    };
    // The enum's value is the row number: JisB5 is 3 and row 3 is JIS B5. A paper added to TPaper
    // needs its row at the same position.
    return kSizes[static_cast<std::size_t>(paper)];
}

// The Apply functions hold references into `parse`, so it must stay in place for as long as the
// group's options may be applied.
TOptionGroup PrintOptionGroup(TCommandLineParse& parse) {
    TPrintOptions& print = parse.Result.Print;
    TPrintRequest& settings = print.Settings;
    // A fresh request supplies the defaults shown for margin, resolution and line width (10, 300,
    // 0.2). Those of --paper and --orientation are spelled out below and must be kept in step with
    // TPrintRequest.
    const TPrintRequest defaults;
    const TIntegerRange dpi{kMinPrintDpi, kMaxPrintDpi};
    const std::string lines = Number(kMinLineMillimetres) + ".." + Number(kMaxLineMillimetres);
    TOptionGroup group{
        .Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Printing (no display needed)")),
        .Note = Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "--paper, --orientation, --margin, --dpi, --line-width and --pdf-pages need --pdf."))};
    group.Options.push_back(ExportFileOption(
        "--pdf",
        Message(QT_TRANSLATE_NOOP("CommandLine", "write the calendar as PDF, in vector (text as "
                                                 "text, lines as strokes); - for standard output")),
        print.PdfFile, "PDF", "pdf"));
    group.Options.push_back(ExportFileOption(
        "--svg",
        Message(QT_TRANSLATE_NOOP("CommandLine", "the same drawing as SVG, one unit a pixel of "
                                                 "--png; - for standard output")),
        print.SvgFile, "SVG", "svg"));
    TOption paper = ChoiceOption(
        "--paper", "NAME", Message(QT_TRANSLATE_NOOP("CommandLine", "paper size (B4, B5: JIS)")),
        kPapers, "A4", settings.Paper);
    paper.Accepted = ChoiceNames(kPapers);
    group.Options.push_back(std::move(paper));
    group.Options.push_back(ChoiceOption(
        "--orientation", "O",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "portrait, landscape, or auto: the one in which the sheet comes out larger")),
        kOrientations, "auto", settings.Orientation));
    group.Options.push_back(
        {.Name = "--margin",
         .Value = "MM",
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "margin on every side in millimetres")),
         .Default = Number(defaults.MarginMillimetres),
         .Apply = [&settings](TOptionArgs& args) {
             // No upper limit here, since --paper may still follow; CheckPrintOptions sets the
             // margin against the final paper.
             settings.MarginMillimetres = MillimetresValue(
                 args, 0, std::numeric_limits<double>::infinity(),
                 Message(QT_TRANSLATE_NOOP("CommandLine", "millimetres, 0 or more")));
         }});
    group.Options.push_back(
        {.Name = "--dpi",
         .Value = "N",
         .Kind = TValueKind::Integer,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "the finest resolution of a picture under the calendar, in dots per "
                            "inch")),
         .Accepted = RangeText(dpi),
         .Default = std::to_string(defaults.Dpi),
         .Apply = [&settings, dpi](TOptionArgs& args) {
             // `dpi` is captured by value because the local is gone when this runs. The range also
             // keeps the divisor in CheckPrintOptions above zero.
             settings.Dpi = IntegerValue(args.Name(), args.Value(), dpi, RangeText(dpi));
         }});
    group.Options.push_back(
        {.Name = "--line-width",
         .Value = "MM",
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "grid lines on paper in millimetres")),
         .Accepted = lines,
         .Default = Number(defaults.LineMillimetres),
         .Apply = [&settings, lines](TOptionArgs& args) {
             settings.LineMillimetres =
                 MillimetresValue(args, kMinLineMillimetres, kMaxLineMillimetres, lines);
         }});
    group.Options.push_back(
        {.Name = "--pdf-pages",
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine",
                                           "each page of the calendar on a PDF page of its own")),
         .Apply = [&settings](TOptionArgs&) { settings.PagePerCalendarPage = true; }});
    return group;
}

void CheckPrintOptions(const TPrintOptions& options, const std::set<std::string>& given,
                       bool designed) {
    // --svg alone does not satisfy this. With several such options given, the first in
    // kPageOptions is named, not the first typed.
    if (!options.PdfFile && !designed)
        for (const char* option : kPageOptions)
            if (given.count(option))
                throw ECommandLineError(
                    Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                            {option, "--pdf"}));

    const TPrintRequest& settings = options.Settings;
    const TPaperSize paper = PaperSize(settings.Paper);
    // The margin is the same on every side, so testing the shorter side covers both orientations.
    const double shorter = std::min(paper.Width, paper.Height);
    // At least a millimetre of room, and a pixel of it at the resolution asked for.
    const double room = shorter - 2 * settings.MarginMillimetres;
    // On A4 a margin of 104.5 leaves exactly 1 mm and passes; 105 leaves none. A pixel at 72 dots
    // per inch is about 0.35 mm, so within the range of --dpi the millimetre decides, and the
    // largest margin in the message is worked out from it alone.
    if (room < std::max(1.0, 25.4 / settings.Dpi))
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--margin: %1 mm leaves no room on %2 (%3 x %4 mm; accepted: 0 to "
                              "%5)"),
            {Number(settings.MarginMillimetres), paper.Name, Number(paper.Width),
             Number(paper.Height), Number((shorter - 1) / 2)}));
}
