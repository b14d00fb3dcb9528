#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "Exceptions.h"
#include "Metafile.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

namespace {

void PutLe32(QByteArray& bytes, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutLe16(QByteArray& bytes, qsizetype at, std::uint16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}

// A BMP header holds the width at byte 18 and the height at byte 22. Only these change, so the
// pixel data is still that of a 4 x 4 picture.
QByteArray HugeBitmap() {
    QByteArray bmp = BmpFile(Quarters(4, 4));
    PutLe32(bmp, 18, 65535);
    PutLe32(bmp, 22, 65535);
    return bmp;
}

QByteArray HugeJpeg() {
    QByteArray jpeg = JpegFile(Quarters(8, 8), TJpegKind::Rgb);
    // FF C0 starts the baseline frame header. Marker (2 bytes), length (2) and precision (1) come
    // first, so the height is at +5 and the width at +7, both big-endian: 0xFDE8 is 65000.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    for (qsizetype at : {sof + 5, sof + 7}) {
        jpeg[at] = '\xFD'; // 65000, just below libjpeg's own limit
        jpeg[at + 1] = '\xE8';
    }
    return jpeg;
}

QByteArray GifScreen(int width, int height, int frameWidth, int frameHeight) {
    QByteArray gif = GifFile(4, 4, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0,
                             {{0, 0, 4, 4, std::vector<std::uint8_t>(16, 1)}});
    PutLe16(gif, 6, static_cast<std::uint16_t>(width));
    PutLe16(gif, 8, static_cast<std::uint16_t>(height));
    // The search starts after the 6-byte signature and 7-byte screen descriptor. The colour table
    // holds only bytes 0 and 255, so the first comma is the image separator; the frame's width and
    // height follow it at +5 and +7.
    const qsizetype descriptor = gif.indexOf(',', 13);
    PutLe16(gif, descriptor + 5, static_cast<std::uint16_t>(frameWidth));
    PutLe16(gif, descriptor + 7, static_cast<std::uint16_t>(frameHeight));
    return gif;
}

struct HugeCase {
    const char* Name;
    const char* File;
    QByteArray Bytes;
    // Text that the exception's message must contain, as width x height in pixels.
    const char* Size;
    friend void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.Name; }
};

class HugeDeclaredSizeTest : public ReaderTest, public ::testing::WithParamInterface<HugeCase> {};

TEST_P(HugeDeclaredSizeTest, IsRefusedNamingTheSizeBeforeAnythingIsAllocated) {
    const HugeCase& c = GetParam();
    ASSERT_LT(c.Bytes.size(), 4096);
    try {
        Load(c.File, c.Bytes);
        FAIL() << "loaded";
    } catch (const EOutOfResources& e) {
        EXPECT_NE(std::string(e.what()).find(c.Size), std::string::npos) << e.what();
    }
    EXPECT_EQ(Picture.Graphic(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HugeDeclaredSizeTest,
    ::testing::Values(
        HugeCase{"Bitmap", "huge.bmp", HugeBitmap(), "65535 x 65535"},
        HugeCase{"Jpeg", "huge.jpg", HugeJpeg(), "65000 x 65000"},
        HugeCase{"GifScreen", "huge.gif", GifScreen(65535, 65535, 4, 4), "65535 x 65535"},
        HugeCase{"GifFrame", "frame.gif", GifScreen(4, 4, 65535, 65535), "65535 x 65535"},
        HugeCase{"PlaceableFrame", "huge.wmf", TWmfBuilder(0, 0, 32767, 32767, 1).Finish(),
                 "3145632 x 3145632"},
        // Pictures as large as the limit from a few bytes: more work than such a file may cost.
        HugeCase{"PlaceableBlank", "blank.wmf", TWmfBuilder(0, 0, 16384, 16384, 96).Finish(),
                 "16384 x 16384"},
        HugeCase{"GifScreenOfAFewBytes", "screen.gif", GifScreen(16384, 16384, 4, 4),
                 "16384 x 16384"},
        HugeCase{"PlaceableBitmap", "dib.wmf",
                 TWmfBuilder(0, 0, 100, 100, 96).StretchDibDeclared(65535, 65535, 16).Finish(),
                 "65535 x 65535"},
        HugeCase{"EnhancedFrame", "huge.emf", TEmfBuilder(2000000, 2000000).Finish(),
                 "75591 x 75591"},
        HugeCase{"EnhancedBitmap", "dib.emf",
                 TEmfBuilder(1000, 1000).StretchDib(0, 0, 10, 10, 65535, 65535, 16).Finish(),
                 "65535 x 65535"}),
    [](const auto& info) { return std::string(info.param.Name); });

using WorkLimitTest = ReaderTest;

// Records charge the budget as drawing does: with room for a few hundred, a thousand are too
// many, however little each draws.
TEST_F(WorkLimitTest, RecordsChargeTheBudget) {
    TWmfBuilder wmf(0, 0, 10, 10, 96);
    for (int i = 0; i < 1000; ++i)
        wmf.Record(0x0102, {1});
    EXPECT_EQ(ErrorWithinWork(ReadMetafile, wmf.Finish(), 64 * 300), "The metafile draws too much");
}

TEST_F(WorkLimitTest, SmallDrawingsInLargeNumbersAreDrawn) {
    TWmfBuilder wmf(0, 0, 100, 100, 96);
    // The remainder keeps each 10 x 10 rectangle inside the 100 x 100 picture. All of them
    // together cover 10 million pixels, so a high record count alone must not cause a refusal.
    for (int i = 0; i < 100000; ++i)
        wmf.Rectangle(i % 90, i % 90, i % 90 + 10, i % 90 + 10);
    EXPECT_EQ(LoadError("small.wmf", wmf.Finish()), "");
}

QByteArray DibsScaledOntoATinyPicture() {
    TWmfBuilder wmf(0, 0, 1, 1, 96);
    // Each bitmap has 4 source pixels and the picture has one, yet the target is 16384 x 16384,
    // about 268 million pixels. A charge by source or by picture size would let this through.
    for (int i = 0; i < 5; ++i)
        wmf.StretchDib(0, 0, 16384, 16384, Quarters(2, 2));
    return wmf.Finish();
}

QByteArray FullCanvasRectangles() {
    // 4096 x 4096 pixels at 96 per inch, in 0.01 mm.
    TEmfBuilder emf(108373, 108373, 4096, 4096, 1084, 1084);
    for (int i = 0; i < 100; ++i)
        emf.Rectangle(0, 0, 4096, 4096);
    return emf.Finish();
}

// Bitmap records under raster operations over the whole canvas: the pattern inverting it
// (BitBlt without a bitmap), and a bitmap combined with the pattern and the canvas (MERGECOPY).
QByteArray FullCanvasRasterOperations(bool withBitmap) {
    TEmfBuilder emf(108373, 108373, 4096, 4096, 1084, 1084);
    emf.SolidBrush(1, qRgb(255, 0, 255)).Select(1);
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::cyan);
    for (int i = 0; i < 100; ++i) {
        if (withBitmap) {
            emf.StretchImage(0, 0, 4096, 4096, bitmap, 0x00C000CA);
            continue;
        }
        std::vector<std::uint32_t> blt = {0, 0, 4096, 4096, 0, 0, 4096, 4096, 0x005A0049};
        blt.resize(blt.size() + 2 + 6 + 6, 0);
        emf.Record(76, blt);
    }
    return emf.Finish();
}

struct CostlyCase {
    const char* Name;
    const char* File;
    QByteArray Bytes;
    friend void PrintTo(const CostlyCase& c, std::ostream* os) { *os << c.Name; }
};

class CostlyDrawingTest : public ReaderTest, public ::testing::WithParamInterface<CostlyCase> {};

// Each charges what it really costs (the pen's width, every glyph's box, the whole area a bitmap
// is scaled to), so these few kilobytes are refused instead of drawing for minutes.
TEST_P(CostlyDrawingTest, IsRefusedAtItsRealCost) {
    EXPECT_EQ(LoadError(GetParam().File, GetParam().Bytes), "The metafile draws too much");
}

INSTANTIATE_TEST_SUITE_P(
    Files, CostlyDrawingTest,
    ::testing::Values(CostlyCase{"WidePenLines", "pen.wmf", WidePenLinesWmf(4096, 200)},
                      CostlyCase{"ZeroAdvanceText", "text.wmf", ZeroAdvanceTextWmf(4096, 1000)},
                      CostlyCase{"DibsScaledOntoATinyPicture", "dib.wmf",
                                 DibsScaledOntoATinyPicture()},
                      CostlyCase{"FullCanvasRectangles", "rects.emf", FullCanvasRectangles()},
                      CostlyCase{"FullCanvasPatternInversions", "patinvert.emf",
                                 FullCanvasRasterOperations(false)},
                      CostlyCase{"FullCanvasBitmapsWithThePattern", "mergecopy.emf",
                                 FullCanvasRasterOperations(true)}),
    [](const auto& info) { return std::string(info.param.Name); });

// The object table's lowest free place, found without a scan: a full table whose seventh place
// is freed takes the next object there.
TEST_F(WorkLimitTest, AFreedPlaceOfAFullObjectTableIsFilledNext) {
    TWmfBuilder wmf(0, 0, 20, 20, 96);
    for (int i = 0; i < 0xFFFF; ++i)
        wmf.Pen(5, 0, 0);
    // Record 0x01F0 deletes object 7, so the brush must land there. Object 8 is still a null pen
    // (style 5), which leaves no outline: all 20 x 20 = 400 pixels are red only if Select(7) finds
    // the brush.
    wmf.Record(0x01F0, {7}).SolidBrush(qRgb(255, 0, 0)).Select(7).Select(8);
    wmf.Rectangle(0, 0, 20, 20);
    Load("objects.wmf", wmf.Finish());
    EXPECT_EQ(CountNear(Rendered(), QRect(0, 0, 20, 20), qRgb(255, 0, 0), 0), 400);
}

// The work a metafile's drawing record charges: the budget's work after reading the file, less
// that after reading it with the record's type replaced by one nothing draws.
double ChargeOf(const TWmfBuilder& setup, std::uint16_t function,
                const std::vector<std::int16_t>& params) {
    const auto workOf = [&](std::uint16_t type) {
        TWmfBuilder wmf = setup;
        const QByteArray bytes = wmf.Record(type, params).Finish();
        TReadBudget budget;
        ReadMetafile(QByteArrayView(bytes), budget);
        return budget.WorkDone();
    };
    return workOf(function) - workOf(0x7777);
}

// Drawing is charged for what it draws: a line by its length times its pen's width and one, a
// fill by the area it covers on the picture and the rows its edges cross, text by its box.
TEST_F(WorkLimitTest, DrawingIsChargedForWhatItDraws) {
    const auto picture = [](int penWidth, bool brush) {
        TWmfBuilder wmf(0, 0, 2000, 1500, 96);
        wmf.Pen(penWidth < 0 ? 5 : 0, std::max(penWidth, 0), qRgb(0, 0, 0)).Select(0);
        if (brush)
            wmf.SolidBrush(qRgb(255, 0, 0)).Select(1);
        else
            wmf.Record(0x02FC, {1, 0, 0, 0}).Select(1); // BS_NULL
        wmf.Record(0x0214, {0, 0});                     // MOVETO 0, 0
        return wmf;
    };
    QFont font;
    font.setFamilies({"IPAGothic"});
    font.setPixelSize(24);
    const QFontMetricsF metrics(font);
    TWmfBuilder text(0, 0, 2000, 1500, 96);
    text.Font(-24, 0, "IPAGothic").Select(0).BackgroundMode(1);
    const QByteArray word = "calendar";
    std::vector<std::int16_t> textParams = {static_cast<std::int16_t>(word.size())};
    for (qsizetype i = 0; i < word.size(); i += 2)
        textParams.push_back(static_cast<std::int16_t>(word[i] | (word[i + 1] << 8)));
    textParams.insert(textParams.end(), {100, 100});

    const struct {
        const char* Name;
        TWmfBuilder Setup;
        std::uint16_t Function;
        std::vector<std::int16_t> Params;
        double Expected;
    } cases[] = {
        {"diagonal of the picture, one-pixel pen",
         picture(0, false),
         0x0213,
         {1500, 2000},
         2 * 2500},
        {"line of 1000 pixels, 9-pixel pen", picture(9, false), 0x0213, {0, 1000}, 10 * 1000},
        {"V of two 500-pixel lines",
         picture(1, false),
         0x0325,
         {3, 0, 0, 300, 400, 600, 0},
         2 * 1000},
        {"outline of a circle of 200 pixels", picture(0, false), 0x0418, {200, 200, 0, 0}, 2 * 628},
        {"line without a pen", picture(-1, false), 0x0213, {1500, 2000}, 0},
        {"filled rectangle of 400 x 300, no pen",
         picture(-1, true),
         0x041B,
         {300, 400, 0, 0},
         400 * 300 + 2 * 300 * 64},
        {"filled rectangle half off the picture",
         picture(-1, true),
         0x041B,
         {300, 2200, 0, 1800},
         200 * 300 + 2 * 300 * 64},
        {"text of 8 characters at 24 pixels", text, 0x0521, textParams,
         metrics.horizontalAdvance(QString::fromLatin1(word)) * metrics.height() + 8 * 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double charge = ChargeOf(c.Setup, c.Function, c.Params);
        EXPECT_NEAR(charge, c.Expected, 0.1 * c.Expected + 64) << charge;
    }
}

QByteArray RandomLines(bool enhanced, int lines) {
    std::uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    if (enhanced) {
        // 2000 x 1500 pixels, a logical unit a pixel.
        TEmfBuilder emf(52917, 39688, 1890, 1134, 500, 300);
        for (int i = 0; i < lines; ++i) {
            const std::uint32_t x = static_cast<std::uint32_t>(next(2000));
            emf.Record(54, {x, static_cast<std::uint32_t>(next(1500))});
        }
        return emf.Finish();
    }
    TWmfBuilder wmf(0, 0, 2000, 1500, 96);
    for (int i = 0; i < lines; ++i) {
        const auto x = static_cast<std::int16_t>(next(2000));
        wmf.Record(0x0213, {static_cast<std::int16_t>(next(1500)), x});
    }
    return wmf.Finish();
}

QByteArray DiagonalLines(int lines) {
    TWmfBuilder wmf(0, 0, 2000, 1500, 96);
    for (int i = 0; i < lines; ++i)
        wmf.Record(0x0213, {static_cast<std::int16_t>(i % 2 ? 0 : 1500),
                            static_cast<std::int16_t>(i % 2 ? 0 : 2000)});
    return wmf.Finish();
}

// Lines across a picture cost their length, not the rectangle they span: these open.
TEST_F(WorkLimitTest, LongThinLinesOpen) {
    EXPECT_EQ(LoadError("diagonals.wmf", DiagonalLines(180)), "");
    EXPECT_EQ(LoadError("random.wmf", RandomLines(false, 2000)), "");
    EXPECT_EQ(LoadError("random.emf", RandomLines(true, 2000)), "");
}

} // namespace
