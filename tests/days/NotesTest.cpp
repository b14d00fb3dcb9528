// The names of every national holiday from 1948 to 2050 (the law day by day) stand whole in the
// wall calendar's cells of DayW 10 and DayH 4, in the text and in the picture's spans alike;
// and the almanac the notes show.
#include "AlmanacNotes.h"
#include "CellNote.h"
#include "DateRules.h"
#include "DayBook.h"
#include "MonthCells.h"
#include "MonthInk.h"
#include "MonthText.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// A text of blanks alone becomes empty: find_last_not_of then gives npos, and npos + 1 is 0, so
// everything is erased.
std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(Notes, EveryNationalHolidayWholeInTheWallCalendar) {
    TGregorianRules dates;
    TDayBook book(dates);
    TDaySettings settings;
    settings.Law = THolidayLaw::History;
    book.SetSettings(settings);
    TLayoutSettings layout;
    layout.DayW = 10;
    layout.DayH = 4;
    layout.SundayRed = true;
    layout.HolidayRed = true;
    layout.Style.Notes = TNoteFields::Holidays();
    layout.Style.HolidayColor = 0xFF0000;
    const TMonthCells cells(layout.DayW, layout.DayH);
    // Counted so that the run can't pass by finding no named days at all.
    int names = 0;
    for (std::int32_t year = 1948; year <= 2050; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            // The text and the ink below are both built from this one set of days, so a difference
            // between them comes from their layout, not from the holidays.
            const TMonthDays days = book.ForRedPasses(year, month, layout);
            TStringList lines;
            BuildMonthLines(dates, year, month, layout.DayW, layout.DayH, lines,
                            {.Notes = &days, .NoteFields = layout.Style.Notes});
            const TMonthInk ink =
                MonthInkOf(dates, layout, TSheetMetrics{}, days, year, month, lines);
            const TWeekView view(TWeekStart::Sunday, days.FirstWeekday());
            for (const TNamedDay& named : days.NamedDays()) {
                ++names;
                const TDayCell cell = view.CellOfDay(named.Day);
                const auto column = static_cast<std::size_t>(cells.ColumnByte(cell.Column));
                std::string text, spans;
                // The row's first line holds the day's number, so reading starts one line below it
                // and ends before the next week's row. The pieces of a wrapped name join up again
                // in line order.
                for (std::int64_t line = cells.RowLine(cell.Row) + 1;
                     line < cells.RowLine(cell.Row + 1); ++line) {
                    text += Trimmed(lines[static_cast<int>(line)].substr(column, 9));
                    // A span belongs to the cell when it starts at the cell's own byte on this
                    // line; a name wrapped over two lines is gathered from both.
                    for (const TInkSpan& span : ink.Spans)
                        if (span.Line == line && span.PrefixBytes == cells.ColumnByte(cell.Column))
                            spans += span.Text;
                }
                EXPECT_EQ(text, std::string(named.Name))
                    << year << "-" << month << "-" << named.Day;
                EXPECT_EQ(spans, text) << year << "-" << month << "-" << named.Day;
            }
        }
    }
    // Over the 103 years this asks for more than 14 names a year on average.
    EXPECT_GT(names, 1500);
}

TEST(Notes, AlmanacOfTheDays) {
    TMonthDays days;
    days.Start(2033, 12, 31, 5);
    AddAlmanacNotes(days);
    // The almanac's texts are Shift-JIS, the expectations UTF-8. A two-byte kanji grows to three
    // bytes, which twice the input's size has room for.
    const auto utf8 = [](const std::string& sjis) {
        iconv_t converter = iconv_open("UTF-8", "CP932");
        std::string out(sjis.size() * 2 + 4, '\0');
        char* in = const_cast<char*>(sjis.data());
        std::size_t inLeft = sjis.size();
        char* next = out.data();
        std::size_t room = out.size();
        iconv(converter, &in, &inLeft, &next, &room);
        iconv_close(converter);
        // iconv lowers room by what it wrote. For 旧11/30, 7 bytes in, the buffer has 18 and 10
        // stay free, so 8 are kept; the zero bytes left behind would break the comparison.
        out.resize(out.size() - room);
        return out;
    };
    const TDayAlmanac* solstice = days.Almanac(21);
    ASSERT_NE(solstice, nullptr);
    EXPECT_EQ(utf8(solstice->Lunar), "旧11/30");
    EXPECT_EQ(utf8(solstice->Rokuyo), "仏滅");
    EXPECT_EQ(utf8(solstice->SolarTerm), "冬至");
    EXPECT_EQ(utf8(solstice->Moon), "");
    const TDayAlmanac* leap = days.Almanac(22);
    // The new moon of the 22nd opens a second, leap eleventh month, right after the solstice on
    // the 30th day of the first.
    EXPECT_EQ(utf8(leap->Lunar), "閏11/1");
    EXPECT_EQ(utf8(leap->Moon), "新月");

    TMonthDays february;
    february.Start(2027, 2, 28, 2);
    AddAlmanacNotes(february);
    EXPECT_EQ(utf8(february.Almanac(3)->Zassetsu), "節分");
    // Before the lunisolar years: no 旧暦 and no 六曜.
    TMonthDays before;
    before.Start(1872, 12, 31, 1);
    AddAlmanacNotes(before);
    EXPECT_EQ(before.Almanac(1)->Lunar, "");
    EXPECT_EQ(before.Almanac(1)->Rokuyo, "");
}

} // namespace
