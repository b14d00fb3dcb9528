/*
 * Checks fonts, bitmaps, canvas drawing, the image control and picture loading by their observable
 * results: pixel values, text extents, font attributes and exception messages. Most drawing tests
 * paint through a TBitmap's canvas and read the pixels back through Image(), at known points, by
 * counting a colour, or against a second image. A canvas keeps its font and brush between calls,
 * so the order of setters and drawing calls matters. The picture tests write files into a
 * temporary directory; some also add a reader to TPicture's static list of formats while a local
 * object lives.
 */
#include "Bitmap.h"
#include "Exceptions.h"
#include "FakeGraphic.h"
#include "Font.h"
#include "Image.h"
#include "ImageCompare.h"
#include "Picture.h"
#include "PictureFile.h"
#include "ShiftJis.h"
#include "TestFonts.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <QFontInfo>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mask drops QRgb's alpha byte, so an opaque white 0xFFFFFFFF compares equal to 0xFFFFFF. The
// point must lie inside the bitmap, as QImage gives no defined colour for one outside.
QRgb Pixel(TBitmap& bitmap, int x, int y) { return bitmap.Image().pixel(x, y) & 0xFFFFFF; }

// Takes a positive pixel size; the font holds it as a negative height, so Gothic(20) has Height()
// -20.
TFont Gothic(int pixels) { return MakeFont("ＭＳ ゴシック", pixels); }

// QRect's right() and bottom() are the last column and row inside it, hence the <= in both loops:
// QRect(20, 0, 8, 16) visits x 20 to 27 and y 0 to 15, 128 pixels. The rectangle must lie within
// the bitmap, since Pixel does not check.
int CountPixels(TBitmap& bitmap, const QRect& rect, QRgb rgb) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (Pixel(bitmap, x, y) == rgb) ++n;
    return n;
}

} // namespace

TEST(Font, WindowsJapaneseNamesMapToIpaFonts) {
    struct Case {
        QString name;
        QString family;
    };
    const Case cases[] = {
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("Meiryo"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("Yu Gothic"), QStringLiteral("IPAPGothic")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TFont font;
        font.SetName(c.name);
        EXPECT_EQ(ResolveFontFamily(c.name), c.family);
        // QFontInfo reports the family Qt really matched, not the one asked for, so this also
        // fails where the IPA font is not available although the mapping is right.
        EXPECT_EQ(QFontInfo(font.QtFont()).family(), c.family);
    }
}

TEST(Font, UnknownFamilyFallsBackToAJapaneseFont) {
    TFont font;
    font.SetName(QStringLiteral("No Such Family 42"));
    // Tests for a kanji glyph instead of a family name, so any fallback passes that can draw it.
    EXPECT_TRUE(font.Metrics().inFont(QChar(0x65E5))); // 日
}

namespace {

// A line is the font's design ascent plus descent: one em for the IPA Gothic fonts, as for the
// Windows Gothic fonts whose names map to them.
struct FontCell {
    // Becomes the suffix of the test's name, so it must be unique in its suite and hold only
    // letters, digits or underscores.
    const char* Name;
    // All in pixels; Width is the advance of a single space, half an em in these fonts.
    int Pixels, Width, Height;
};

class FontCells : public ::testing::TestWithParam<FontCell> {};

} // namespace

TEST_P(FontCells, SpaceAndRunOfSpaces) {
    const FontCell c = GetParam();
    TBitmap bitmap;
    bitmap.Canvas().Font().Assign(Gothic(c.Pixels));
    const TSize space = bitmap.Canvas().TextExtent(" ");
    EXPECT_EQ(space.cx, c.Width);
    EXPECT_EQ(space.cy, c.Height);
    // Advances, not bounding boxes: n spaces are n cells wide.
    EXPECT_EQ(bitmap.Canvas().TextExtent(std::string(21, ' ')).cx, 21 * c.Width);
    EXPECT_EQ(bitmap.Canvas().TextExtent(std::string(21, ' ')).cy, c.Height);
}

// At 15 pixels half an em is 7.5 and the cell is 8, so 21 spaces must measure 168. The advance is
// rounded for each character; rounding only the sum, 157.5, would come out about ten pixels short.
INSTANTIATE_TEST_SUITE_P(Gothic, FontCells,
                         ::testing::Values(FontCell{"TextBox16", 16, 8, 16},
                                           FontCell{"Window12", 12, 6, 12},
                                           FontCell{"Odd15", 15, 8, 15},
                                           FontCell{"Large40", 40, 20, 40}),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {

// Where the ink of text drawn at (4, top) lies: its first and last dark row, and whether any
// pixel outside the white ones is found above `top` or at or below `top + lineHeight`.
struct Ink {
    // Both rows stay -1 when there is no ink, so FirstRow must be checked before the rows are
    // compared.
    int FirstRow = -1;
    int LastRow = -1;
};

// Scans from the top down: the first dark pixel fixes FirstRow, and later ones keep moving LastRow
// down. Any colour but pure white counts, so the grey edge of a smoothed glyph is ink too.
Ink InkRows(TBitmap& bitmap) {
    Ink ink;
    const QImage& image = bitmap.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != clWhite) {
                if (ink.FirstRow < 0) ink.FirstRow = y;
                ink.LastRow = y;
            }
    return ink;
}

struct GlyphLine {
    const char* Name;
    int Pixels;
    TFontStyles Style;
};

class GlyphsInTheirLine : public ::testing::TestWithParam<GlyphLine> {};

} // namespace

// Every character the calendar draws stays inside its line, and digits stand on the baseline
// of the design ascent (IPAGothic: 1802 of 2048 units, 14 px of 16, 11 px of 12).
TEST_P(GlyphsInTheirLine, NoCalendarCharacterIsCut) {
    const GlyphLine g = GetParam();
    TFont font = Gothic(g.Pixels);
    font.SetStyle(g.Style);
    const int line = font.LineHeight();
    // At 12 pixels this is 10.56, which lround makes 11; a plain cast would give 10 and put the
    // reference one row too high.
    const int ascent = static_cast<int>(std::lround(1802.0 * g.Pixels / 2048));
    const char* characters[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-",
                                // 日 月 火 水 木 金 土
                                "\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85", "\x96\xD8",
                                "\x8B\xE0", "\x93\x79"};
    for (const char* text : characters) {
        SCOPED_TRACE(text);
        TBitmap bitmap;
        // Three lines high with the text on the middle one, so that ink leaving its line at the
        // top or bottom still lands on a row of the bitmap and is seen.
        bitmap.SetSize(4 * g.Pixels, 3 * line);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font().Assign(font);
        canvas.TextOut(4, line, text);
        const Ink ink = InkRows(bitmap);
        // Stops here when there is no ink, because a LastRow of -1 would pass the check against
        // the bottom.
        ASSERT_GE(ink.FirstRow, 0) << "nothing drawn";
        EXPECT_GE(ink.FirstRow, line) << "cut at the top";
        EXPECT_LT(ink.LastRow, 2 * line) << "cut at the bottom";
        // Qt's own drawing with the baseline at the design ascent.
        QImage reference(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
        // A QImage made from a size starts with undefined pixels, which InkRows could take for
        // ink.
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setFont(font.QtFont());
        painter.drawText(4, line + ascent, SjisToUnicode(text));
        painter.end();
        TBitmap expected;
        // Goes into a TBitmap so that InkRows measures both drawings in the same way. Only the
        // rows are compared, not the columns.
        expected.Assign(reference);
        const Ink want = InkRows(expected);
        EXPECT_EQ(ink.FirstRow, want.FirstRow) << "not on the baseline";
        EXPECT_EQ(ink.LastRow, want.LastRow) << "not on the baseline";
    }
}

INSTANTIATE_TEST_SUITE_P(Gothic, GlyphsInTheirLine,
                         ::testing::Values(GlyphLine{"Regular16", 16, 0},
                                           GlyphLine{"Bold16", 16, fsBold},
                                           GlyphLine{"Regular12", 12, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The height's sign is not used; its magnitude, at least 1, is the pixel size, also for the most
// negative height, whose magnitude an int cannot hold.
TEST(Font, AnyHeightGivesAPixelSize) {
    // The last case is clamped: the magnitude of INT_MIN is 2147483648, one more than INT_MAX, so
    // INT_MAX is expected. Height 0 becomes one pixel.
    const struct {
        int Height, Pixels;
    } cases[] = {{-16, 16}, {16, 16}, {0, 1}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Height);
        TFont font = Gothic(16);
        font.SetHeight(c.Height);
        EXPECT_EQ(font.QtFont().pixelSize(), c.Pixels);
        TBitmap bitmap;
        bitmap.SetSize(8, 8);
        bitmap.Canvas().Font().Assign(font);
        // Must be positive even for a pixel size of INT_MAX, where adding ascent and descent as
        // ints could overflow.
        EXPECT_GT(bitmap.Canvas().TextExtent(" ").cy, 0);
        // No pixel is checked; the call only has to return for each of these sizes.
        bitmap.Canvas().TextOut(0, 0, "8");
    }
}

TEST(Font, AssignCopiesEveryAttribute) {
    TFont a = Gothic(20);
    a.SetStyle(fsBold | fsUnderline);
    a.SetColor(0x123456);
    a.SetCharset(SHIFTJIS_CHARSET);
    TFont b;
    b.Assign(a);
    EXPECT_EQ(b.Name(), a.Name());
    EXPECT_EQ(b.Height(), -20);
    EXPECT_EQ(b.Style(), fsBold | fsUnderline);
    EXPECT_EQ(b.Color(), 0x123456u);
    EXPECT_EQ(b.Charset(), SHIFTJIS_CHARSET);
    // The QFont is checked as well as the attributes, since drawing depends on it following the
    // copied style and height.
    EXPECT_TRUE(b.QtFont().bold());
    EXPECT_EQ(b.QtFont().pixelSize(), 20);
}

TEST(Bitmap, ResizeKeepsTheOverlapAndGrowsWhite) {
    TBitmap bitmap;
    bitmap.SetWidth(10);
    bitmap.SetHeight(10);
    bitmap.Canvas().SetBrushColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 10, 10});
    bitmap.SetWidth(20);
    bitmap.SetHeight(5);
    EXPECT_EQ(bitmap.Width(), 20);
    EXPECT_EQ(bitmap.Height(), 5);
    // The old 10 x 10 and the new 20 x 5 areas share 10 x 5 pixels, so (9, 4) is the last red one
    // and column 10 is the first new one.
    EXPECT_EQ(Pixel(bitmap, 9, 4), clRed);
    EXPECT_EQ(Pixel(bitmap, 10, 0), clWhite);
    // Rows 5 to 7 were red before the height shrank to 5. They must come back white, so rows cut
    // off are gone for good.
    bitmap.SetHeight(8);
    EXPECT_EQ(Pixel(bitmap, 0, 4), clRed);
    EXPECT_EQ(Pixel(bitmap, 0, 5), clWhite);
    // A negative width counts as 0 and raises nothing.
    bitmap.SetWidth(-3);
    EXPECT_EQ(bitmap.Width(), 0);
}

TEST(Bitmap, TooLargeRaisesNamingTheSize) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    try {
        // About 16 thousand million pixels, or 64 GB at four bytes each. Both sides fit an int,
        // but their product does not.
        bitmap.SetSize(94160, 170080);
        FAIL() << "no error";
    } catch (const EOutOfResources& e) {
        EXPECT_NE(std::string(e.what()).find("94160 x 170080"), std::string::npos) << e.what();
    }
    // A failed SetSize must leave the bitmap as it was, still 4 x 4.
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 4);
}

TEST(Canvas, TextFillsItsCellsWithTheBrushFirst) {
    TBitmap bitmap;
    bitmap.SetSize(40, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().Assign(Gothic(16));
    canvas.SetBrushColor(clWhite);
    canvas.TextOut(0, 0, "88");
    const QRect cells(0, 0, 16, 16);
    EXPECT_GT(CountPixels(bitmap, cells, clBlack), 0);
    canvas.Font().SetColor(clRed);
    // Written over the black text in the same cells; no black pixel may survive beneath the red.
    canvas.TextOut(0, 0, "88");
    EXPECT_EQ(CountPixels(bitmap, cells, clBlack), 0);
    EXPECT_GT(CountPixels(bitmap, cells, clRed), 0);

    // A space has no ink, so its cell shows the brush alone: all 8 * 16 pixels turn green, and
    // column 28 and row 16, just outside it, stay white.
    canvas.SetBrushColor(0x00FF00);
    canvas.TextOut(20, 0, " ");
    EXPECT_EQ(CountPixels(bitmap, QRect(20, 0, 8, 16), 0x00FF00), 8 * 16);
    EXPECT_EQ(Pixel(bitmap, 28, 0), clWhite);
    EXPECT_EQ(Pixel(bitmap, 20, 16), clWhite);
}

// The underline lies inside the text's line (the line below fills its own cells and would wipe
// one below it), under the characters and not under the blanks between and around them.
TEST(Canvas, UnderlineStaysInItsLineUnderTheCharactersOnly) {
    for (const int pixels : {12, 16, 24, 40}) {
        SCOPED_TRACE(pixels);
        TBitmap bitmap;
        bitmap.SetSize(120, 3 * pixels);
        TCanvas& canvas = bitmap.Canvas();
        TFont font = Gothic(pixels);
        font.SetStyle(fsUnderline);
        canvas.Font().Assign(font);
        // Measured and not assumed, so every position below is a multiple of cell and line at each
        // size.
        const int cell = canvas.TextWidth(" ");
        const int line = canvas.TextHeight(" ");
        // Cell 0 is blank, cells 1 and 2 hold "12", cell 3 is blank, and cells 4 and 5 hold "34".
        // The lines are drawn from top to bottom because each one fills its own cells and would
        // wipe ink hanging into them from the line above.
        canvas.TextOut(0, 0, " 12 34");
        canvas.Font().SetColor(clRed);
        canvas.TextOut(0, line, " 5");
        canvas.Font().SetColor(clBlack);
        canvas.TextOut(0, 2 * line, "      "); // a blank line

        const int bottom = line - 1; // the last row of the first line
        // A row of ink under "12" and "34", none under the blanks.
        const auto underlined = [&](int row, int from, int cells, QRgb colour) {
            // Takes its position and width in character cells, and its row in pixels from the
            // bitmap's top.
            return CountPixels(bitmap, QRect(from * cell, row, cells * cell, 1), colour);
        };
        int rowOfLine = -1;
        // Looks for a row that is black across the full width of both cells, gaps between the
        // digits included, which tells an underline from a stroke of a digit. There is no break,
        // so the lowest such row wins.
        for (int row = line / 2; row <= bottom; ++row)
            if (underlined(row, 1, 2, clBlack) == 2 * cell) rowOfLine = row;
        // Later checks use this row as an offset into the other lines, so they mean nothing
        // without it.
        ASSERT_GE(rowOfLine, 0) << "no underline under 12";
        EXPECT_EQ(underlined(rowOfLine, 4, 2, clBlack), 2 * cell);
        EXPECT_EQ(underlined(rowOfLine, 0, 1, clBlack), 0);
        EXPECT_EQ(underlined(rowOfLine, 3, 1, clBlack), 0);
        // The red line's underline is red and in its own line, under the 5 alone.
        EXPECT_EQ(underlined(line + rowOfLine, 1, 1, clRed), cell);
        EXPECT_EQ(underlined(line + rowOfLine, 0, 1, clRed), 0);
        EXPECT_EQ(CountPixels(bitmap, QRect(0, 2 * line, 120, line), clRed), 0);
        // The blank line stays blank.
        EXPECT_EQ(CountPixels(bitmap, QRect(0, 2 * line, 120, line), clWhite), 120 * line);
    }
}

// A font changed in place between two drawings on one canvas draws as on a fresh canvas.
TEST(Canvas, DrawsWithTheFontAsItIsNow) {
    // The unary plus turns each lambda into a plain function pointer. Lambdas each have a type of
    // their own, and the list's element type could not be deduced from them.
    const auto changes = {
        +[](TFont& f) { f.SetStyle(fsUnderline); },
        +[](TFont& f) { f.SetHeight(-12); },
        +[](TFont& f) { f.SetName(QStringLiteral("IPAPGothic")); },
        +[](TFont& f) { f.SetStyle(fsBold); },
    };
    for (const auto change : changes) {
        TBitmap reused;
        reused.SetSize(40, 20);
        reused.Canvas().Font().Assign(Gothic(16));
        // Draws once with the old font, so that anything the canvas derived from it would show up
        // as a difference after the change.
        reused.Canvas().TextOut(0, 0, "88");
        change(reused.Canvas().Font());
        reused.Canvas().SetBrushColor(clWhite);
        // Wipes the first text, since the fresh bitmap it is compared with starts out white.
        reused.Canvas().FillRect({0, 0, 40, 20});
        reused.Canvas().TextOut(0, 0, "88");

        TBitmap fresh;
        fresh.SetSize(40, 20);
        fresh.Canvas().Font().Assign(Gothic(16));
        change(fresh.Canvas().Font());
        fresh.Canvas().TextOut(0, 0, "88");
        // FirstDifference returns an empty string when the images are equal.
        EXPECT_EQ(FirstDifference(reused.Image(), fresh.Image()), "");
    }
}

TEST(Canvas, LineToLeavesTheEndPointAndFillRectTheRightAndBottomEdges) {
    TBitmap bitmap;
    bitmap.SetSize(12, 12);
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(0, 2);
    canvas.LineTo(10, 2);
    // From 0 to 10 without the end point are columns 0 to 9, ten pixels.
    EXPECT_EQ(CountPixels(bitmap, QRect(0, 2, 12, 1), clBlack), 10);
    EXPECT_EQ(Pixel(bitmap, 10, 2), clWhite);
    canvas.MoveTo(5, 4);
    canvas.LineTo(5, 9);
    // Column 5 also crosses the horizontal line at row 2, which gives the 1; the vertical line
    // covers rows 4 to 8, which gives the 5.
    EXPECT_EQ(CountPixels(bitmap, QRect(5, 0, 1, 12), clBlack), 1 + 5);
    EXPECT_EQ(Pixel(bitmap, 5, 9), clWhite);

    canvas.SetBrushColor(clRed);
    // These are left, top, right and bottom edges, unlike QRect's position and size: columns 7 to
    // 9 and rows 7 and 8 are filled, six pixels.
    canvas.FillRect({7, 7, 10, 9});
    EXPECT_EQ(CountPixels(bitmap, QRect(0, 0, 12, 12), clRed), 3 * 2);
}

TEST(Canvas, DrawClipsAtTheEdges) {
    TBitmap source;
    source.SetSize(4, 4);
    source.Canvas().SetBrushColor(clRed);
    source.Canvas().FillRect({0, 0, 4, 4});
    TBitmap target;
    target.SetSize(6, 6);
    // Columns 4 and 5 of the target take the source's columns 0 and 1, and rows 0 and 1 take its
    // rows 2 and 3, so 2 * 2 pixels are red.
    target.Canvas().Draw(4, -2, source);
    // The right edge, INT32_MAX - 1 + 4, does not fit an int. A wrapped edge must not let anything
    // be drawn.
    target.Canvas().Draw(INT32_MAX - 1, 0, source);
    EXPECT_EQ(CountPixels(target, QRect(0, 0, 6, 6), clRed), 2 * 2);
    EXPECT_EQ(Pixel(target, 5, 1), clRed);
}

namespace {

// Paints a pattern in every pixel, so that a shifted or lost row shows. Drawn through the canvas
// (from an image with alpha, which takes QPainter's path), so the bitmap keeps its own memory.
void FillPattern(TBitmap& bitmap, std::uint32_t seed) {
    // Every pixel gets alpha 0xFF, so blending replaces what was there and the pattern arrives
    // unchanged. The seed makes source and target differ, so a pixel that was not copied is
    // noticed.
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u | ((static_cast<std::uint32_t>(x) * 2654435761u) ^
                                     (static_cast<std::uint32_t>(y) * 40503u) ^ seed);
    }
    bitmap.Canvas().DrawImage(0, 0, image);
}

} // namespace

// Copies into a picture above the streaming threshold (allocated in huge pages) take the
// streaming path; they must draw what QPainter draws, at odd columns and clipped on any side.
TEST(Canvas, LargeCopiesDrawAsQPainterDoes) {
    constexpr int kSide = 3000;
    // The target takes 36,000,000 bytes. Should a threshold be raised beyond that, the build stops
    // here instead of the test quietly leaving the path it is meant for.
    static_assert(std::size_t{kSide} * kSide * 4 >= kStreamingTargetBytes);
    static_assert(std::size_t{kSide} * kSide * 4 >= kHugePageImageBytes);
    TBitmap source;
    source.SetSize(1001, 777);
    // The source takes 3,111,108 bytes, which has to reach the threshold for the copy itself.
    static_assert(std::size_t{1001} * 777 * 4 >= kStreamingCopyBytes);
    FillPattern(source, 0x5A5A5Au);

    const struct {
        // The visible parts are the whole source, 499 x 445 pixels, 668 x 676 pixels, and a single
        // column of 777 rows.
        const char* Name;
        int X, Y;
    } cases[] = {{"odd column inside", 1001, 1203},
                 {"clipped right and bottom", 2501, 2555},
                 {"clipped left and top", -333, -101},
                 {"last column only", kSide - 1, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap target;
        target.SetSize(kSide, kSide);
        FillPattern(target, 0x123456u);
        // A deep copy, taken after the pattern and before Draw, so both drawings start from the
        // same pixels and neither affects the other.
        QImage expected = target.Image().copy();
        target.Canvas().Draw(c.X, c.Y, source);

        QPainter painter(&expected);
        painter.drawImage(c.X, c.Y, source.Image());
        painter.end();
        EXPECT_EQ(FirstDifference(target.Image(), expected), "");
    }
}

TEST(Image, CanvasNeedsABitmap) {
    TImage image;
    image.resize(30, 20);
    // The picture is still empty; asking for the canvas creates a bitmap of the control's size, 30
    // x 20.
    TCanvas& canvas = image.Canvas();
    ASSERT_NE(image.Picture().AsBitmap(), nullptr);
    EXPECT_EQ(image.Picture().Width(), 30);
    EXPECT_EQ(image.Picture().Height(), 20);
    EXPECT_EQ(&canvas, &image.Canvas());

    // From here on the reference above must not be used, because its bitmap is no longer the
    // picture's graphic.
    image.Picture().SetGraphic(std::make_unique<TFakeGraphic>());
    try {
        image.Canvas();
        FAIL() << "no error";
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_STREQ(e.what(), "Can only modify an image if it contains a bitmap");
    }
    // Asking for the bitmap replaces another kind of graphic.
    EXPECT_EQ(image.Picture().Bitmap().Width(), 0);
}

TEST(Image, AutoSizeFollowsThePicture) {
    {
        TImage empty;
        empty.resize(105, 105);
        empty.SetAutoSize(true);
        // Creates the bitmap at the control's 105 x 105, so following the picture leaves the size
        // unchanged.
        empty.Canvas();
        EXPECT_EQ(empty.Picture().Width(), 105);
        EXPECT_EQ(empty.Width(), 105);
    }
    TImage image;
    image.SetAutoSize(true);
    TBitmap bitmap;
    bitmap.SetSize(70, 40);
    image.Picture().Assign(bitmap);
    EXPECT_EQ(image.Width(), 70);
    EXPECT_EQ(image.Height(), 40);
    // Resizes the bitmap in place, without Assign or SetGraphic. The width is read only after
    // drawing through the canvas.
    image.Picture().Bitmap().SetSize(90, 50);
    image.Canvas().FillRect({0, 0, 1, 1});
    EXPECT_EQ(image.Width(), 90);
}

TEST(Graphic, AnyGraphicDrawsOnACanvasAndInTheImageControl) {
    TBitmap target;
    target.SetSize(8, 8);
    // The graphic is 3 wide with a blue pixel at (1, 1). Drawn at (-1, 4) it loses its left
    // column, the blue pixel lands at (0, 5), and column 2 is already outside it.
    target.Canvas().Draw(-1, 4, TFakeGraphic());
    EXPECT_EQ(CountPixels(target, QRect(0, 0, 8, 8), clRed), 5);
    EXPECT_EQ(Pixel(target, 0, 5), 0x0000FFu);
    EXPECT_EQ(Pixel(target, 2, 5), clWhite);

    TImage image;
    image.SetAutoSize(true);
    image.Picture().SetGraphic(std::make_unique<TFakeGraphic>());
    EXPECT_EQ(image.Width(), 3);
    // grab() renders the widget off screen, so the control's own painting is tested without a
    // window being shown.
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, clRed);
    EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_TRUE(TFakeGraphic().Pixels().isNull());
    EXPECT_EQ(target.Pixels().size(), QSize(8, 8));
}

namespace {

// A reader for the made-up format "tst": a file of one byte per pixel row, width 2; an empty
// file is damaged.
std::unique_ptr<TGraphic> ReadTst(QByteArrayView data, TReadBudget&) {
    // The message is compared word for word when empty.tst is loaded, so it must reach the caller
    // unchanged.
    if (data.isEmpty()) throw EInvalidGraphic("tst が不正です");
    auto bitmap = std::make_unique<TBitmap>();
    // The height tells how many bytes arrived: "abc" gives a bitmap of 2 x 3.
    bitmap->SetSize(2, static_cast<int>(data.size()));
    return bitmap;
}

// Keeps the format registered for as long as the object lives, also when an assertion leaves the
// test early; otherwise it would stay in the static list for later tests. It is added as "TsT",
// removed as "tst" and used for "A.TST", so case must not matter in any of these.
struct TstFormat {
    TstFormat() { TPicture::RegisterFileFormat({QStringLiteral("TsT"), "test", ReadTst}); }
    ~TstFormat() { TPicture::UnregisterFileFormat(QStringLiteral("tst")); }
};

// Returns the message of the exception, or an empty string when loading succeeds.
std::string LoadError(TPicture& picture, const QString& fileName) {
    try {
        picture.LoadFromFile(fileName);
    } catch (const Exception& e) {
        return e.what();
    }
    return {};
}

// Removes the file of these name bytes when it goes.
struct TRemovedFile {
    QByteArray Path;
    // Declared after the QTemporaryDir in its test, the object is destroyed before it, so the
    // folder is already empty when the directory is removed.
    ~TRemovedFile() { ::unlink(Path.constData()); }
};

void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    // ASSERT_TRUE leaves only this function, which must return void for that; the calling test
    // records the failure and goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

TEST(Picture, LoadFromFileChoosesTheReaderByExtensionAndKeepsTheOldGraphicOnError) {
    const TstFormat format;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("A.TST"));
    WriteFile(path, "abc");
    WriteFile(dir.filePath(QStringLiteral("empty.tst")), "");
    WriteFile(dir.filePath(QStringLiteral("photo.png")), "abc");
    WriteFile(dir.filePath(QStringLiteral("noext")), "abc");
    // A folder with a known extension: loading the folder itself must fail on opening, and the
    // file inside must not take the extension from its folder's name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tst")));
    WriteFile(dir.filePath(QStringLiteral("folder.tst/plain")), "abc");

    TPicture picture;
    picture.LoadFromFile(path);
    ASSERT_NE(picture.AsBitmap(), nullptr);
    EXPECT_EQ(picture.Height(), 3);
    // Kept to compare identity: after each failure the picture must still hold this very object,
    // not an equal one.
    const TGraphic* loaded = picture.Graphic();

    // The first three fail because of their extension although the files exist. The others have a
    // known one and fail later, in the reader or on opening.
    const struct {
        QString name;
        std::string message;
    } failures[] = {
        {QStringLiteral("photo.png"), "Unknown picture file extension (.png)"},
        {QStringLiteral("noext"), "Unknown picture file extension (.)"},
        {QStringLiteral("folder.tst/plain"), "Unknown picture file extension (.)"},
        {QStringLiteral("empty.tst"), "tst が不正です"},
        {QStringLiteral("missing.tst"),
         "Cannot open file " + dir.filePath(QStringLiteral("missing.tst")).toStdString()},
        {QStringLiteral("folder.tst"),
         "Cannot open file " + dir.filePath(QStringLiteral("folder.tst")).toStdString()},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name.toStdString());
        EXPECT_EQ(LoadError(picture, dir.filePath(failure.name)), failure.message);
        EXPECT_EQ(picture.Graphic(), loaded);
    }
    // The extension keeps its case, and the dot in the folder's name is ignored.
    EXPECT_EQ(TPicture::FileExtension(QStringLiteral("/a.b/c.JPeg")), QStringLiteral("JPeg"));
}

TEST(Picture, EveryKindOfFileIsReadWithinTheByteLimit) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // An endless device with no useful size, so only counting while reading can stop it; hence
    // "more than 4096 bytes", where big.tst is reported with its real size.
    ASSERT_EQ(::symlink("/dev/zero", (folder + "/zero.tst").constData()), 0);
    ASSERT_EQ(::mkfifo((folder + "/silent.tst").constData(), 0600), 0);
    WriteFile(dir.filePath(QStringLiteral("big.tst")), QByteArray(5000, 'x'));
    TReadLimits limits;
    limits.MaxFileBytes = 4096;
    // Gives the number of bytes read or the error's message as text, so one comparison covers both
    // outcomes. Each call has its own budget, which keeps the reads independent.
    const auto read = [&](const char* name) -> std::string {
        TReadBudget budget(limits);
        try {
            return std::to_string(
                ReadPictureFile(dir.filePath(QString::fromLatin1(name)), budget).size());
        } catch (const Exception& e) {
            return e.what();
        }
    };
    const std::string prefix = "File " + dir.path().toStdString() + "/";
    EXPECT_EQ(read("zero.tst"), prefix + "zero.tst is too large (more than 4096 bytes)");
    EXPECT_EQ(read("big.tst"), prefix + "big.tst is too large (5000 bytes)");
    // A FIFO without a writer reads as empty at once instead of waiting in open.
    EXPECT_EQ(read("silent.tst"), "0");
}

TEST(Picture, AFileNamedInAnotherEncodingOpensByTheNameItReadsAs) {
    const TstFormat format;
    QTemporaryDir dir;
    // 写真.tst in Shift-JIS: not UTF-8, so its name reads with replacement characters.
    const QByteArray name = "\x8e\xca\x90\x5e.tst";
    const QByteArray path = QFile::encodeName(dir.path()) + "/" + name;
    // QTemporaryDir cannot remove a file whose name it reads otherwise than it is.
    const TRemovedFile removed{path};
    // Uses the system call because QFile would encode a QString, and these name bytes come from no
    // such encoding.
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "ab", 2), 2);
    ::close(file);
    const QString shown = QFile::decodeName(path);
    // Makes sure that decoding lost bytes. Encoding this name again does not give the file's real
    // one, so opening it directly cannot succeed.
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    TPicture picture;
    picture.LoadFromFile(shown);
    // Two rows for the two bytes written, which shows that this file's content was read.
    EXPECT_EQ(picture.Height(), 2);
}

TEST(Picture, ACancelledReadingEndsWithEAbort) {
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("a.tst")), "abc");
    TReadBudget budget;
    // Cancelled before the reading starts. The file exists and is small, so nothing else can raise
    // an error.
    budget.Cancel();
    EXPECT_THROW(ReadPictureFile(dir.filePath(QStringLiteral("a.tst")), budget), EAbort);
}
