/*
 * Describes the printing options to the command-line parser and checks them once all are known.
 * PrintOptionGroup builds entries that write into the parse result as they are applied, and each
 * value is checked there on its own. CheckPrintOptions judges what depends on several options
 * together, so it has to run after the whole command line is read; that way the order in which
 * options are given does not matter.
 */
#include "PrintOptions.h"

#include "CommandLineOptions.h"
#include "Messages.h"
#include "OptionValues.h"

#include <QPageSize>
#include <QtGlobal>
#include <cmath>
#include <limits>

namespace {

// B4 and B5 in the JIS sizes (257 x 364 and 182 x 257 mm) that Japanese users mean.
const std::vector<TChoice<QPageSize::PageSizeId>> kPapers = {
    {"A5", QPageSize::A5},       {"A4", QPageSize::A4},    {"A3", QPageSize::A3},
    {"B5", QPageSize::JisB5},    {"B4", QPageSize::JisB4}, {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
};

const std::vector<TChoice<TPrintOrientation>> kOrientations = {
    {"portrait", TPrintOrientation::Portrait},
    {"landscape", TPrintOrientation::Landscape},
    {"auto", TPrintOrientation::Auto},
};

// The options that set up the PDF's pages, which do nothing without it.
constexpr const char* kPageOptions[] = {"--paper", "--orientation", "--margin",
                                        "--dpi",   "--line-width",  "--pdf-pages"};

// A length in millimetres from `least` to `most`; `accepted` says so in the message.
double MillimetresValue(TOptionArgs& args, double least, double most, const std::string& accepted) {
    const QString text = args.Value();
    bool ok = false;
    const double millimetres = text.toDouble(&ok);
    if (!ok || !std::isfinite(millimetres) || millimetres < least || millimetres > most)
        RefuseValue(args.Name(), text, accepted);
    return millimetres;
}

} // namespace

TOptionGroup PrintOptionGroup(TCommandLineParse& parse) {
    // The entries below keep references into the parse result, so `parse` must stay alive and in
    // place for as long as the group is used.
    TPrintOptions& print = parse.Result.Print;
    TPrintSettings& settings = print.Settings;
    // A fresh object, so the defaults shown in the help are the built-in ones even if the parse
    // result already holds other values.
    const TPrintSettings defaults;
    const TIntegerRange dpi{kMinPrintDpi, kMaxPrintDpi};
    // Built from the same constants that the check uses, so the range in the help and in the
    // refusal cannot drift from the one enforced.
    const std::string lines = QString::number(kMinLineMillimetres).toStdString() + ".." +
                              QString::number(kMaxLineMillimetres).toStdString();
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
    // The papers are listed through Accepted because the help text does not name them all; the
    // orientation's help spells out its choices itself.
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
         .Default = QString::number(defaults.MarginMillimetres).toStdString(),
         .Apply = [&settings](TOptionArgs& args) {
             // There is no upper limit at this point: the widest usable margin depends on the
             // paper, which may come later on the command line. CheckPrintOptions measures it.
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
             // `dpi` is captured by value because the local is gone by the time the parser applies
             // the option; only `settings` may be held by reference.
             settings.Dpi = IntegerValue(args.Name(), args.Value(), dpi, RangeText(dpi));
         }});
    group.Options.push_back(
        {.Name = "--line-width",
         .Value = "MM",
         .Kind = TValueKind::Text,
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "grid lines on paper in millimetres")),
         .Accepted = lines,
         .Default = QString::number(defaults.LineMillimetres).toStdString(),
         .Apply = [&settings, lines](TOptionArgs& args) {
             settings.LineMillimetres =
                 MillimetresValue(args, kMinLineMillimetres, kMaxLineMillimetres, lines);
         }});
    // A bare switch: it takes no value, and giving it twice changes nothing.
    group.Options.push_back(
        {.Name = "--pdf-pages",
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine",
                                           "each page of the calendar on a PDF page of its own")),
         .Apply = [&settings](TOptionArgs&) { settings.PagePerCalendarPage = true; }});
    return group;
}

// `given` is needed besides the settings because an option given with its default value leaves
// them unchanged, yet still has to be refused without --pdf. The first match in the order of
// kPageOptions is the one reported, whatever order the user typed, and --svg alone does not make
// these options valid.
void CheckPrintOptions(const TPrintOptions& options, const std::set<std::string>& given) {
    if (!options.PdfFile)
        for (const char* option : kPageOptions)
            if (given.count(option))
                throw ECommandLineError(
                    Message(QT_TRANSLATE_NOOP("CommandLine", "%1 has no effect without %2"),
                            {QString::fromLatin1(option), QStringLiteral("--pdf")}));

    const TPrintSettings& settings = options.Settings;
    const QSizeF paper = QPageSize(settings.Paper).size(QPageSize::Millimeter);
    // Measured on the shorter side, so a margin that passes leaves room in portrait and landscape
    // alike and the orientation need not be known yet.
    const double shorter = std::min(paper.width(), paper.height());
    // At least a millimetre of room, and a pixel of it at the resolution asked for.
    const double room = shorter - 2 * settings.MarginMillimetres;
    // On A4, 210 mm wide, a margin of 104.5 mm leaves exactly 1 mm and passes, while 105 mm leaves
    // nothing and is refused. The size of a pixel outweighs the millimetre only below 25.4 dpi.
    if (room < std::max(1.0, 25.4 / settings.Dpi))
        throw ECommandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--margin: %1 mm leaves no room on %2 (%3 x %4 mm; accepted: 0 to "
                              "%5)"),
            {QString::number(settings.MarginMillimetres), QPageSize(settings.Paper).name(),
             QString::number(paper.width()), QString::number(paper.height()),
             QString::number((shorter - 1) / 2)}));
}
