/*
 * Lays a month out as lines of equal cells in Shift-JIS bytes: title, weekday heads, then six week
 * rows with the day numbers. Notes go in last, overwriting blanks in lines that already exist.
 * TWeekView decides the column of each day and TMonthCells the byte and line, so numbers and notes
 * agree on their places.
 */
#include "MonthText.h"

#include "CellNote.h"
#include "MonthCells.h"
#include "MonthDays.h"

#include <algorithm>
#include <string>

namespace {

// 日 月 火 水 木 金 土 in Shift-JIS, Sunday first.
constexpr const char* kWeekdayHeads[7] = {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                          "\x96\xD8", "\x8B\xE0", "\x93\x79"};

// The notes of each day in the lines below its number, within the cell less its last column,
// which stays blank before the next cell.
void WriteNotes(const TMonthDays& days, const TNoteFields& fields, const TWeekView& view,
                std::int32_t dayW, std::int32_t dayH, TStringList& lines) {
    const TMonthCells cells(dayW, dayH);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const TDayCell cell = view.CellOfDay(day);
        // The text has six week rows only, so a cell outside them has no line to write to.
        if (cell.Row < 1 || cell.Row > 6) continue;
        std::int64_t line = cells.RowLine(cell.Row);
        for (const std::string& note :
             CellNoteLines(days, day, fields, static_cast<std::size_t>(std::max(dayW - 1, 0)),
                           static_cast<std::size_t>(dayH - 1))) {
            // The increment comes first, so the first note lands below the row line and leaves the
            // day number alone.
            std::string& text = lines[static_cast<int>(++line)];
            // As many bytes go out as come in, which keeps the line's length and the cells to the
            // right in place.
            text.replace(static_cast<std::size_t>(cells.ColumnByte(cell.Column)), note.size(),
                         note);
        }
    }
}

} // namespace

// Sunday, 1, gives index 0 and Saturday, 7, gives 13 % 7 = 6.
const char* WeekdayHead(std::int32_t weekday) { return kWeekdayHeads[(weekday + 6) % 7]; }

void BuildMonthLines(TDateRules& dates, std::int32_t year, std::int32_t month, std::int32_t dayW,
                     std::int32_t dayH, TStringList& lines, const TMonthTextStyle& style) {
    // Returning before Clear leaves `lines` as the caller passed it.
    if (month < 1 || month > 12) return;
    const std::int32_t length = dates.MonthLength(year, month);
    const auto width = static_cast<std::size_t>(dayW);
    const std::size_t cols = 7 * width;
    const TMonthCells cells(dayW, dayH);

    lines.Clear();
    lines.Reserve(static_cast<int>(cells.Lines()));

    // The title begins in the fourth cell.
    std::string title(static_cast<std::size_t>(cells.ColumnByte(4)), ' ');
    title += MonthTitleText(month, style.Title);
    if (title.size() < cols) title.append(cols - title.size(), ' ');
    lines.Add(std::move(title));

    std::string heads;
    heads.reserve(cols);
    for (std::int32_t column = 1; column <= 7; ++column) {
        heads += kWeekdayHeads[WeekdayAtColumn(column, style.WeekStart) - 1];
        // A head is two bytes, and the padding fills its cell. The subtraction is unsigned, so
        // dayW must be at least 2.
        heads.append(width - 2, ' ');
    }
    lines.Add(std::move(heads));

    const TWeekView view(style.WeekStart, dates.FirstWeekday(year, month));
    // `d` starts at or below 1 so that day 1 falls in its column: with first column 4 it runs -2,
    // -1, 0 over three blank cells and reaches 1 in the fourth.
    auto d = static_cast<std::int32_t>(2 - view.FirstColumn());
    for (int week = 0; week < 6; ++week) {
        std::string row(cols, ' ');
        for (std::size_t k = 0; k < 7; ++k, ++d) {
            if (d < 1 || d > length) continue;
            char* cell = row.data() + cells.ColumnByte(static_cast<std::int64_t>(k) + 1);
            if (d <= 9) {
                cell[0] = static_cast<char>('0' + d);
            } else {
                cell[0] = static_cast<char>('0' + d / 10);
                cell[1] = static_cast<char>('0' + d % 10);
            }
        }
        lines.Add(std::move(row));
        // Each week takes dayH lines in all, as TMonthCells::RowLine counts them: with dayH 3 the
        // row lines are 2, 5, 8 and so on.
        for (std::int32_t blank = 1; blank < dayH; ++blank)
            lines.Add(std::string(cols, ' '));
    }
    if (style.Notes && dayH > 1)
        WriteNotes(*style.Notes, style.NoteFields, view, dayW, dayH, lines);
}
