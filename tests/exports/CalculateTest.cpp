// Calculate as the window runs it: edits read one by one through the number conversion, values
// the component refuses kept out silently, StartPoint bound by the grid in force.
#include "Calculate.h"
#include "WindowFonts.h"

#include "CalendarProperties.h"
#include "Exceptions.h"
#include "IntConv.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// The window's edits and check boxes: initial texts and states but for the ones changed.
struct TWindowControls {
    // Holds only the controls a test changes; a setting that isn't here is read at its initial
    // value.
    std::map<TCalendarProperty, QString> Texts;
    // Every property asked for, in the order of asking, also one whose text then fails to convert.
    std::vector<TCalendarProperty> Read;

    // The function returned keeps a pointer to these controls, so they must outlive it, and texts
    // changed later are seen by it. A switch is on for the text "1" alone. Any other setting goes
    // through StrToInt, whose EConvertError passes out of the reader into Calculate.
    TSettingReader Reader() {
        return [this](const TWindowSetting& setting) {
            Read.push_back(setting.Property);
            if (const auto it = Texts.find(setting.Property); it != Texts.end())
                return setting.IsSwitch() ? static_cast<std::int32_t>(it->second == "1")
                                          : StrToInt(it->second);
            return setting.InitialValue();
        };
    }
};

} // namespace

TEST(Calculate, AssignsInTableOrderAndDrawsOnce) {
    TCalendarX calendar;
    PrepareCalendar(calendar, TextBoxFont());
    // The size before anything is calculated; the larger sizes at the end show that drawing made
    // the picture grow.
    EXPECT_EQ(calendar.Picture().Width(), 105);
    EXPECT_EQ(calendar.Picture().Height(), 105);
    TWindowControls controls;
    const TCalculation result = Calculate(calendar, controls.Reader(), TextBoxFont());

    std::vector<TCalendarProperty> order;
    order.reserve(WindowSettings.size());
    for (const TWindowSetting& setting : WindowSettings)
        order.push_back(setting.Property);
    EXPECT_EQ(controls.Read, order);
    // The order is written out here as well as taken from the table, since comparing with the
    // table alone would let a reordering pass. It decides which edits are assigned before one that
    // fails, and which grid StartPoint is checked against.
    const std::vector<TCalendarProperty> windowOrder = {
        cpStartYear, cpStartMonth, cpStartPoint, cpCount,       cpColB, cpRowB,
        cpColC,      cpRowC,       cpDayH,       cpDayW,        cpGapH, cpGapW,
        cpLines,     cpSundayRed,  cpHolidayRed, cpCalendarOnly};
    EXPECT_EQ(order, windowOrder);

    // Drawing is off again once Calculate has returned, so a property set afterwards doesn't draw
    // by itself.
    EXPECT_FALSE(calendar.CalendarEnabled());
    EXPECT_EQ(calendar.CalendarLeft(), 10);
    EXPECT_EQ(calendar.CalendarTop(), 10);
    EXPECT_EQ(calendar.StartYear(), 2025);
    EXPECT_EQ(calendar.DayW(), 3);
    EXPECT_TRUE(calendar.SundayRed());
    EXPECT_TRUE(calendar.HolidayRed());
    EXPECT_FALSE(calendar.Lines());
    EXPECT_EQ(calendar.Canvas().Font().Name(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(calendar.RCount(), 12);
    EXPECT_EQ(result.Count, 12);
    EXPECT_EQ(result.SheetLines.Lines(), calendar.SheetLines().Lines());
    // The text box's font measures 8 x 16: 10 + 75 x 8 by 10 + 40 x 16.
    EXPECT_EQ(calendar.Picture().Width(), 610);
    EXPECT_EQ(calendar.Picture().Height(), 650);
    EXPECT_EQ(calendar.Width(), 610);
    EXPECT_EQ(calendar.Height(), 650);
}

TEST(Calculate, RefusedValuesAreKeptOutAndStartPointUsesTheGridInForce) {
    TCalendarX calendar;
    PrepareCalendar(calendar, TextBoxFont());
    TWindowControls controls;
    Calculate(calendar, controls.Reader(), TextBoxFont());

    // 4 x 3 in force: StartPoint 14 is refused although ColB 4 comes in the same Calculate, and
    // a Count of 200 snaps back to the one held.
    controls.Texts = {{cpColB, "4"}, {cpStartPoint, "14"}, {cpCount, "200"}};
    TCalculation result = Calculate(calendar, controls.Reader(), TextBoxFont());
    EXPECT_EQ(calendar.ColB(), 4);
    EXPECT_EQ(calendar.StartPoint(), 1);
    EXPECT_EQ(result.Count, 12);

    // The same texts once more. StartPoint is read before ColB, so the first run checked 14
    // against 4 x 3 = 12 and refused it, then took ColB 4. Now 4 x 4 = 16 is in force and 14 fits.
    result = Calculate(calendar, controls.Reader(), TextBoxFont());
    EXPECT_EQ(calendar.StartPoint(), 14);
    EXPECT_EQ(result.Count, 12);
}

TEST(Calculate, TextThatIsNoIntegerEndsItWithTheEditsBeforeAssigned) {
    TCalendarX calendar;
    PrepareCalendar(calendar, TextBoxFont());
    TWindowControls controls;
    const TCalculation first = Calculate(calendar, controls.Reader(), TextBoxFont());

    // RowC comes before DayH in the table, DayW and Lines after it. The bad DayH therefore leaves
    // StartYear and RowC assigned and the other two as they were.
    controls.Texts = {
        {cpStartYear, "2030"}, {cpRowC, "2"}, {cpDayH, "abc"}, {cpDayW, "5"}, {cpLines, "1"}};
    try {
        Calculate(calendar, controls.Reader(), TextBoxFont());
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' は整数ではありません");
    }
    EXPECT_EQ(calendar.StartYear(), 2030);
    EXPECT_EQ(calendar.RowC(), 2);
    EXPECT_EQ(calendar.DayW(), 3);
    EXPECT_FALSE(calendar.Lines());
    EXPECT_FALSE(calendar.CalendarEnabled());
    // The new year is held by the calendar, yet the sheet still shows the one drawn before.
    EXPECT_EQ(calendar.SheetLines().Lines(), first.SheetLines.Lines()); // nothing redrawn
}

TEST(Calculate, ARefusedRedrawLeavesDrawingOffAndChangesNothing) {
    TCalendarX calendar;
    PrepareCalendar(calendar, TextBoxFont());
    TWindowControls controls;
    const TCalculation first = Calculate(calendar, controls.Reader(), TextBoxFont());
    // Picture and measures are kept from the good run, to be compared after the failed one.
    const QImage picture = calendar.Picture().Bitmap().Image();
    const std::int32_t sheetWidth = calendar.SheetWidth();
    const std::int32_t sheetHeight = calendar.SheetHeight();
    const std::int32_t pageRows = calendar.PageRows();

    // The largest layout: its sheet picture is far above what a bitmap may have.
    controls.Texts = {{cpCount, "144"}, {cpColB, "12"}, {cpRowB, "12"},
                      {cpColC, "12"},   {cpRowC, "12"}, {cpDayH, "10"},
                      {cpDayW, "10"},   {cpGapH, "10"}, {cpGapW, "10"}};
    // The values are all within the setters' limits; it is the drawing that fails, and the error
    // must reach the caller.
    EXPECT_THROW(Calculate(calendar, controls.Reader(), TextBoxFont()), EOutOfResources);

    EXPECT_FALSE(calendar.CalendarEnabled());
    // The count of months drawn stays at 12 although 144 were asked for: sheet, measures and
    // picture go on belonging together.
    EXPECT_EQ(calendar.RCount(), 12);
    EXPECT_EQ(calendar.SheetWidth(), sheetWidth);
    EXPECT_EQ(calendar.SheetHeight(), sheetHeight);
    EXPECT_EQ(calendar.PageRows(), pageRows);
    EXPECT_EQ(calendar.SheetLines().Lines(), first.SheetLines.Lines());
    EXPECT_EQ(calendar.Picture().Bitmap().Image(), picture);
}

// A picture fitted to the sheet replaces the calendar's picture, and with it its canvas: the
// calendar is still drawn in the text box's font, on a sheet measured for it, whatever the fit.
TEST(Calculate, AFittedPictureIsDrawnOverInTheTextBoxFont) {
    // Large and bold, so that a canvas falling back to another font would show in the name, the
    // style and the character size.
    TFont large = StoredFont(QStringLiteral("IPAMincho"), 24);
    large.SetStyle(fsBold);
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    for (const TUnderlayFit fit : {TUnderlayFit::Cover, TUnderlayFit::Contain}) {
        SCOPED_TRACE(UnderlayFitName(fit).toStdString());
        // The reference is the same calendar on a white sheet, drawn in the same font without a
        // picture behind it.
        TCalendarX plain;
        PrepareCalendar(plain, large);
        TWindowControls controls;
        controls.Texts = {{cpCalendarOnly, "1"}};
        Calculate(plain, controls.Reader(), large);

        TCalendarX fitted;
        PrepareCalendar(fitted, large);
        controls.Texts = {{cpCalendarOnly, "0"}};
        const TCalculation result = Calculate(fitted, controls.Reader(), large, {photo, fit});
        EXPECT_EQ(fitted.Canvas().Font().Name(), large.Name());
        EXPECT_TRUE(fitted.Canvas().Font().Bold());
        EXPECT_EQ(fitted.CharWidth(), plain.CharWidth());
        EXPECT_EQ(fitted.CharHeight(), plain.CharHeight());
        // The picture covers the sheet and the margin of 10 to its left and above it, where the
        // calendar's corner stands.
        EXPECT_EQ(result.Underlay.size(), QSize(10 + plain.SheetWidth(), 10 + plain.SheetHeight()));
        // The ink as on the white sheet, pixel for pixel.
        const QImage expected = plain.Picture().Bitmap().Image();
        const QImage drawn = fitted.Picture().Bitmap().Image();
        // The loop reads both images at the same coordinates, so unequal sizes have to end the
        // test first.
        ASSERT_EQ(drawn.size(), expected.size());
        int inked = 0;
        int differing = 0;
        // Only pixels that aren't white on the reference are compared, since elsewhere the photo
        // shows through. The mask drops the alpha byte, which may differ between images of the
        // same color.
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if ((expected.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    ++inked;
                    differing +=
                        (drawn.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
                }
        // Without a fair amount of ink the comparison would pass on an empty sheet.
        EXPECT_GT(inked, 1000);
        EXPECT_EQ(differing, 0);
    }
}

// Calculate after Calculate with the same picture and sheet scales the picture once.
TEST(Calculate, AFitterKeepsTheFittedPictureFromOneCalculateToTheNext) {
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    TCalendarX calendar;
    PrepareCalendar(calendar, TextBoxFont());
    TWindowControls controls;
    controls.Texts = {{cpCalendarOnly, "0"}};
    TUnderlayFitter fitter;
    // The fitter is handed over by pointer and keeps its result between calls, so it must live as
    // long as the fitting is used.
    const TUnderlayFitting fitting{photo, TUnderlayFit::Cover, &fitter};
    const TCalculation first = Calculate(calendar, controls.Reader(), TextBoxFont(), fitting);
    const TCalculation second = Calculate(calendar, controls.Reader(), TextBoxFont(), fitting);
    // Copies of a QImage share their cache key while a newly scaled image gets another, so equal
    // keys mean the picture was not scaled again.
    EXPECT_EQ(second.Underlay.cacheKey(), first.Underlay.cacheKey());
    // Wider days make a wider sheet, for which the kept picture no longer fits and a new one is
    // needed.
    controls.Texts[cpDayW] = "4";
    const TCalculation third = Calculate(calendar, controls.Reader(), TextBoxFont(), fitting);
    EXPECT_NE(third.Underlay.size(), first.Underlay.size());
}
