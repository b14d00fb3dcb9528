/*
 * Reads the printing options of the command line into TPrintOptions, checks them and describes
 * them in the help. IsPrintOption tells whether a name belongs here, and ParsePrintOption then
 * stores its value or throws EPrintOptionError. Values that depend on one another, such as margin
 * and paper, can only be judged once all options are read, so CheckPrintOptions has to be called
 * after the last of them. The paper and orientation tables serve the lookup and the refusal
 * messages alike.
 */
#include "PrintOptions.h"

#include <QPageSize>
#include <array>
#include <cmath>
#include <optional>

namespace {

// A value an option takes by name, compared without regard to case.
template <typename T> struct TChoice {
    const char* Name;
    T Value;
};

// B4 and B5 in the JIS sizes (257 x 364 and 182 x 257 mm) that Japanese users mean.
constexpr std::array<TChoice<QPageSize::PageSizeId>, 7> kPapers{{
    {"A5", QPageSize::A5},
    {"A4", QPageSize::A4},
    {"A3", QPageSize::A3},
    {"B5", QPageSize::JisB5},
    {"B4", QPageSize::JisB4},
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
}};

constexpr std::array<TChoice<TPrintOrientation>, 3> kOrientations{{
    {"portrait", TPrintOrientation::Portrait},
    {"landscape", TPrintOrientation::Landscape},
    {"auto", TPrintOrientation::Auto},
}};

// Joins the names with ", " in table order, so a new entry in a table appears in the messages
// without further change.
template <typename T, std::size_t N> std::string Names(const std::array<TChoice<T>, N>& choices) {
    std::string names;
    for (const TChoice<T>& choice : choices)
        names += (names.empty() ? "" : ", ") + std::string(choice.Name);
    return names;
}

// Ignores case but wants the whole name: "a4" finds A4, "A" finds nothing. The caller turns an
// empty result into an error.
template <typename T, std::size_t N>
std::optional<T> Find(const std::array<TChoice<T>, N>& choices, const QString& text) {
    for (const TChoice<T>& choice : choices)
        if (text.compare(QLatin1String(choice.Name), Qt::CaseInsensitive) == 0) return choice.Value;
    return std::nullopt;
}

std::string Quoted(const QString& text) { return "'" + text.toStdString() + "'"; }

// One wording for refused values, for example: --dpi: 'abc' is not accepted (accepted: ...). The
// option's name comes first.
std::string Refused(const QString& name, const QString& text, const std::string& accepted) {
    return name.toStdString() + ": " + Quoted(text) + " is not accepted (accepted: " + accepted +
           ")";
}

} // namespace

// These names must stay in step with the branches of ParsePrintOption: one listed here without a
// branch there would be accepted and do nothing. Unlike the values, option names are matched with
// their case.
bool IsPrintOption(const QString& name) {
    for (const char* option : {"--pdf", "--svg", "--paper", "--orientation", "--margin", "--dpi",
                               "--line-width", "--pdf-pages"})
        if (name == QLatin1String(option)) return true;
    return false;
}

// Handles one option. Values that need checking are stored only after they pass, so a refused one
// leaves the settings as they were. When an option is given twice, the later value replaces the
// earlier.
void ParsePrintOption(const QString& name, const TOptionValues& values, TPrintOptions& options) {
    TPrintSettings& settings = options.Settings;
    if (name == QLatin1String("--pdf")) {
        options.PdfFile = values.Value("FILE, or - for standard output");
    } else if (name == QLatin1String("--svg")) {
        options.SvgFile = values.Value("FILE, or - for standard output");
    } else if (name == QLatin1String("--pdf-pages")) {
        // This option is a switch and takes no value.
        values.NoValue();
        settings.PagePerCalendarPage = true;
    } else if (name == QLatin1String("--paper")) {
        const QString text = values.Value(Names(kPapers));
        const std::optional<QPageSize::PageSizeId> paper = Find(kPapers, text);
        if (!paper) throw EPrintOptionError(Refused(name, text, Names(kPapers)));
        settings.Paper = *paper;
    } else if (name == QLatin1String("--orientation")) {
        const QString text = values.Value("portrait, landscape or auto");
        const std::optional<TPrintOrientation> orientation = Find(kOrientations, text);
        if (!orientation) throw EPrintOptionError(Refused(name, text, Names(kOrientations)));
        settings.Orientation = *orientation;
    } else if (name == QLatin1String("--margin")) {
        const QString text = values.Value("MILLIMETRES");
        bool ok = false;
        const double margin = text.toDouble(&ok);
        if (!ok || !std::isfinite(margin) || margin < 0)
            throw EPrintOptionError(Refused(name, text, "millimetres, 0 or more"));
        settings.MarginMillimetres = margin;
    } else if (name == QLatin1String("--dpi")) {
        const std::string range =
            std::to_string(kMinPrintDpi) + ".." + std::to_string(kMaxPrintDpi);
        const QString text = values.Value("N: " + range);
        bool ok = false;
        // toInt takes whole numbers only, so "300.5" is refused like any other text that is not a
        // number.
        const int dpi = text.toInt(&ok);
        if (!ok || dpi < kMinPrintDpi || dpi > kMaxPrintDpi)
            throw EPrintOptionError(Refused(name, text, range));
        settings.Dpi = dpi;
    } else if (name == QLatin1String("--line-width")) {
        const std::string range = QString::number(kMinLineMillimetres).toStdString() + ".." +
                                  QString::number(kMaxLineMillimetres).toStdString();
        const QString text = values.Value("MILLIMETRES: " + range);
        bool ok = false;
        const double width = text.toDouble(&ok);
        // Both ends of the range are accepted. NaN compares false with either bound, so only the
        // finite test stops it.
        if (!ok || !std::isfinite(width) || width < kMinLineMillimetres ||
            width > kMaxLineMillimetres)
            throw EPrintOptionError(Refused(name, text, range + " millimetres"));
        settings.LineMillimetres = width;
    }
}

// Judges margin, paper and resolution together; call it once parsing is done, because the options
// may come in any order.
void CheckPrintOptions(const TPrintOptions& options) {
    const TPrintSettings& settings = options.Settings;
    const QSizeF paper = QPageSize(settings.Paper).size(QPageSize::Millimeter);
    // The margin is the same on all sides, so the shorter side runs out of room first, whichever
    // way the paper is turned.
    const double shorter = std::min(paper.width(), paper.height());
    // At least a millimetre of room, and a pixel of it at the resolution asked for.
    const double room = shorter - 2 * settings.MarginMillimetres;
    // A4 is 210 mm on its shorter side: a margin of 10 leaves 190, and 104.5 leaves exactly 1,
    // which still passes; 105 leaves 0 and is refused. At 300 dpi a pixel is about 0.085 mm, so
    // the millimetre decides; a pixel is the larger of the two only below 25.4 dpi.
    if (room < std::max(1.0, 25.4 / settings.Dpi))
        throw EPrintOptionError(
            "--margin: " + QString::number(settings.MarginMillimetres).toStdString() +
            " mm leaves no room on " + QPageSize(settings.Paper).name().toStdString() + " (" +
            QString::number(paper.width()).toStdString() + " x " +
            QString::number(paper.height()).toStdString() + " mm; accepted: 0 to " +
            QString::number((shorter - 1) / 2).toStdString() + ")");
}

// Two columns: `left` is indented by 2 and `right` starts after 24 characters. "--pdf FILE" has
// 10, so 12 spaces follow. An empty `left` gives a continuation line under the text above.
void AppendHelpLine(std::string& text, const std::string& left, const std::string& right) {
    constexpr std::size_t kColumn = 24;
    text += "  " + left;
    // From 22 characters on, `left` gets a single space instead. The test also keeps the unsigned
    // subtraction from wrapping round to a huge count.
    text += left.size() + 2 < kColumn ? std::string(kColumn - 2 - left.size(), ' ') : " ";
    text += right + "\n";
}

// Paper names and the two ranges come from the same tables and constants the parser uses, so they
// follow a change there. The defaults are plain text and have to be edited by hand when the
// settings' own defaults change.
std::string PrintOptionsHelp() {
    std::string text = "\nPrinting (no display needed):\n";
    const auto line = [&](const std::string& left, const std::string& right) {
        AppendHelpLine(text, left, right);
    };
    line("--pdf FILE", "the calendar as PDF, in vector (text as text, lines as");
    line("", "strokes); - for standard output");
    line("--svg FILE", "the same drawing as SVG, one unit a pixel of --png; - for");
    line("", "standard output");
    line("--paper NAME", Names(kPapers) + " (B: JIS; default A4)");
    line("--orientation O", "portrait, landscape, or auto: the one in which the sheet");
    line("", "comes out larger (default auto)");
    line("--margin MM", "margin on every side in millimetres (default 10)");
    line("--dpi N", "the finest resolution of a picture under the calendar;");
    line("", std::to_string(kMinPrintDpi) + ".." + std::to_string(kMaxPrintDpi) + " (default 300)");
    line("--line-width MM", "grid lines on paper in millimetres; " +
                                QString::number(kMinLineMillimetres).toStdString() + ".." +
                                QString::number(kMaxLineMillimetres).toStdString() +
                                " (default 0.2)");
    line("--pdf-pages", "each page of the calendar on a PDF page of its own");
    return text;
}
