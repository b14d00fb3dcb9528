// The month picture, as a redraw of the month alone draws it: text lines, bold weekday heads,
// the Sunday pass, the grid and the text colour across the months of one redraw.
#include "ImageCompare.h"
#include "MonthRedraw.h"
#include "TestCalendar.h"

#include <QDate>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Weekday of the 1st, 1 = Sunday.
int FirstWeekdayOf(int year, int month) { return QDate(year, month, 1).dayOfWeek() % 7 + 1; }

struct Layout {
    const char* family;
    int pixels;
    TFontStyles style;
    int dayW, dayH;
};

class MonthPicture : public ::testing::Test {
  protected:
    void Use(const Layout& layout) {
        cal.Canvas().Font().Assign(MakeFont(layout.family, layout.pixels, layout.style));
        cal.SetDayW(layout.dayW);
        cal.SetDayH(layout.dayH);
    }

    // The month as a redraw of it alone draws it; its text is kept for the references.
    QImage Render(int year, int month) {
        Shot = RedrawMonth(cal, year, month);
        return Shot.Picture;
    }

    // The text of the month last drawn, line by line at (3, 1 + k * CharHeight) on white; with
    // `headsAtSevenths` line 1 is drawn head by head at the sevenths of the month width.
    QImage TextReference(bool headsAtSevenths) {
        if (!headsAtSevenths) return MonthTextPicture(cal, Shot.Lines, cal.Canvas().Font());
        TBitmap ref;
        ref.Assign(MonthTextPicture(cal, {Shot.Lines[0]}, cal.Canvas().Font()));
        TCanvas& canvas = ref.Canvas();
        canvas.Font().Assign(cal.Canvas().Font());
        for (std::size_t k = 1; k < Shot.Lines.size(); ++k) {
            const int y = 1 + static_cast<int>(k) * cal.CharHeight();
            if (k == 1) {
                for (int i = 1; i <= 7; ++i) {
                    const int x = 3 + static_cast<int>(std::lround(
                                          (i - 1) * static_cast<double>(cal.MonthWidth()) / 7));
                    canvas.TextOut(x, y,
                                   Shot.Lines[1].substr(static_cast<std::size_t>(i - 1) *
                                                            static_cast<std::size_t>(cal.DayW()),
                                                        2));
                }
            } else {
                canvas.TextOut(3, y, Shot.Lines[k]);
            }
        }
        return ref.Image().copy();
    }

    // The cell of weekday `weekday` on month line `line`, bounded by the text widths of the
    // line's cells as the text pass draws them.
    QRect Cell(int line, int weekday) {
        const std::string& text = Shot.Lines[static_cast<std::size_t>(line)];
        TCanvas& canvas = cal.Canvas();
        const auto w = static_cast<std::size_t>(cal.DayW());
        const int x0 = 3 + canvas.TextWidth(text.substr(0, w * (weekday - 1)));
        const int x1 = 3 + canvas.TextWidth(text.substr(0, w * weekday));
        return {x0, 1 + line * cal.CharHeight(), x1 - x0, cal.CharHeight()};
    }

    QRect DayCell(int year, int month, int day) {
        const int index = day + FirstWeekdayOf(year, month) - 2;
        return Cell(2 + cal.DayH() * (index / 7), index % 7 + 1);
    }

    TestCalendar cal;
    TRedrawnMonth Shot;
};

TEST_F(MonthPicture, BitmapSizeAndTextLines) {
    struct Case {
        Layout layout;
        int year, month;
    };
    const Case cases[] = {
        {{"IPAGothic", 16, 0, 4, 1}, 2025, 1},   {{"IPAGothic", 16, 0, 3, 1}, 2026, 2},
        {{"IPAGothic", 16, 0, 10, 10}, 2026, 8}, {{"IPAGothic", 16, 0, 5, 3}, 2024, 2},
        {{"IPAPGothic", 16, 0, 4, 2}, 2025, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout.family) + " DayW " + std::to_string(c.layout.dayW) +
                     " DayH " + std::to_string(c.layout.dayH));
        Use(c.layout);
        const QImage image = Render(c.year, c.month);
        EXPECT_EQ(image.width(), cal.MonthWidth() + 1);
        EXPECT_EQ(image.height(), cal.MonthHeight() + 1);
        EXPECT_EQ(FirstDifference(image, TextReference(false)), "");
    }
    // The default cell: 8 x 16 pixels, DayW 4.
    Use({"IPAGothic", 16, 0, 4, 1});
    const QImage image = Render(2025, 1);
    EXPECT_EQ(image.size(), QSize(225, 129));
    // Line tops at 1 + 16k: the title's "1" lies within line 0, the heads within line 1.
    EXPECT_TRUE(Any(image, {3 + 12 * 8, 1, 8, 16}, IsDark));
    EXPECT_FALSE(Any(image, {0, 0, 225, 1}, IsDark));
    EXPECT_FALSE(Any(image, {0, 0, 3, 129}, IsDark));
}

TEST_F(MonthPicture, BoldHeadsStandAtSeventhsOfTheMonthWidth) {
    const Layout layouts[] = {
        {"IPAGothic", 16, fsBold, 3, 1},
        {"IPAPGothic", 16, fsBold, 4, 1},
        {"IPAPGothic", 20, fsBold, 7, 2},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(std::string(layout.family) + " DayW " + std::to_string(layout.dayW));
        Use(layout);
        const QImage image = Render(2025, 9);
        const QImage heads = TextReference(true);
        // The rule is visible: drawing the line whole would place the heads elsewhere.
        ASSERT_NE(FirstDifference(heads, TextReference(false)), "");
        EXPECT_EQ(FirstDifference(image, heads), "");
    }
    // Not bold: the head line is drawn whole.
    Use({"IPAPGothic", 16, 0, 4, 1});
    const QImage whole = Render(2025, 9);
    EXPECT_EQ(FirstDifference(whole, TextReference(false)), "");
}

TEST_F(MonthPicture, SundayPassRedsTheSundayHeadAndSundayNumbersOnly) {
    struct Case {
        Layout layout;
        int year, month;
    };
    const Case cases[] = {
        {{"IPAGothic", 16, 0, 3, 1}, 2025, 1},   // begins on a Wednesday
        {{"IPAGothic", 16, 0, 4, 2}, 2026, 2},   // begins on a Sunday
        {{"IPAPGothic", 16, 0, 3, 3}, 2025, 11}, // proportional digits wider than the cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        Use(c.layout);
        const QImage plain = Render(c.year, c.month);
        cal.SetSundayRed(true);
        const QImage red = Render(c.year, c.month);
        cal.SetSundayRed(false);

        const int length = QDate(c.year, c.month, 1).daysInMonth();
        for (int day = 1; day <= length; ++day) {
            const QRect cell = DayCell(c.year, c.month, day);
            const bool sunday = QDate(c.year, c.month, day).dayOfWeek() == 7;
            EXPECT_EQ(Any(red, cell, IsStrongRed), sunday) << "day " << day;
            // Red replaces the black digits instead of blending with them.
            if (sunday) {
                EXPECT_FALSE(Any(red, cell, IsDark)) << "day " << day;
            }
        }
        EXPECT_TRUE(Any(red, Cell(1, 1), IsStrongRed));
        EXPECT_FALSE(Any(red, Cell(1, 1), IsDark));
        for (int i = 2; i <= 7; ++i)
            EXPECT_FALSE(Any(red, Cell(1, i), IsStrongRed)) << "head " << i;

        // Exactly the text picture with the first two bytes of every line that holds any
        // drawn again in red at the line's start.
        TBitmap expected;
        expected.Assign(plain);
        TCanvas& canvas = expected.Canvas();
        canvas.Font().Assign(cal.Canvas().Font());
        canvas.Font().SetColor(clRed);
        for (std::size_t k = 0; k < Shot.Lines.size(); ++k) {
            const std::string first = Shot.Lines[k].substr(0, 2);
            if (first != "  ") canvas.TextOut(3, 1 + static_cast<int>(k) * cal.CharHeight(), first);
        }
        EXPECT_EQ(FirstDifference(red, expected.Image()), "");
    }
}

// Underlined, every line keeps its underline in its own line: the black ones are not wiped by
// the next line's cells, and the red ones of the Sunday pass do not reach into the next line.
TEST_F(MonthPicture, UnderlinedTextKeepsEachUnderlineInItsLine) {
    Use({"IPAGothic", 16, fsUnderline, 3, 1});
    cal.SetSundayRed(true);
    const QImage image = Render(2025, 6); // begins on a Sunday
    cal.SetSundayRed(false);
    const int ch = cal.CharHeight();
    const int lines = static_cast<int>(Shot.Lines.size());
    for (int k = 0; k < lines; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        const int top = 1 + k * ch;
        // Nothing reaches into a line's first row from the line above.
        EXPECT_FALSE(Any(image, {0, top, image.width(), 1}, IsStrongRed));
        EXPECT_FALSE(Any(image, {0, top, image.width(), 1}, IsDark));
        const std::string& text = Shot.Lines[static_cast<std::size_t>(k)];
        if (text.find_first_not_of(' ') == std::string::npos) {
            EXPECT_FALSE(Any(image, {0, top, image.width(), ch}, IsDark)); // blank stays blank
            continue;
        }
        // The line's last row holds the underline: red under the Sunday, black under the rest.
        const QRect last(0, top + ch - 1, image.width(), 1);
        EXPECT_TRUE(Any(image, last, IsDark));
        if (text.substr(0, 2) != "  ") {
            EXPECT_TRUE(Any(image, Cell(k, 1).intersected(last), IsStrongRed));
        }
    }
}

// A grid worked out by hand: its horizontal lines (y), its vertical lines (x), and where the
// lines end (right, bottom; LineTo leaves the end point out). The inner vertical lines start
// below the title, at `innerTop`.
struct Grid {
    std::vector<int> Rows, Columns;
    int Right, Bottom, InnerTop;
};

std::vector<QPoint> GridPixels(const Grid& g) {
    std::vector<QPoint> pixels;
    for (int y : g.Rows)
        for (int x = 0; x < g.Right; ++x)
            pixels.push_back({x, y});
    for (std::size_t k = 0; k < g.Columns.size(); ++k) {
        const bool outer = k == 0 || k + 1 == g.Columns.size();
        for (int y = outer ? 0 : g.InnerTop; y < g.Bottom; ++y)
            pixels.push_back({g.Columns[k], y});
    }
    return pixels;
}

std::vector<int> Steps(int from, int step, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(MonthPicture, GridOverTheUsedWeekRows) {
    struct Case {
        Layout layout;
        int year, month;
        Grid grid;
    };
    // Months of 4, 5 and 6 week rows. In 8 x 16 cells, DayW 4: width 224, columns every 32;
    // week rows of 16 below the title and head lines at 0 and 16.
    const Case cases[] = {
        {{"IPAGothic", 16, 0, 4, 1}, 2026, 2, {Steps(0, 16, 96), Steps(0, 32, 224), 224, 96, 16}},
        {{"IPAGothic", 16, 0, 4, 1}, 2025, 1, {Steps(0, 16, 112), Steps(0, 32, 224), 224, 112, 16}},
        {{"IPAGothic", 16, 0, 4, 1}, 2026, 8, {Steps(0, 16, 128), Steps(0, 32, 224), 224, 128, 16}},
        // DayW 3: width 168, columns every 24; DayH 2 and 3: week rows of 32 and 48.
        {{"IPAGothic", 16, 0, 3, 2},
         2026,
         2,
         {Join({0, 16}, Steps(32, 32, 160)), Steps(0, 24, 168), 168, 160, 16}},
        {{"IPAGothic", 16, 0, 3, 3},
         2025,
         11,
         {Join({0, 16}, Steps(32, 48, 320)), Steps(0, 24, 168), 168, 320, 16}},
        // IPAPGothic's space is 4 px: DayW 5 gives a width of 140, columns every 20.
        {{"IPAPGothic", 16, 0, 5, 1},
         2024,
         6,
         {Steps(0, 16, 128), Steps(0, 20, 140), 140, 128, 16}},
        // 6 x 12 cells, DayW 10, DayH 4: width 420, columns every 60, week rows of 48.
        {{"IPAGothic", 12, 0, 10, 4},
         2024,
         2,
         {Join({0, 12}, Steps(24, 48, 264)), Steps(0, 60, 420), 420, 264, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " DayW " +
                     std::to_string(c.layout.dayW) + " DayH " + std::to_string(c.layout.dayH));
        Use(c.layout);
        const QImage plain = Render(c.year, c.month);
        cal.SetLines(true);
        const QImage grid = Render(c.year, c.month);
        cal.SetLines(false);

        QImage expected = plain;
        for (const QPoint& p : GridPixels(c.grid))
            expected.setPixel(p, qRgb(0, 0, 0));
        EXPECT_EQ(FirstDifference(grid, expected), "");
    }

    // DayW 4 in 8 x 16 cells, five week rows: lines at y = 0, 16, ..., 112 and x = 0, 32, ...,
    // 224; the bottom right corner (224, 112) is the end point of both last lines.
    Use({"IPAGothic", 16, 0, 4, 1});
    cal.SetLines(true);
    const QImage grid = Render(2025, 1);
    for (int y = 0; y <= 112; y += 16)
        EXPECT_EQ(Rgb(grid, 0, y), 0u) << y;
    EXPECT_EQ(Rgb(grid, 223, 112), 0u);
    EXPECT_EQ(Rgb(grid, 224, 111), 0u);
    EXPECT_EQ(Rgb(grid, 224, 112), 0xFFFFFFu);
    EXPECT_EQ(Rgb(grid, 32, 15), 0xFFFFFFu); // inner dividers start below the title
    EXPECT_EQ(Rgb(grid, 32, 16), 0u);
    EXPECT_EQ(Rgb(grid, 5, 128), 0xFFFFFFu); // the sixth week row is not used
}

TEST(MonthPictureColour, EveryMonthOfARedrawKeepsTheFontColour) {
    struct Case {
        bool sundayRed, holidayRed;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE("SundayRed " + std::to_string(c.sundayRed) + " HolidayRed " +
                     std::to_string(c.holidayRed));
        TestCalendar cal;
        TFont font = Font8x16();
        font.SetColor(0x0000FF);
        cal.Canvas().Font().Assign(font);
        cal.SetStartYear(2025);
        cal.SetStartMonth(1);
        cal.SetRowB(1);
        cal.SetColB(4);
        cal.SetCount(4);
        cal.SetDayW(3);
        cal.SetSundayRed(c.sundayRed);
        cal.SetHolidayRed(c.holidayRed);
        cal.SetCalendarEnabled(true);

        const QImage sheet = cal.Picture().Bitmap().Image();
        const int cw = cal.CharWidth();
        const int ch = cal.CharHeight();
        ASSERT_EQ(cw, 8);
        // The page title "2025" in the font's colour.
        const QRect title(2 * cw + ((cal.PageCols() - 4) / 2 - 1) * cw, ch, 4 * cw, ch);
        EXPECT_TRUE(Any(sheet, title, IsStrongBlue));
        // January to April 2025 each have Sundays and holidays.
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(m + 1);
            const QRect month(2 * cw + 2 * cw + m * (cal.MonthWidth() + 2 * cw), 3 * ch,
                              cal.MonthWidth(), cal.MonthHeight());
            EXPECT_TRUE(Any(sheet, month, IsStrongBlue));
            EXPECT_TRUE(Any(sheet, month, IsStrongRed));
            EXPECT_FALSE(Any(sheet, month, IsDark));
        }
    }
}

} // namespace
