#include "ManPage.h"

#include "TextWrap.h"

#include <cstdio>

namespace {

// Text as roff takes it: backslashes and minus signs escaped, a control character at the start
// of a line made harmless, and characters beyond ASCII by their code.
std::string Roff(const std::string& text) {
    std::string out;
    for (const char32_t c : DecodeUtf8(text)) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else if (c >= 0x80) {
            char code[16];
            std::snprintf(code, sizeof code, "\\[u%04X]", static_cast<unsigned>(c));
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    // A line of text that begins with . or ' would be taken for a request.
    std::string safe;
    bool lineStart = true;
    for (const char c : out) {
        if (lineStart && (c == '.' || c == '\'')) safe += "\\&";
        safe += c;
        lineStart = c == '\n';
    }
    return safe;
}

// "--[no-]lines", "-h, --help", "--count N": the names bold, the value italic.
std::string OptionHead(const TOption& option) {
    std::string head;
    if (!option.Short.empty()) head += "\\fB" + Roff(option.Short) + "\\fR, ";
    if (option.Negatable)
        head += "\\fB\\-\\-\\fR[\\fBno\\-\\fR]\\fB" + Roff(option.Name.substr(2)) + "\\fR";
    else
        head += "\\fB" + Roff(option.Name) + "\\fR";
    if (option.ValueOptional)
        head += "[=\\fI" + Roff(option.Value) + "\\fR]";
    else if (!option.Value.empty())
        head += " \\fI" + Roff(option.Value) + "\\fR";
    return head;
}

} // namespace

std::string ManPage(const TOptionTable& table, const TProgramDoc& doc, const std::string& version) {
    std::string page =
        ".\\\" The manual of calendarx, written from its option table at build time.\n"
        ".TH CALENDARX 1 \"\" \"calendarx " +
        Roff(version) + "\" \"User Commands\"\n";
    // Left-aligned and unhyphenated: option names must not be split.
    page += ".nh\n.ad l\n";
    page += ".SH NAME\ncalendarx \\- " + Roff(doc.Summary) + "\n";
    page += ".SH SYNOPSIS\n.B calendarx\n" + Roff(doc.Synopsis) + "\n";
    page += ".SH DESCRIPTION\n";
    for (const std::string& paragraph : doc.Description)
        page += ".PP\n" + Roff(paragraph) + "\n";
    page += ".SH OPTIONS\n";
    for (const std::string& paragraph : doc.Usage)
        page += ".PP\n" + Roff(paragraph) + "\n";
    for (const TOptionGroup& group : table) {
        page += ".SS \"" + Roff(group.Title) + "\"\n";
        for (const TOption& option : group.Options) {
            page += ".TP\n" + OptionHead(option) + "\n" + Roff(option.Description()) + "\n";
        }
        if (!group.Note.empty()) page += ".PP\n" + Roff(group.Note) + "\n";
    }
    page += ".SH \"EXIT STATUS\"\n" + Roff(doc.ExitStatus) + "\n";
    page += ".SH ENVIRONMENT\n";
    for (const auto& [variable, meaning] : doc.Environment)
        page += ".TP\n.B " + Roff(variable) + "\n" + Roff(meaning) + "\n";
    page += ".SH EXAMPLES\n";
    for (const auto& [command, meaning] : doc.Examples)
        page += ".TP\n.B " + Roff(command) + "\n" + Roff(meaning) + "\n";
    page += ".SH \"SEE ALSO\"\n";
    for (std::size_t i = 0; i < doc.SeeAlso.size(); ++i) {
        const std::string& entry = doc.SeeAlso[i];
        const std::size_t paren = entry.find('(');
        page += ".BR " + Roff(entry.substr(0, paren)) + " " + entry.substr(paren) +
                (i + 1 < doc.SeeAlso.size() ? "," : "") + "\n";
    }
    return page;
}
