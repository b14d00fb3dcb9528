// The sheet drawn band by band for the PNG: every band, however it cuts the months, titles, grid
// lines and the picture under them, comes out as the calendar's own picture of the sheet.
#include "SheetPicture.h"

#include "Bitmap.h"
#include "ImageCompare.h"
#include "LibpngDecode.h"
#include "TestCalendar.h"
#include "TestFonts.h"

#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A picture with an edge across it: colour above the middle, white below.
QImage Underlay(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < height / 2; ++y)
        painter.fillRect(0, y, width, 1, QColor(y % 256, 120, 200 - y % 100));
    return image;
}

struct TSheetCase {
    std::string Name;
    bool Lines = true;
    std::int32_t GapW = 1;
    std::int32_t GapH = 1;
    std::int32_t ColC = 1;
    bool OverPicture = false;
    std::int32_t Count = 4;
    std::int32_t RowC = 1;
};

void PrintTo(const TSheetCase& c, std::ostream* os) { *os << c.Name; }

void SetUp(TCalendarX& calendar, const TSheetCase& c) {
    calendar.SetCalendarEnabled(false);
    calendar.SetCount(c.Count);
    calendar.SetRowB(2);
    calendar.SetColB(1);
    calendar.SetColC(c.ColC);
    calendar.SetRowC(c.RowC);
    calendar.SetGapW(c.GapW);
    calendar.SetGapH(c.GapH);
    calendar.SetLines(c.Lines);
    calendar.SetHolidayRed(true);
    calendar.SetSundayRed(true);
    calendar.SetStartYear(2027);
    calendar.SetStartMonth(4);
    if (c.OverPicture) {
        TBitmap picture;
        picture.Assign(Underlay(400, 700));
        calendar.Picture().Assign(picture);
        calendar.SetCalendarOnly(false);
    }
}

// The calendar's own picture, and the sheet of a calendar set up alike that draws no picture.
struct TDrawn {
    TestCalendar Drawing;
    TestCalendar Layout;
    QImage Expected;

    explicit TDrawn(const TSheetCase& c) {
        SetUp(Drawing, c);
        Drawing.SetCalendarEnabled(true);
        Expected = Drawing.Picture().AsBitmap()->Image().convertToFormat(QImage::Format_RGB32);
        SetUp(Layout, c);
        Layout.SetDrawsPictures(false);
        Layout.SetCalendarEnabled(true);
    }
    QImage Under() const {
        const TBitmap* bitmap = Layout.Picture().AsBitmap();
        return Layout.CalendarOnly() || !bitmap ? QImage() : bitmap->Image();
    }
};

// The bands of `cuts` (their first rows, after 0) put back together.
QImage Joined(const TSheetPicture& picture, std::vector<int> cuts) {
    QImage whole(picture.Width(), picture.Height(), QImage::Format_RGB32);
    cuts.insert(cuts.begin(), 0);
    cuts.push_back(picture.Height());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const QImage band = picture.Rows(cuts[i], cuts[i + 1] - cuts[i]);
        QPainter(&whole).drawImage(0, cuts[i], band);
    }
    return whole;
}

// The first row from `from` on where most of the columns of `left` .. `right` are dark: a grid
// line's.
int GridRow(const QImage& image, int from, int left, int right) {
    for (int y = from; y < image.height(); ++y) {
        int dark = 0;
        for (int x = left; x < right; ++x)
            dark += IsDark(Rgb(image, x, y)) ? 1 : 0;
        if (dark * 2 > right - left) return y;
    }
    return -1;
}

class SheetBands : public testing::TestWithParam<TSheetCase> {};

INSTANTIATE_TEST_SUITE_P(Sheets, SheetBands,
                         testing::Values(TSheetCase{"Gaps"}, TSheetCase{"NoGaps", true, 0, 0, 2},
                                         TSheetCase{"OverAPicture", true, 1, 1, 1, true},
                                         TSheetCase{"WideGaps", true, 6, 5, 2}),
                         [](const testing::TestParamInfo<TSheetCase>& info) {
                             return info.param.Name;
                         });

TEST_P(SheetBands, EveryCutGivesTheCalendarsPicture) {
    TDrawn drawn(GetParam());
    const TSheetLayout layout = drawn.Layout.Layout();
    const TSheetPicture picture(layout, drawn.Layout.Canvas().Font(), drawn.Under());
    ASSERT_EQ(QSize(picture.Width(), picture.Height()), drawn.Expected.size());

    const TSheetMetrics& m = layout.Metrics;
    const TRect page = layout.Plan.PageRect(m, 1);
    const TRect month = layout.Plan.MonthRect(m, 1);
    const int monthTop = page.Top + month.Top;
    const int grid = GridRow(drawn.Expected, monthTop + 2 * m.CharHeight,
                             page.Left + month.Left + 4, page.Left + month.Right - 4);
    const struct {
        const char* What;
        int Row;
    } cuts[] = {
        {"through a page title", page.Top + m.CharHeight / 2},
        {"through a month's day line", monthTop + 3 * m.CharHeight - 5},
        {"at a grid line", grid},
        {"just below a grid line", grid + 1},
        {"at the edge of the picture under the sheet", drawn.Expected.height() / 2},
        {"at a month's last row", monthTop + m.MonthHeight},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.What);
        ASSERT_GT(cut.Row, 0);
        ASSERT_LT(cut.Row, picture.Height());
        EXPECT_EQ(FirstDifference(Joined(picture, {cut.Row}), drawn.Expected), "");
    }
    std::vector<int> rows;
    for (int y = 1; y < picture.Height(); ++y)
        rows.push_back(y);
    SCOPED_TRACE("bands of one row");
    EXPECT_EQ(FirstDifference(Joined(picture, rows), drawn.Expected), "");
}

// Wide gaps give runs of white rows, and rows equal to the ones above, that the encoder writes
// from compressed forms made once: libpng reads them back as the calendar drew them.
TEST(SheetPng, ManyWhiteRowsReadBackAsTheCalendarsPicture) {
    // Large enough for the encoder's workers to share it.
    const TSheetCase c{"WideGaps", true, 10, 10, 4, false, 24, 3};
    TDrawn drawn(c);
    QByteArray png;
    WriteSheetPng(drawn.Layout.Layout(), drawn.Layout.Canvas().Font(), drawn.Under(),
                  [&png](std::string_view bytes) {
                      png.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
                  });
    const QImage decoded = DecodeWithLibpng(png);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(FirstDifference(decoded.convertToFormat(QImage::Format_RGB32), drawn.Expected), "");
    // Rows equal to the ones above are most of the picture.
    const QImage& expected = drawn.Expected;
    int repeated = 0;
    for (int y = 1; y < expected.height(); ++y)
        repeated += std::memcmp(expected.constScanLine(y), expected.constScanLine(y - 1),
                                static_cast<std::size_t>(expected.bytesPerLine())) == 0
                        ? 1
                        : 0;
    EXPECT_GT(repeated * 2, expected.height());
    EXPECT_GT(std::int64_t{expected.width()} * expected.height(), 3 << 20); // on several workers
}

} // namespace
