/*
 * Checks the size computation that turns the layout settings (day cell, gaps, months per page,
 * pages per sheet) and the canvas font into character counts and pixel sizes for month, page and
 * sheet. Most tests apply a layout, call CalcMetrics and compare a whole record from ReadMetrics;
 * two go through a redraw instead. Setters alone leave the metrics as they were, so each
 * expectation depends on a computation having run after the last setting. The expected numbers are
 * written out by hand rather than derived from the calendar.
 */
#include "Bitmap.h"
#include "Exceptions.h"
#include "FakeGraphic.h"
#include "Graphic.h"
#include "ImageCompare.h"
#include "MonthRedraw.h"
#include "TestCalendar.h"
#include "TestMetrics.h"

#include <gtest/gtest.h>

#include <QFont>
#include <memory>
#include <string>

namespace {

// Filled by position throughout, and all fields have the same type, so a swapped pair compiles
// silently. Width comes before height, and columns before rows: {3, 1, 2, 1, 3, 4, 1, 1} means 3
// months across and 4 down.
struct Layout {
    std::int32_t DayW, DayH, GapW, GapH, ColB, RowB, ColC, RowC;
};

constexpr Layout kMainWindow = {3, 1, 2, 1, 3, 4, 1, 1};

// Only stores the settings; the metrics keep their old values until CalcMetrics or a redraw runs.
void Apply(TCalendarX& c, const Layout& l) {
    c.SetDayW(l.DayW);
    c.SetDayH(l.DayH);
    c.SetGapW(l.GapW);
    c.SetGapH(l.GapH);
    c.SetColB(l.ColB);
    c.SetRowB(l.RowB);
    c.SetColC(l.ColC);
    c.SetRowC(l.RowC);
}

using Metrics = TMetrics;

} // namespace

TEST(LayoutMetrics, MainWindowLayoutWithAnEightBySixteenCell) {
    TestCalendar c;
    Apply(c, kMainWindow);
    c.CalcMetrics();
    // The record runs from cell to month, page and sheet, the last three each as columns, rows,
    // width, height. Here a month is 21 x 8 characters, so 21 * 8 = 168 by 8 * 16 = 128 pixels.
    EXPECT_EQ(ReadMetrics(c),
              (Metrics{8, 16, 21, 8, 168, 128, 71, 38, 568, 608, 75, 40, 600, 640}));
}

// A month is 7 * DayW columns by 2 + 6 * DayH rows. Gaps stand between blocks and at both edges,
// and a page has one more row. For "wide gaps, tall grid": month 35 x 14, page 2 * 35 + 3 * 3 = 79
// by 5 * 14 + 0 + 1 = 71, sheet 3 * 79 + 4 * 3 = 249 by 2 * 71 = 142.
TEST(LayoutMetrics, CharacterMetricsFollowTheLayoutAndThePictureIsTheirGrid) {
    const struct {
        const char* name;
        Layout layout;
        std::int32_t monthCols, monthRows, pageCols, pageRows, sheetCols, sheetRows;
    } cases[] = {
        {"main window", kMainWindow, 21, 8, 71, 38, 75, 40},
        {"no gaps", {4, 2, 0, 0, 3, 2, 2, 3}, 28, 14, 84, 29, 168, 87},
        {"smallest", {3, 1, 0, 0, 1, 1, 1, 1}, 21, 8, 21, 9, 21, 9},
        {"largest", {10, 10, 10, 10, 12, 12, 12, 12}, 70, 62, 970, 875, 11770, 10630},
        {"wide gaps, tall grid", {5, 2, 3, 0, 2, 5, 3, 2}, 35, 14, 79, 71, 249, 142},
        {"tall gaps, wide grid", {7, 3, 1, 4, 4, 2, 2, 3}, 49, 20, 201, 53, 405, 175},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TestCalendar c;
        Apply(c, k.layout);
        c.CalcMetrics();
        const Metrics m = ReadMetrics(c);
        EXPECT_EQ(m.MonthCols, k.monthCols);
        EXPECT_EQ(m.MonthRows, k.monthRows);
        EXPECT_EQ(m.PageCols, k.pageCols);
        EXPECT_EQ(m.PageRows, k.pageRows);
        EXPECT_EQ(m.SheetCols, k.sheetCols);
        EXPECT_EQ(m.SheetRows, k.sheetRows);
        // A run of n spaces measures 8n x 16, so every picture size is its text size in cells.
        EXPECT_EQ(m.CharWidth, 8);
        EXPECT_EQ(m.CharHeight, 16);
        EXPECT_EQ(m.MonthWidth, 8 * k.monthCols);
        EXPECT_EQ(m.MonthHeight, 16 * k.monthRows);
        EXPECT_EQ(m.PageWidth, 8 * k.pageCols);
        EXPECT_EQ(m.PageHeight, 16 * k.pageRows);
        EXPECT_EQ(m.SheetWidth, 8 * k.sheetCols);
        EXPECT_EQ(m.SheetHeight, 16 * k.sheetRows);
    }
}

TEST(LayoutMetrics, LargestLayoutInPixels) {
    TestCalendar c;
    Apply(c, {10, 10, 10, 10, 12, 12, 12, 12});
    c.CalcMetrics();
    EXPECT_EQ(ReadMetrics(c), (Metrics{8, 16, 70, 62, 560, 992, 970, 875, 7760, 14000, 11770, 10630,
                                       94160, 170080}));
}

TEST(LayoutMetrics, ChangingOnlyTheFontChangesOnlyThePixelMetrics) {
    TestCalendar c;
    Apply(c, kMainWindow);
    c.CalcMetrics();
    const Metrics before = ReadMetrics(c);

    c.Canvas().Font().Assign(Font6x12());
    c.CalcMetrics();
    const Metrics after = ReadMetrics(c);
    // The character counts match the 8 x 16 case; only the factors change, as in 71 * 6 = 426 and
    // 38 * 12 = 456.
    EXPECT_EQ(after, (Metrics{6, 12, 21, 8, 126, 96, 71, 38, 426, 456, 75, 40, 450, 480}));
    EXPECT_EQ(after.MonthCols, before.MonthCols);
    EXPECT_EQ(after.SheetRows, before.SheetRows);
}

namespace {

// Other sizes and a proportional font, in DayW 5, DayH 3, GapW 2, GapH 1, 2 x 3 months, 2 x 1
// pages: 35 x 20 characters a month, 76 x 65 a page, 158 x 67 the sheet, and every pixel figure
// those times the font's cell (a line is one em in the IPA fonts; spaces of IPAPGothic are
// narrow).
struct FontMetricsCase {
    const char* Name;
    const char* Family;
    int Pixels;
    Metrics Expected;
};

// Each case supplies a font; the layout is fixed in the test body, so differing records can come
// only from the font.
class PixelMetrics : public ::testing::TestWithParam<FontMetricsCase> {};

} // namespace

TEST_P(PixelMetrics, MeasuredOnSpacesOfTheCanvasFont) {
    const FontMetricsCase& k = GetParam();
    TestCalendar c(MakeFont(k.Family, k.Pixels));
    Apply(c, {5, 3, 2, 1, 2, 3, 2, 1});
    c.CalcMetrics();
    EXPECT_EQ(ReadMetrics(c), k.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutMetrics, PixelMetrics,
    ::testing::Values(
        FontMetricsCase{"Gothic15",
                        "IPAGothic",
                        15,
                        {8, 15, 35, 20, 280, 300, 76, 65, 608, 975, 158, 67, 1264, 1005}},
        FontMetricsCase{"Gothic27",
                        "IPAGothic",
                        27,
                        {14, 27, 35, 20, 490, 540, 76, 65, 1064, 1755, 158, 67, 2212, 1809}},
        FontMetricsCase{"ProportionalGothic13",
                        "IPAPGothic",
                        13,
                        {4, 13, 35, 20, 140, 260, 76, 65, 304, 845, 158, 67, 632, 871}},
        FontMetricsCase{"ProportionalGothic22",
                        "IPAPGothic",
                        22,
                        {6, 22, 35, 20, 210, 440, 76, 65, 456, 1430, 158, 67, 948, 1474}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The font measured is the font drawn: a redraw draws in the canvas's font as it stands, and
// after a change of that font the next redraw measures and draws in the new one.
TEST(LayoutMetrics, EachRedrawDrawsInTheCanvasFontItMeasures) {
    TestCalendar c(Font6x12());
    const TRedrawnMonth small = RedrawMonth(c, 2025, 1);
    // 28 columns are seven day cells of 4 characters, and 8 rows are the title, the heads and six
    // week rows; the bitmap is one pixel larger each way.
    EXPECT_EQ(small.Picture.size(), QSize(6 * 28 + 1, 12 * 8 + 1));
    EXPECT_EQ(FirstDifference(small.Picture, MonthTextPicture(c, small.Lines, Font6x12())), "");

    c.Canvas().Font().Assign(Font8x16());
    const TRedrawnMonth large = RedrawMonth(c, 2025, 1);
    EXPECT_EQ(large.Picture.size(), QSize(8 * 28 + 1, 16 * 8 + 1));
    EXPECT_EQ(FirstDifference(large.Picture, MonthTextPicture(c, large.Lines, Font8x16())), "");
    // The text must not depend on the font, otherwise the two pictures would differ in more than
    // glyph size.
    ASSERT_EQ(large.Lines, small.Lines);

    // Going back to the first font must reproduce the first picture, so nothing measured for the
    // larger font may linger.
    c.Canvas().Font().Assign(Font6x12());
    EXPECT_EQ(FirstDifference(RedrawMonth(c, 2025, 1).Picture, small.Picture), "");
}

TEST(LayoutMetrics, MetricsDescribeTheLastComputationUntilTheNext) {
    TestCalendar c;
    Apply(c, kMainWindow);
    c.CalcMetrics();
    const Metrics first = ReadMetrics(c);
    Apply(c, {10, 10, 0, 0, 1, 1, 2, 2});
    c.Canvas().Font().Assign(Font6x12());
    // Layout and font have both changed by now, yet the old record must still be read back in
    // full.
    EXPECT_EQ(ReadMetrics(c), first);
    c.CalcMetrics();
    EXPECT_EQ(ReadMetrics(c),
              (Metrics{6, 12, 70, 62, 420, 744, 70, 63, 420, 756, 140, 126, 840, 1512}));
    Apply(c, kMainWindow);
    c.Canvas().Font().Assign(Font8x16());
    c.CalcMetrics();
    // Restoring the layout and font restores the record, which shows that the result depends on
    // the current settings and not on earlier computations.
    EXPECT_EQ(ReadMetrics(c), first);
}

TEST(LayoutMetrics, RedrawMeasuresTheComponentsFont) {
    TCalendarX c;
    c.Canvas().Font().Assign(Font6x12());
    Apply(c, kMainWindow);
    // Enabling is the only trigger here: the redraw it starts must measure with the font assigned
    // beforehand, without a separate CalcMetrics call.
    c.SetCalendarEnabled(true);
    EXPECT_EQ(ReadMetrics(c), (Metrics{6, 12, 21, 8, 126, 96, 71, 38, 426, 456, 75, 40, 450, 480}));
}

TEST(LayoutMetrics, APictureOfAnotherKindStopsBeforeAnythingChanges) {
    TestCalendar c;
    Apply(c, kMainWindow);
    c.CalcMetrics();
    const Metrics before = ReadMetrics(c);

    c.Picture().SetGraphic(std::make_unique<TFakeGraphic>());
    c.SetDayW(10);
    EXPECT_THROW(c.CalcMetrics(), EInvalidGraphicOperation);
    // DayW is already 10, so a partial update would show as 70 month columns instead of 21; the
    // exception has to come before the first metric is written.
    EXPECT_EQ(ReadMetrics(c), before);

    // An empty picture is given a blank bitmap of the control's size first.
    c.Picture().Clear();
    EXPECT_NO_THROW(c.CalcMetrics());
    ASSERT_NE(c.Picture().AsBitmap(), nullptr);
    EXPECT_EQ(c.Picture().Width(), c.Width());
    EXPECT_EQ(c.Picture().Height(), c.Height());
    // The DayW of 10 set before the failed call was kept, and now takes effect: 7 * 10 = 70.
    EXPECT_EQ(c.MonthCols(), 70);
}
