// Redraw: months into pages, pages into the sheet, as text and as a picture; drawing over an
// existing picture; the drawing switch; sheets too large to draw.
#include "ImageCompare.h"
#include "MonthRedraw.h"
#include "ShiftJis.h"
#include "TestCalendar.h"
#include "TestMetrics.h"
#include <QFile>

#include "DayBook.h"
#include "Exceptions.h"
#include "SheetPainter.h"

#include <QDate>
#include <QImage>
#include <algorithm>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 日 月 火 水 木 金 土 in Shift-JIS.
constexpr std::string_view kHeads = "\x93\xFA\x8C\x8E\x89\xCE\x90\x85\x96\xD8\x8B\xE0\x93\x79";

// The case tables fill these fields by position, so a new field belongs at the end with a default;
// one put in the middle would shift the values of every table row after it.
struct Settings {
    // Points to a string literal. For the SheetLayout cases it is both the test name and the name
    // of the text file GoldenSheet opens, so there it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    int startYear, startMonth, startPoint;
    // Rows and columns of months in a page (rowB, colB) and of pages in the sheet (rowC, colC).
    // The count may exceed the places; Model then cuts it down to them.
    int rowB, colB, rowC, colC, count;
    // Counted in characters, not pixels: the size of one day's cell, and the gap that is used both
    // around months in a page and around pages in the sheet.
    int dayW, dayH, gapW, gapH;
    // Counted in pixels, unlike the other distances. Negative values are allowed and cut the sheet
    // at its left or top edge.
    int left, top;
    bool lines = false, sundayRed = false, holidayRed = false;
    const char* family = "IPAGothic";
    int pixels = 16;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Settings;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Settings& s, std::ostream* os) { *os << s.name; }

TFont FontOf(const Settings& s) { return MakeFont(s.family, s.pixels); }

// StartPoint is assigned while the page holds 12 x 12 places, so it may exceed the page size
// that follows.
void Apply(TestCalendar& cal, const Settings& s, bool calendarOnly = true) {
    // Switched off first, so that the half-assigned combinations in between are not drawn; the
    // switch at the end then redraws once with the full set.
    cal.SetCalendarEnabled(false);
    cal.Canvas().Font().Assign(FontOf(s));
    cal.SetRowB(12);
    cal.SetColB(12);
    cal.SetStartPoint(s.startPoint);
    cal.SetStartYear(s.startYear);
    cal.SetStartMonth(s.startMonth);
    // From here on the page gets its real size. StartPointBeyondThePage shrinks it to 2 x 2 with
    // StartPoint left at 12, and page 1 then holds no month.
    cal.SetRowB(s.rowB);
    cal.SetColB(s.colB);
    cal.SetRowC(s.rowC);
    cal.SetColC(s.colC);
    cal.SetCount(s.count);
    cal.SetDayW(s.dayW);
    cal.SetDayH(s.dayH);
    cal.SetGapW(s.gapW);
    cal.SetGapH(s.gapH);
    cal.SetCalendarLeft(s.left);
    cal.SetCalendarTop(s.top);
    cal.SetLines(s.lines);
    cal.SetSundayRed(s.sundayRed);
    cal.SetHolidayRed(s.holidayRed);
    cal.SetCalendarOnly(calendarOnly);
    cal.SetCalendarEnabled(true);
}

// The picture worked out from the text: every month and page at its text position times the
// character cell, each month rendered alone by a second calendar; the page titles found by
// locating the page, the month and the month line a character falls on.
class Model {
  public:
    // Sizes are in characters. A month has six week rows whatever its length, plus a line for its
    // number and one for the weekday heads; a page adds one title line. With n items in a row or
    // column there are n + 1 gaps, as the outer edges have one too.
    explicit Model(const Settings& s)
        : S(s), MonthCols(7 * s.dayW), MonthRows(6 * s.dayH + 2),
          PageCols(MonthCols * s.colB + (s.colB + 1) * s.gapW),
          PageRows(MonthRows * s.rowB + 1 + (s.rowB + 1) * s.gapH),
          SheetCols(PageCols * s.colC + (s.colC + 1) * s.gapW),
          SheetRows(PageRows * s.rowC + (s.rowC + 1) * s.gapH), PagePlaces(s.rowB * s.colB),
          RCount(std::min(s.count, PagePlaces * s.rowC * s.colC)),
          FirstPageMonths(std::max(0, PagePlaces - s.startPoint + 1)) {
        // Counts the pages that hold a month, even past the places of the sheet. kWorked with
        // Count 8 has first indices 0, 3 and 7, all below 8, so there are three pages although the
        // sheet has room for two.
        while (FirstIndex(Pages + 1) < RCount)
            ++Pages;
    }

    // Index (from 0) of the first month of a page, and of the month at a place, or -1.
    int FirstIndex(int page) const {
        // Page 1 loses the places before StartPoint and later pages are full. With four places and
        // StartPoint 2, page 1 takes three months, so pages 2 and 3 begin at 0-based indices 3 and
        // 7.
        return page == 1 ? 0 : FirstPageMonths + (page - 2) * PagePlaces;
    }
    // Places count from 1, left to right and then down. In kWorked, page 1 place 1 gives 1 - 2 =
    // -1, and page 2 place 4 gives 3 + 3 = 6, which equals RCount and so is blank as well.
    int MonthAt(int page, int place) const {
        const int i = page == 1 ? place - S.startPoint : FirstIndex(page) + place - 1;
        return i >= 0 && i < RCount ? i : -1;
    }
    // The month offset is added before dividing, so the carry works for negative years too.
    // Starting in November, index 2 gives (10 + 2) / 12 = 1 year on, and MonthOf gives January.
    int YearOf(int index) const { return S.startYear + (S.startMonth - 1 + index) / 12; }
    int MonthOf(int index) const { return (S.startMonth - 1 + index) % 12 + 1; }

    // 0-based character positions: a month in its page, a page in the sheet.
    QPoint MonthPos(int place) const {
        // Place 2 of kWorked is row 0, column 1: x = 1 * (21 + 2) + 2 = 25 and y = 0 + 1 + 1 = 2.
        // The last 1 skips the page's title line, which PagePos has no need for.
        const int r = (place - 1) / S.colB, c = (place - 1) % S.colB;
        return {c * (MonthCols + S.gapW) + S.gapW, r * (MonthRows + S.gapH) + S.gapH + 1};
    }
    QPoint PagePos(int page) const {
        const int r = (page - 1) / S.colC, c = (page - 1) % S.colC;
        return {c * (PageCols + S.gapW) + S.gapW, r * (PageRows + S.gapH) + S.gapH};
    }

    // One byte of a month's text. Columns count Shift-JIS bytes, so a weekday head fills two of
    // them.
    char MonthChar(int year, int month, int line, int col) const {
        if (line == 0) {
            const std::string t = std::to_string(month);
            // The month number starts at the fourth day column, so at column 9 when a day is three
            // wide.
            const int at = col - 3 * S.dayW;
            return at >= 0 && at < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(at)]
                                                              : ' ';
        }
        const int cell = col / S.dayW, offset = col % S.dayW;
        if (line == 1)
            return offset < 2 ? kHeads[2 * static_cast<std::size_t>(cell) +
                                       static_cast<std::size_t>(offset)]
                              : ' ';
        // With DayH above 1 a day number stands on the first line of its cell and the other lines
        // stay blank.
        if ((line - 2) % S.dayH != 0) return ' ';
        // Qt numbers Monday 1 to Sunday 7; this turns it into Sunday 1 to Saturday 7, the order of
        // the heads.
        const int first = QDate(year, month, 1).dayOfWeek() % 7 + 1;
        // 1 November 2025 is a Saturday, so first is 7: week 0, cell 6 gives 0 + 6 + 2 - 7 = 1,
        // and cell 5 gives 0, a blank. The 30th lands in week 5, cell 0, which is why a month
        // needs six week rows.
        const int day = 7 * ((line - 2) / S.dayH) + cell + 2 - first;
        if (day < 1 || day > QDate(year, month, 1).daysInMonth()) return ' ';
        const std::string t = std::to_string(day);
        return offset < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(offset)] : ' ';
    }

    // Works backwards from a character to the month under it, the reverse of MonthPos, so an error
    // in one is not simply repeated in the other.
    char PageChar(int page, int line, int col) const {
        if (line == 0) {
            // The year is that of the page's first month, so a page that runs over the turn of the
            // year keeps the earlier one. A page without months still gets a title.
            const std::string t = std::to_string(YearOf(FirstIndex(page)));
            // Integer division rounds down before the 1 is taken off: 48 columns and "2025" give
            // (48 - 4) / 2 - 1 = 21.
            const int at = col - ((PageCols - static_cast<int>(t.size())) / 2 - 1);
            return at >= 0 && at < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(at)]
                                                              : ' ';
        }
        const int x = col - S.gapW, y = line - 1 - S.gapH;
        // Must come before the divisions. They round towards zero, so column -1 would otherwise
        // count as part of the first month, with a negative remainder.
        if (x < 0 || y < 0) return ' ';
        const int c = x / (MonthCols + S.gapW), r = y / (MonthRows + S.gapH);
        const int xm = x % (MonthCols + S.gapW), ym = y % (MonthRows + S.gapH);
        // A remainder past the month's own size means the character lies in the gap to the right
        // of it or below it.
        if (xm >= MonthCols || ym >= MonthRows || c >= S.colB || r >= S.rowB) return ' ';
        const int i = MonthAt(page, r * S.colB + c + 1);
        return i < 0 ? ' ' : MonthChar(YearOf(i), MonthOf(i), ym, xm);
    }

    std::string PageTitleLine(int page) const {
        std::string line;
        for (int col = 0; col < PageCols; ++col)
            line += PageChar(page, 0, col);
        return line;
    }

    // The picture: `base` (or white when null) with every built page drawn over it. Months
    // come from a separate calendar with the same settings, each redrawn alone.
    QImage Picture(const QImage* base) const {
        TestCalendar ref(FontOf(S));
        ref.SetDayW(S.dayW);
        ref.SetDayH(S.dayH);
        ref.SetLines(S.lines);
        ref.SetSundayRed(S.sundayRed);
        ref.SetHolidayRed(S.holidayRed);
        ref.CalcMetrics();
        // Turns character positions into pixels. The cell is measured on the second calendar, not
        // on the one under test.
        const int cw = ref.CharWidth(), ch = ref.CharHeight();

        TBitmap sheet;
        if (base)
            sheet.Assign(*base);
        else
            sheet.SetSize(S.left + SheetCols * cw, S.top + SheetRows * ch);
        // Pages below the sheet are drawn too. They fall outside a picture sized to the sheet, but
        // show when the base picture is tall enough.
        for (int page = 1; page <= Pages; ++page) {
            TBitmap picture;
            // Each page starts as a white picture of its own, so empty places and inner gaps cover
            // the base, while the gaps around pages leave it visible.
            picture.SetSize(PageCols * cw, PageRows * ch);
            picture.Canvas().Font().Assign(FontOf(S));
            picture.Canvas().TextOut(0, 0, PageTitleLine(page));
            for (int place = 1; place <= PagePlaces; ++place) {
                const int i = MonthAt(page, place);
                if (i < 0) continue;
                const QImage month = RedrawMonth(ref, YearOf(i), MonthOf(i)).Picture;
                const QPoint at = MonthPos(place);
                picture.Canvas().DrawImage(at.x() * cw, at.y() * ch, month);
            }
            const QPoint at = PagePos(page);
            sheet.Canvas().DrawImage(S.left + at.x() * cw, S.top + at.y() * ch, picture.Image());
        }
        // A deep copy, as the bitmap it comes from ends with this function.
        return sheet.Image().copy();
    }

    // Members are initialised in the order they are declared here, not in the order of the
    // constructor's list. Each size reads earlier ones, as PageCols reads MonthCols and RCount
    // reads PagePlaces, so moving a declaration can make one read an unset value.
    const Settings S;
    const int MonthCols, MonthRows, PageCols, PageRows, SheetCols, SheetRows;
    // RCount is capped by the places of the sheet without regard to StartPoint: Count 144 on two
    // pages of four gives 8. Places skipped on page 1 therefore push the last months onto a page
    // beyond the sheet.
    const int PagePlaces, RCount, FirstPageMonths;
    int Pages = 1;
};

// Describes the first differing line, or is empty when the texts are equal.
std::string FirstDifference(const TStringList& actual, const std::vector<std::string>& expected) {
    // Compared first, so that the loop below can index both texts by the same number.
    if (actual.Count() != static_cast<int>(expected.size()))
        return "line count " + std::to_string(actual.Count()) + " vs " +
               std::to_string(expected.size());
    for (int i = 0; i < actual.Count(); ++i)
        if (actual[i] != expected[static_cast<std::size_t>(i)])
            return "line " + std::to_string(i) + ":\n[" + actual[i] + "]\n[" +
                   expected[static_cast<std::size_t>(i)] + "]";
    return {};
}

// A sheet text kept under tests/data/sheets, one UTF-8 line per sheet line.
std::vector<std::string> GoldenSheet(const std::string& name) {
    QFile file(QString(CALENDARX_TEST_DATA) + "/sheets/" + QString::fromStdString(name) + ".txt");
    if (!file.open(QIODevice::ReadOnly)) {
        // A non-fatal failure, since a function that returns a value cannot use the fatal form.
        // The empty result then differs in line count from any sheet that has lines.
        ADD_FAILURE() << "no reference text " << file.fileName().toStdString();
        return {};
    }
    std::vector<std::string> lines;
    // Converted to Shift-JIS, the encoding of the sheet lines, so that the two can be compared
    // byte by byte.
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(UnicodeToSjis(QString::fromUtf8(line)));
    // A file that ends in a newline splits into one extra empty piece. One such piece is dropped;
    // further empty lines at the end would still count.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// A deep copy keeps the pixels of this moment, so tests can compare them with what the calendar
// holds after later redraws.
QImage PictureOf(TestCalendar& cal) { return cal.Picture().Bitmap().Image().copy(); }

QImage Filled(int width, int height, TColor color) {
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    bitmap.Canvas().SetBrushColor(color);
    bitmap.Canvas().FillRect({0, 0, width, height});
    return bitmap.Image().copy();
}

void SetPicture(TestCalendar& cal, const QImage& image) {
    TBitmap bitmap;
    bitmap.Assign(image);
    cal.Picture().Assign(bitmap);
}

// Two pages side by side, each of 2 x 2 months. StartPoint 2 leaves the first place empty, so page
// 1 holds November to January and page 2 goes on from February.
const Settings kWorked = {"Worked", 2025, 11, 2, 2, 2, 1, 2, 6, 3, 1, 2, 1, 10, 10, true};

// The expected values are literals worked out by hand, so this test stands apart from Model and
// would notice a mistake shared by Model and the calendar.
TEST(SheetWorkedExample, TextAndPicturePositions) {
    struct Placement {
        // Columns count from 1 and rows from 0, which is why the lookups below take 1 off each
        // column but not off the rows. The page's pixels include the sheet's offset; the month's
        // are relative to its page.
        int pageCol, pageRow, pageX, pageY;     // the page in the sheet text and picture
        int monthCol, monthRow, monthX, monthY; // the month in the page text and picture
        const char* title;
    };
    struct Case {
        // With Count 8 the eighth month, June 2026, falls on page 3 below the sheet, so it is
        // missing from the table and does not change the sheet's size.
        int count, rcount;
        std::vector<Placement> months;
        std::vector<Placement> blank;
    };
    const Placement nov25 = {3, 1, 26, 26, 26, 2, 200, 32, "11"};
    const Placement dec25 = {3, 1, 26, 26, 3, 11, 16, 176, "12"};
    const Placement jan26 = {3, 1, 26, 26, 26, 11, 200, 176, "1"};
    const Placement feb26 = {53, 1, 426, 26, 3, 2, 16, 32, "2"};
    const Placement mar26 = {53, 1, 426, 26, 26, 2, 200, 32, "3"};
    const Placement apr26 = {53, 1, 426, 26, 3, 11, 16, 176, "4"};
    const Placement may26 = {53, 1, 426, 26, 26, 11, 200, 176, "5"};
    const Placement page1Place1 = {3, 1, 26, 26, 3, 2, 16, 32, ""};
    const Case cases[] = {
        {6, 6, {nov25, dec25, jan26, feb26, mar26, apr26}, {page1Place1, may26}},
        {8, 8, {nov25, dec25, jan26, feb26, mar26, apr26, may26}, {page1Place1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Count " + std::to_string(c.count));
        TestCalendar cal;
        Settings s = kWorked;
        s.count = c.count;
        Apply(cal, s);

        EXPECT_EQ(cal.RCount(), c.rcount);
        // From the settings: 7 * 3 = 21 and 6 + 2 = 8 for a month, 2 * 21 + 3 * 2 = 48 and 2 * 8 +
        // 1 + 3 = 20 for a page, 2 * 48 + 3 * 2 = 102 and 20 + 2 = 22 for the sheet. The pixel
        // sizes are these times a cell of 8 x 16.
        EXPECT_EQ(cal.MonthCols(), 21);
        EXPECT_EQ(cal.MonthRows(), 8);
        EXPECT_EQ(cal.PageCols(), 48);
        EXPECT_EQ(cal.PageRows(), 20);
        EXPECT_EQ(cal.SheetCols(), 102);
        EXPECT_EQ(cal.SheetRows(), 22);
        EXPECT_EQ(cal.MonthWidth(), 168);
        EXPECT_EQ(cal.MonthHeight(), 128);
        EXPECT_EQ(cal.PageWidth(), 384);
        EXPECT_EQ(cal.PageHeight(), 320);
        EXPECT_EQ(cal.SheetWidth(), 816);
        EXPECT_EQ(cal.SheetHeight(), 352);
        const QImage picture = PictureOf(cal);
        // The sheet's 816 x 352 plus the offset of 10 each way. A fatal check, because the pixel
        // reads below rely on this size.
        ASSERT_EQ(picture.size(), QSize(826, 362));
        EXPECT_EQ(cal.Width(), 826);
        EXPECT_EQ(cal.Height(), 362);

        const TStringList& sheet = cal.SheetLines();
        ASSERT_EQ(sheet.Count(), 22);
        std::string titles(102, ' ');
        // The pages start at columns 2 and 52, and a title stands 21 columns into its page.
        titles.replace(23, 4, "2025");
        titles.replace(73, 4, "2026");
        EXPECT_EQ(sheet[1], titles);

        // QRect's right and bottom are the last pixels inside it, hence the inclusive loops. The
        // mask drops the alpha byte.
        auto white = [&](const QRect& r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
            return true;
        };
        // The titles in the picture: the year's four cells are drawn, the rest of line 0 is
        // white.
        EXPECT_FALSE(white({26 + 21 * 8, 26, 32, 16}));
        EXPECT_FALSE(white({426 + 21 * 8, 26, 32, 16}));
        EXPECT_TRUE(white({26, 26, 21 * 8, 16}));

        for (const Placement& m : c.months) {
            SCOPED_TRACE(std::string("month ") + m.title);
            const auto row =
                static_cast<std::size_t>(m.pageRow) + static_cast<std::size_t>(m.monthRow);
            const auto col = static_cast<std::size_t>(m.pageCol - 1 + m.monthCol - 1);
            const std::string& titleLine = sheet[static_cast<int>(row)];
            // Ten blanks: the gap column before the month and the nine columns before its number.
            EXPECT_EQ(titleLine.substr(col - 1, 10), std::string(10, ' '));
            EXPECT_EQ(titleLine.substr(col + 9, std::strlen(m.title)), m.title);
            EXPECT_EQ(sheet[static_cast<int>(row + 1)].substr(col, 21),
                      "\x93\xFA \x8C\x8E \x89\xCE \x90\x85 \x96\xD8 \x8B\xE0 \x93\x79 ");
            // The grid's top-left corner, right and bottom edges; white just outside.
            const int x = m.pageX + m.monthX, y = m.pageY + m.monthY;
            // 168 is 21 cells of 8, so the right edge lies one pixel past the month's cells. 95 is
            // the last pixel of six text lines: the number, the heads and the four weeks that
            // suffice for February 2026.
            for (const QPoint p : {QPoint(x, y), QPoint(x + 168, y), QPoint(x, y + 95)})
                EXPECT_EQ(picture.pixel(p) & 0xFFFFFF, 0u) << p.x() << "," << p.y();
            EXPECT_TRUE(white({x - 1, y - 1, 170, 1}));
            EXPECT_TRUE(white({x - 1, y, 1, 129}));
        }
        for (const Placement& m : c.blank) {
            const int row = m.pageRow + m.monthRow;
            const int col = m.pageCol - 1 + m.monthCol - 1;
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(sheet[row + k].substr(static_cast<std::size_t>(col), 21),
                          std::string(21, ' '));
            // One pixel more than the month's 168 x 128 each way, to take in the column where a
            // drawn month has its right edge.
            EXPECT_TRUE(white({m.pageX + m.monthX, m.pageY + m.monthY, 169, 129}));
        }
    }
}

class SheetLayout : public ::testing::TestWithParam<Settings> {};

// The text is held against a stored file and the picture against Model, so the two halves of a
// redraw are checked by separate means.
TEST_P(SheetLayout, TextIsTheReferenceAndPictureFollowsIt) {
    const Settings& s = GetParam();
    TestCalendar cal;
    Apply(cal, s);
    const Model model(s);

    EXPECT_EQ(cal.RCount(), model.RCount);
    EXPECT_EQ(cal.MonthCols(), model.MonthCols);
    EXPECT_EQ(cal.PageCols(), model.PageCols);
    EXPECT_EQ(cal.PageRows(), model.PageRows);
    EXPECT_EQ(cal.SheetCols(), model.SheetCols);
    EXPECT_EQ(cal.SheetRows(), model.SheetRows);
    // The model's picture assumes a run of spaces measures exactly its cells.
    ASSERT_EQ(cal.MonthWidth(), model.MonthCols * cal.CharWidth());
    ASSERT_EQ(cal.MonthHeight(), model.MonthRows * cal.CharHeight());

    // The whole sheet text, kept as a reference file (UTF-8) under tests/data/sheets.
    EXPECT_EQ(FirstDifference(cal.SheetLines(), GoldenSheet(s.name)), "");
    const QImage picture = PictureOf(cal);
    // The sheet's width leaves out the offset. In NegativeOffsets, left is -30 and the picture is
    // 30 pixels narrower than the sheet.
    EXPECT_EQ(picture.width(), s.left + cal.SheetWidth());
    EXPECT_EQ(picture.height(), s.top + cal.SheetHeight());
    EXPECT_EQ(cal.Width(), picture.width());
    EXPECT_EQ(cal.Height(), picture.height());
    EXPECT_EQ(FirstDifference(picture, model.Picture(nullptr)), "");
}

// Takes the settings by value, as the helpers below do, so kWorked itself stays as it is.
Settings Named(Settings s, const char* name) {
    s.name = name;
    return s;
}

Settings WithFont(Settings s, const char* family, int pixels) {
    s.family = family;
    s.pixels = pixels;
    return s;
}

Settings WithCount(Settings s, int count, const char* name) {
    s.count = count;
    s.name = name;
    return s;
}

// name, StartYear, StartMonth, StartPoint, RowB, ColB, RowC, ColC, Count, DayW, DayH, GapW,
// GapH, CalendarLeft, CalendarTop, Lines, SundayRed, HolidayRed
INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetLayout,
    ::testing::Values(
        Named(kWorked, "WorkedExample"), WithCount(kWorked, 8, "WorkedExampleCount8"),
        Settings{"NoGaps", 2024, 1, 1, 2, 3, 2, 2, 20, 3, 1, 0, 0, 0, 0, true, true, true},
        Settings{"WideGaps", 2025, 4, 1, 1, 2, 2, 1, 4, 4, 2, 10, 10, 5, 7, true},
        Settings{"LargestCells", 2026, 1, 1, 1, 1, 1, 2, 2, 10, 10, 1, 1, 0, 0, true},
        Settings{"TallCells", 2024, 2, 1, 2, 1, 1, 1, 2, 7, 5, 3, 2, 0, 0, false, true, true},
        WithFont({"ProportionalFont", 2025, 8, 1, 1, 3, 1, 1, 3, 5, 3, 1, 1, 2, 3, true, true,
                  true},
                 "IPAPGothic", 16),
        WithFont({"SmallCells", 2025, 9, 1, 2, 2, 1, 1, 4, 6, 1, 2, 1, 0, 0, true}, "IPAGothic",
                 12),
        Settings{"StartPointBeyondThePage", 2025, 1, 12, 2, 2, 1, 3, 6, 3, 1, 2, 1, 0, 0},
        Settings{"PagesBelowTheSheet", 2025, 1, 3, 2, 2, 1, 1, 10, 3, 1, 2, 1, 0, 0, true},
        Settings{"StartMonth12", 2025, 12, 1, 1, 3, 2, 1, 5, 3, 1, 2, 1, 0, 0},
        Settings{"CountBeyondThePlaces", 2024, 1, 1, 2, 2, 1, 2, 144, 4, 1, 1, 1, 0, 0, true},
        Settings{"LastPageNotFull", 2024, 3, 2, 2, 2, 2, 2, 9, 3, 2, 2, 0, 0, 0, true},
        Settings{"FiveDigitYear", 9999, 11, 1, 1, 2, 1, 2, 4, 3, 1, 2, 1, 0, 0},
        Settings{"SmallestLayout", 2025, 7, 1, 1, 1, 1, 1, 1, 3, 1, 0, 0, 0, 0, true},
        Settings{"NegativeOffsets", 2024, 6, 1, 1, 2, 1, 1, 2, 3, 1, 2, 1, -30, -20, true}),
    [](const ::testing::TestParamInfo<Settings>& info) { return std::string(info.param.name); });

// Rounding matters for odd remainders: "-5" in 21 columns gives 19 / 2 = 9, less 1 is 8. The
// lowest int is 11 characters long and gives 10 / 2 - 1 = 4, the same column as the 10-character
// highest one.
TEST(SheetTitles, YearStandsOneColumnLeftOfCentre) {
    struct Case {
        int year;
        std::string title;
        std::size_t column; // 0-based, in a 21-column page
    };
    const Case cases[] = {
        {2025, "2025", 7},
        {-5, "-5", 8},
        {0, "0", 9},
        {100000, "100000", 6},
        {INT_MAX, "2147483647", 4},
        {INT_MIN, "-2147483648", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestCalendar cal;
        Apply(cal, {"Title", c.year, 1, 1, 1, 1, 1, 1, 1, 3, 1, 0, 0, 0, 0});
        ASSERT_EQ(cal.SheetLines().Count(), 9);
        std::string line(21, ' ');
        line.replace(c.column, c.title.size(), c.title);
        EXPECT_EQ(cal.SheetLines()[0], line);
    }
}

TEST(SheetOverPicture, PagesAreDrawnOverTheExistingPicture) {
    TestCalendar cal;
    // Narrower than the sheet (page 2 is cut) and taller (page 3, below the sheet, shows).
    const QImage base = Filled(700, 560, 0x00C000);
    SetPicture(cal, base);
    // A size that fits neither the picture nor the sheet, so the checks on Width and Height show
    // that drawing over a picture leaves the control's size alone.
    cal.resize(300, 200);
    const Settings eight = WithCount(kWorked, 8, "Eight");
    Apply(cal, eight, false);

    const QImage first = PictureOf(cal);
    EXPECT_EQ(first.size(), QSize(700, 560));
    EXPECT_EQ(cal.Width(), 300);
    EXPECT_EQ(cal.Height(), 200);
    EXPECT_EQ(FirstDifference(first, Model(eight).Picture(&base)), "");
    // The gaps around and between pages keep the picture; page 3 starts at (26, 362).
    EXPECT_EQ(first.pixel(25, 100) & 0xFFFFFF, 0x00C000u);
    // Page 1 covers x 26 to 409 and page 2 starts at 426, so 415 lies in the gap between them.
    EXPECT_EQ(first.pixel(415, 100) & 0xFFFFFF, 0x00C000u);
    EXPECT_EQ(first.pixel(26, 361) & 0xFFFFFF, 0x00C000u);
    EXPECT_EQ(first.pixel(26, 362) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(first.pixel(699, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(FirstDifference(cal.SheetLines(), GoldenSheet("WorkedExampleCount8")), "");

    // A smaller layout keeps the earlier drawing wherever its pages do not reach.
    Settings two = Named(kWorked, "Two");
    two.count = 2;
    two.startPoint = 1;
    two.colC = 1;
    two.left = 40;
    two.top = 0;
    Apply(cal, two, false);
    const QImage second = PictureOf(cal);
    // The earlier drawing, not the plain base, is what this layout is drawn over.
    EXPECT_EQ(FirstDifference(second, Model(two).Picture(&first)), "");
    // The single page starts at 40 + 16 = 56 and is 384 wide, so it ends just before x = 440; the
    // 260 columns from there must be untouched.
    EXPECT_EQ(FirstDifference(second.copy(440, 0, 260, 560), first.copy(440, 0, 260, 560)), "");

    // CalendarOnly repaints everything and sizes the picture to the sheet.
    Apply(cal, two, true);
    EXPECT_EQ(FirstDifference(PictureOf(cal), Model(two).Picture(nullptr)), "");
}

// A sheet large enough to be drawn on several cores at once is, pixel for pixel, the sheet
// drawn part after part.
TEST(SheetParallel, LargeSheetIsThePictureDrawnInOrder) {
    // Twelve pages of twelve months fill all 144 places. The text is 378 x 118 characters; with a
    // cell of 16 x 32 that is 6048 x 3776, about 22.8 million pixels.
    const Settings large = {"Large", 2027, 1, 1,  4,  3,    3,    4,    144,         4,
                            1,       2,    1, 10, 10, true, true, true, "IPAGothic", 32};
    TestCalendar cal;
    Apply(cal, large);
    const QImage picture = PictureOf(cal);
    // Keeps the test meaningful: if a changed layout or font made the sheet smaller, this would
    // fail instead of comparing a small sheet. The product is taken in 64 bits.
    ASSERT_GE(std::int64_t{cal.SheetWidth()} * cal.SheetHeight(), std::int64_t{16} << 20);

    TBitmap inOrder;
    inOrder.SetSize(picture.width(), picture.height());
    inOrder.Canvas().Font().Assign(FontOf(large));
    // Built on the calendar's own plan, metrics, dates and days, so a difference can only come
    // from the drawing.
    TSheetPainter painter(cal.Plan(), cal.Metrics(), cal.Dates(), cal.Days());
    TStringList sheet, page, month;
    // Runs with the painter before Paint is called; the three texts are needed as arguments and
    // are not checked here.
    BuildSheetText(cal.Plan(), cal.Dates(), sheet, page, month, &painter);
    painter.Paint(inOrder.Canvas());
    EXPECT_EQ(FirstDifference(picture, inOrder.Image()), "");
}

TEST(SheetSwitch, DisabledRedrawChangesNothing) {
    TestCalendar cal;
    Apply(cal, kWorked);
    const std::vector<std::string> text = cal.SheetLines().Lines();
    const QImage picture = PictureOf(cal);

    // Every value set from here on differs from kWorked, and Redraw is even called outright, yet
    // the results must remain those of the last enabled redraw: DayW 6 would make a month 42
    // columns wide, not 21.
    cal.SetCalendarEnabled(false);
    cal.SetStartYear(2030);
    cal.SetDayW(6);
    cal.SetCount(1);
    cal.SetCalendarOnly(false);
    cal.Redraw();
    EXPECT_EQ(cal.SheetLines().Lines(), text);
    EXPECT_EQ(FirstDifference(PictureOf(cal), picture), "");
    EXPECT_EQ(cal.RCount(), 6);
    EXPECT_EQ(cal.MonthCols(), 21);
    EXPECT_EQ(cal.MonthWidth(), 168);
}

TEST(SheetSwitch, WithoutPicturesTheTextIsTheSameAndThePictureStays) {
    Settings two = Named(kWorked, "TwoPages");
    two.colC = 2;
    // Cut down to the 8 places, against 6 months in kWorked, so text or an RCount left over from
    // the first layout would be noticed.
    two.count = 20;
    TestCalendar drawn;
    Apply(drawn, two);
    TestCalendar textOnly;
    Apply(textOnly, kWorked);
    const QImage picture = PictureOf(textOnly);
    // Switched off after the first layout is drawn, so that there is a picture that has to survive
    // the second.
    textOnly.SetDrawsPictures(false);
    Apply(textOnly, two);
    EXPECT_EQ(textOnly.SheetLines().Lines(), drawn.SheetLines().Lines());
    EXPECT_EQ(ReadMetrics(textOnly), ReadMetrics(drawn));
    EXPECT_EQ(textOnly.RCount(), drawn.RCount());
    EXPECT_EQ(FirstDifference(PictureOf(textOnly), picture), "");
}

TEST(SheetTooLarge, RefusedBeforeAnythingIsDrawn) {
    Settings largest = {"Largest", 2025, 1, 1, 12, 12, 12, 12, 144, 10, 10, 10, 10, 10, 10};
    Settings farRight = Named(kWorked, "FarRight");
    // 762601 x 352 is 268,435,552, only 96 above 2^28; one pixel less in width would come out
    // below it.
    farRight.left = 761785; // (761785 + 816) x 352 is just above 2^28 pixels
    farRight.top = 0;
    Settings farDown = Named(kWorked, "FarDown");
    // Adding the sheet's 352 gives 2147483999, which no longer fits an int, so the message shows
    // the right height only if the sum is made in a wider type.
    farDown.top = INT_MAX;
    struct Case {
        Settings settings;
        std::string width, height;
    };
    const Case cases[] = {
        {largest, "94170", "170090"},
        {farRight, "762601", "352"},
        {farDown, "826", "2147483999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.name);
        TestCalendar cal;
        // A good layout is drawn first, so that there is a text, a picture and a size for the
        // refused one to leave alone.
        Apply(cal, kWorked);
        const std::vector<std::string> text = cal.SheetLines().Lines();
        const QImage picture = PictureOf(cal);
        const std::int32_t rCount = cal.RCount();
        const TMetrics metrics = ReadMetrics(cal);
        try {
            Apply(cal, c.settings);
            ADD_FAILURE() << "no EOutOfResources";
        } catch (const EOutOfResources& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.width), std::string::npos) << message;
            EXPECT_NE(message.find(c.height), std::string::npos) << message;
        }
        // The exception must leave the results of the earlier redraw whole: text, picture, month
        // count, metrics and control size, though the settings have been assigned.
        EXPECT_EQ(cal.SheetLines().Lines(), text);
        EXPECT_EQ(FirstDifference(PictureOf(cal), picture), "");
        EXPECT_EQ(cal.RCount(), rCount);
        EXPECT_EQ(ReadMetrics(cal), metrics);
        EXPECT_EQ(cal.Width(), 826);
        EXPECT_EQ(cal.Height(), 362);
    }
}

} // namespace
