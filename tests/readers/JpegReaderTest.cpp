/*
 * Reads JPEG bytes, through the fixture's Load and LoadError or directly by ReadJpeg with a
 * TReadBudget, and checks pixels, messages and refusals. The pictures made by Quarters are red,
 * green, blue and white from top left to bottom right, so a few rectangles show whether place and
 * colour survived. Two of the damaged inputs are valid files cut or patched behind a marker. The
 * direct calls put a TReadRequest into the budget to ask for a smaller decoding or the size alone.
 */
#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "Exceptions.h"
#include "JpegImage.h"

#include <QFile>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

struct JpegCase {
    const char* Name;
    TJpegKind Kind;
    TJpegCoding Coding;
    // Makes googletest print the case's name for the parameter instead of its raw bytes.
    friend void PrintTo(const JpegCase& c, std::ostream* os) { *os << c.Name; }
};

class JpegColorTest : public ReaderTest, public ::testing::WithParamInterface<JpegCase> {};

TEST_P(JpegColorTest, DecodesTheWholePictureInItsColours) {
    const JpegCase& c = GetParam();
    Load("photo.jpg", JpegFile(Quarters(40, 30), c.Kind, c.Coding));
    ASSERT_NE(dynamic_cast<TJPEGImage*>(Picture.Graphic()), nullptr);
    const QImage pixels = Picture.Graphic()->Pixels();
    ASSERT_EQ(pixels.size(), QSize(40, 30));
    // Without colour the four-quarter checks below cannot hold: white stays white, and the red
    // quarter must have turned into a grey far from red.
    if (c.Kind == TJpegKind::Grey) {
        EXPECT_EQ(pixels.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(CountNear(pixels, QRect(22, 17, 16, 11), qRgb(255, 255, 255), 6), 16 * 11);
        EXPECT_EQ(CountNear(pixels, QRect(2, 2, 16, 11), QColor(Qt::red).rgb(), 6), 0);
        return;
    }
    // JPEG is lossy, hence the tolerance of 24 and the margins. The quarters meet at column 20,
    // inside the 8-pixel block of columns 16 to 23, so the left rectangles end at column 15 and
    // the right ones start at 24.
    EXPECT_EQ(CountNear(pixels, QRect(2, 2, 14, 11), qRgb(255, 0, 0), 24), 14 * 11);
    EXPECT_EQ(CountNear(pixels, QRect(24, 2, 14, 11), qRgb(0, 255, 0), 24), 14 * 11);
    EXPECT_EQ(CountNear(pixels, QRect(2, 17, 14, 11), qRgb(0, 0, 255), 24), 14 * 11);
    EXPECT_EQ(CountNear(pixels, QRect(24, 17, 14, 11), qRgb(255, 255, 255), 24), 14 * 11);
}

// The last argument makes each Name the suffix of its test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegColorTest,
    ::testing::Values(JpegCase{"Rgb", TJpegKind::Rgb, TJpegCoding::Huffman},
                      JpegCase{"Progressive", TJpegKind::Rgb, TJpegCoding::Progressive},
                      JpegCase{"Arithmetic", TJpegKind::Rgb, TJpegCoding::Arithmetic},
                      JpegCase{"Grey", TJpegKind::Grey, TJpegCoding::Huffman},
                      JpegCase{"AdobeCmyk", TJpegKind::AdobeCmyk, TJpegCoding::Huffman}),
    [](const auto& info) { return std::string(info.param.Name); });

using JpegErrorTest = ReaderTest;

TEST_F(JpegErrorTest, ReportsLibjpegsMessageCode) {
    // The number comes from jerror.h, so it follows the libjpeg the test is built with.
    EXPECT_EQ(LoadError("bad.jpg", "not a JPEG at all"),
              "JPEG error #" + std::to_string(JERR_NO_SOI));
}

TEST_F(JpegErrorTest, ATruncatedPhotoShowsAsFarAsItDecodes) {
    // Cut in the middle of the scan: the top half decodes, the rest comes out grey.
    const QByteArray whole = JpegFile(Quarters(64, 64), TJpegKind::Rgb);
    // FF DA starts the scan. The cut keeps all headers before it and half of the bytes from there
    // on.
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    Load("cut.jpg", whole.left(scan + (whole.size() - scan) / 2));
    const QImage pixels = Picture.Graphic()->Pixels();
    ASSERT_EQ(pixels.size(), QSize(64, 64));
    EXPECT_EQ(CountNear(pixels, QRect(4, 2, 24, 12), qRgb(255, 0, 0), 24), 24 * 12);
    EXPECT_EQ(CountNear(pixels, QRect(36, 2, 24, 12), qRgb(0, 255, 0), 24), 24 * 12);
    // Rows 40 to 59 lie past the data, so the blue quarter must not appear.
    EXPECT_EQ(CountNear(pixels, QRect(4, 40, 56, 20), qRgb(0, 0, 255), 24), 0);
}

// The same bytes are read with room for 409,600 and for 409,600,000 units of work. Only the first
// is refused, so the limit is what stops the reading, not the file's coding.
TEST_F(JpegErrorTest, ScansChargeTheBudget) {
    const QByteArray jpeg = JpegFile(Quarters(8, 8), TJpegKind::Rgb, TJpegCoding::ManyScans);
    EXPECT_EQ(ErrorWithinWork(ReadJpeg, jpeg, 4096.0 * 100), "JPEG error: too many scans");
    EXPECT_EQ(ErrorWithinWork(ReadJpeg, jpeg, 4096.0 * 100000), "");
}

// Found by fuzzing: an arithmetic-coded file of 354 bytes that declared 2015 x 63496 pixels
// decoded the whole picture from zeros once its data ran out.
TEST_F(JpegErrorTest, AnArithmeticCodedFileWithTooLittleDataForItsSizeIsRefused) {
    QByteArray jpeg = JpegFile(Quarters(16, 16), TJpegKind::Rgb, TJpegCoding::Arithmetic);
    // FF C9 is the frame header of a sequential arithmetic-coded JPEG. Marker, length and
    // precision take 5 bytes, then come height and width, high byte first: F8 08 is 63496.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC9", 2));
    ASSERT_GE(sof, 0);
    jpeg[sof + 5] = '\xF8'; // height 63496
    jpeg[sof + 6] = '\x08';
    jpeg[sof + 7] = '\x07'; // width 2015
    jpeg[sof + 8] = '\xDF';
    // rfind from position 0 matches only at the start, so the message may go on after the size.
    EXPECT_EQ(
        LoadError("bomb.jpg", jpeg).rfind("JPEG error: too little data for 2015 x 63496 pixels", 0),
        0u);
}

// A reading may ask for less than the whole photo: a decoding at the smallest of 1/8, 1/4, 1/2 and
// the whole size that is at least as large as asked, or only its size and orientation, for which
// the header's checks still refuse what a whole reading refuses there.
TEST(JpegRequest, DecodesAtTheSmallestScaleThatIsLargeEnough) {
    const QByteArray jpeg = JpegFile(Quarters(64, 48), TJpegKind::Rgb);
    // Both sides must be large enough: 9 x 6 is too wide for the 8 x 6 of 1/8 and gets 1/4, and 33
    // x 1 needs the whole size for its width alone. Zeros ask for the whole photo, and 100 x 100
    // does not enlarge it.
    const struct {
        std::int64_t LeastWidth, LeastHeight;
        QSize Decoded;
    } cases[] = {
        {0, 0, {64, 48}}, {1, 1, {8, 6}},     {8, 6, {8, 6}},    {9, 6, {16, 12}},
        {8, 7, {16, 12}}, {32, 24, {32, 24}}, {33, 1, {64, 48}}, {100, 100, {64, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.LeastWidth << " x " << c.LeastHeight);
        TReadRequest request;
        request.LeastWidth = c.LeastWidth;
        request.LeastHeight = c.LeastHeight;
        TReadBudget budget({}, request);
        const std::unique_ptr<TGraphic> graphic = ReadJpeg(QByteArrayView(jpeg), budget);
        ASSERT_NE(dynamic_cast<const TJPEGImage*>(graphic.get()), nullptr);
        const QImage pixels = graphic->Pixels();
        EXPECT_EQ(pixels.size(), c.Decoded);
        // Rectangles scale with the decoding and stay inside their quarters. At 8 x 6 they are
        // still 2 x 1 pixels, at (1, 0) and (5, 3), so the counts never compare zero with zero.
        const int w = c.Decoded.width(), h = c.Decoded.height();
        EXPECT_EQ(CountNear(pixels, QRect(w / 8, h / 8, w / 4, h / 4), qRgb(255, 0, 0), 40),
                  (w / 4) * (h / 4));
        EXPECT_EQ(
            CountNear(pixels, QRect(w * 5 / 8, h * 5 / 8, w / 4, h / 4), qRgb(255, 255, 255), 40),
            (w / 4) * (h / 4));
    }
}

TEST(JpegRequest, TheSizeAloneComesFromTheHeaderAndItsChecks) {
    TReadRequest sizeOnly;
    sizeOnly.SizeOnly = true;
    QFile file(QStringLiteral(CALENDARX_TEST_DATA "/pictures/exiftool-orientation-6.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray phone = file.readAll();
    TReadBudget budget({}, sizeOnly);
    const std::unique_ptr<TGraphic> size = ReadJpeg(QByteArrayView(phone), budget);
    ASSERT_NE(size, nullptr);
    // A reading of the size alone gives some other graphic, with size and orientation but no
    // pixels.
    EXPECT_EQ(dynamic_cast<const TJPEGImage*>(size.get()), nullptr);
    EXPECT_EQ(QSize(size->Width(), size->Height()), QSize(64, 48));
    EXPECT_EQ(size->Orientation(), 6);
    EXPECT_TRUE(size->Pixels().isNull());
    // Allows at most 12,288 bytes, four for each pixel of the photo.
    EXPECT_LT(budget.MemoryCharged(), 64 * 48 * 4 + 1);

    // A frame header that declares 16384 x 16384 pixels over 16 x 16 of data.
    TReadBudget huge({}, sizeOnly);
    EXPECT_THROW(ReadJpeg(QByteArrayView(ProgressiveJpegDeclaring(TJpegKind::Rgb, 16384)), huge),
                 Exception);
}

} // namespace
