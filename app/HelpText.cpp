// --help, written from the option table.
#include "CommandLine.h"

#include "CommandLineOptions.h"
#include "Messages.h"
#include "ProgramDoc.h"
#include "TextWrap.h"

#include <QtGlobal>

namespace {

constexpr int kWidth = 79;      // columns of a line, at most
constexpr int kHelpColumn = 24; // where the help of an option begins
constexpr int kNoteIndent = 2;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The wrap width leaves room for the margin: an indent of 2 wraps at 77 columns, so that a full
// line ends at kWidth.
void AppendWrapped(QString& out, const std::string& text, int indent) {
    const QString margin(indent, QLatin1Char(' '));
    for (const QString& line : WrapText(FromUtf8(text), kWidth - indent))
        out += margin + line + QLatin1Char('\n');
}

// The synopsis and the first help line share a line only if at least two blanks fit between them.
// A left part of 22 columns is padded to 24; one of 23 stands alone and its help begins on the
// next line.
void AppendOption(QString& out, const TOption& option) {
    const QString left = QStringLiteral("  ") + FromUtf8(option.Synopsis());
    const QStringList lines = WrapText(FromUtf8(option.Description()), kWidth - kHelpColumn);
    const QString margin(kHelpColumn, QLatin1Char(' '));
    // Index of the first help line that still has to be printed under the margin.
    qsizetype first = 0;
    if (DisplayWidth(left) <= kHelpColumn - 2) {
        // Padding is counted in display columns, not characters, so the help stays aligned after
        // wide characters. An option without a description still prints its synopsis.
        out += left + QString(kHelpColumn - DisplayWidth(left), QLatin1Char(' ')) +
               (lines.isEmpty() ? QString() : lines.front()) + QLatin1Char('\n');
        first = 1;
    } else {
        out += left + QLatin1Char('\n');
    }
    for (qsizetype i = first; i < lines.size(); ++i)
        out += margin + lines[i] + QLatin1Char('\n');
}

} // namespace

std::string HelpText() {
    // Only there to build the table: just the texts of the options are read here and no Apply
    // runs. It is declared before the table, so it outlives whatever in the options refers to it.
    TCommandLineParse parse;
    const TOptionTable table = CommandLineOptions(parse);
    const TProgramDoc doc = ProgramDoc();

    QString out = FromUtf8(Message(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1"),
                                   {QStringLiteral("calendarx ") + FromUtf8(doc.Synopsis)}));
    out += QLatin1Char('\n');
    for (const std::string& paragraph : doc.Description)
        AppendWrapped(out, paragraph, 0);
    for (const TOptionGroup& group : table) {
        out += QLatin1Char('\n') + FromUtf8(group.Title) + QLatin1String(":\n");
        for (const TOption& option : group.Options)
            AppendOption(out, option);
        // The note follows its group's options directly, without a blank line; an empty one prints
        // nothing.
        if (!group.Note.empty()) AppendWrapped(out, group.Note, kNoteIndent);
    }
    out += QLatin1Char('\n');
    for (const std::string& paragraph : doc.Usage)
        AppendWrapped(out, paragraph, 0);
    AppendWrapped(
        out,
        Message(QT_TRANSLATE_NOOP("CommandLine", "Exit status: %1"), {FromUtf8(doc.ExitStatus)}),
        0);
    return out.toStdString();
}
