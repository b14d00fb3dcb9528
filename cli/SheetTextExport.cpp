/*
 * Joins the sheet's Shift-JIS lines into one text, converted to UTF-8 or in their own bytes.
 */
#include "SheetTextExport.h"

std::string SheetTextUtf8(const TStringList& lines) {
    std::string text;
    for (const std::string& line : lines.Lines()) {
        text += SjisToUtf8(line);
        text += '\n';
    }
    return text;
}

std::string SheetTextCp932(const TStringList& lines) { return lines.Text(); }
