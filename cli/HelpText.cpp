// --help, written from the option table.
#include "CommandLine.h"

#include "CommandLineOptions.h"
#include "Messages.h"
#include "ProgramDoc.h"
#include "TextWrap.h"

namespace {

constexpr int kWidth = 79;      // columns of a line, at most
constexpr int kHelpColumn = 24; // where the help of an option begins
constexpr int kNoteIndent = 2;

// The margin is taken off the wrapping width so that both together stay within kWidth: an indent
// of 2 leaves 77 columns for the text.
void AppendWrapped(std::string& out, const std::string& text, int indent) {
    const std::string margin(static_cast<std::size_t>(indent), ' ');
    for (const std::string& line : WrapText(text, kWidth - indent))
        out += margin + line + '\n';
}

void AppendOption(std::string& out, const TOption& option) {
    const std::string left = "  " + option.Synopsis();
    const std::vector<std::string> lines = WrapText(option.Description(), kWidth - kHelpColumn);
    const std::string margin(kHelpColumn, ' ');
    std::size_t first = 0;
    // The help starts beside the option only if at least two spaces fit between them. A left part
    // of 22 columns is padded to 24; one of 23 gets a line to itself. Widths are display columns,
    // not bytes, so that wide characters do not shift the help column.
    if (DisplayWidth(left) <= kHelpColumn - 2) {
        // An option without a description wraps to no lines, and front() must not be called on an
        // empty vector.
        out += left + std::string(static_cast<std::size_t>(kHelpColumn - DisplayWidth(left)), ' ') +
               (lines.empty() ? std::string() : lines.front()) + '\n';
        // The first line of help is already out; in the other branch all the lines are still to
        // come.
        first = 1;
    } else {
        out += left + '\n';
    }
    for (std::size_t i = first; i < lines.size(); ++i)
        out += margin + lines[i] + '\n';
}

} // namespace

std::string HelpText() {
    // No arguments are parsed here. The options need an object to refer to, and it must live as
    // long as the table.
    TCommandLineParse parse;
    const TOptionTable table = CommandLineOptions(parse);
    const TProgramDoc doc = ProgramDoc();

    std::string out =
        Message(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1"), {"calendarx " + doc.Synopsis}) +
        '\n';
    for (const std::string& paragraph : doc.Description)
        AppendWrapped(out, paragraph, 0);
    for (const TOptionGroup& group : table) {
        out += '\n' + group.Title + ":\n";
        for (const TOption& option : group.Options)
            AppendOption(out, option);
        if (!group.Note.empty()) AppendWrapped(out, group.Note, kNoteIndent);
    }
    out += '\n';
    for (const std::string& paragraph : doc.Usage)
        AppendWrapped(out, paragraph, 0);
    AppendWrapped(
        out, Message(QT_TRANSLATE_NOOP("CommandLine", "Exit status: %1"), {doc.ExitStatus}), 0);
    return out;
}
