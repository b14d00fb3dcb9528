#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "Exceptions.h"
#include "JpegImage.h"

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

struct JpegCase {
    const char* Name;
    TJpegKind Kind;
    TJpegCoding Coding;
    friend void PrintTo(const JpegCase& c, std::ostream* os) { *os << c.Name; }
};

class JpegColorTest : public ReaderTest, public ::testing::WithParamInterface<JpegCase> {};

TEST_P(JpegColorTest, DecodesTheWholePictureInItsColours) {
    const JpegCase& c = GetParam();
    Load("photo.jpg", JpegFile(Quarters(40, 30), c.Kind, c.Coding));
    ASSERT_NE(dynamic_cast<TJPEGImage*>(Picture.Graphic()), nullptr);
    const QImage pixels = Picture.Graphic()->Pixels();
    ASSERT_EQ(pixels.size(), QSize(40, 30));
    if (c.Kind == TJpegKind::Grey) {
        EXPECT_EQ(pixels.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(CountNear(pixels, QRect(22, 17, 16, 11), qRgb(255, 255, 255), 6), 16 * 11);
        EXPECT_EQ(CountNear(pixels, QRect(2, 2, 16, 11), QColor(Qt::red).rgb(), 6), 0);
        return;
    }
    EXPECT_EQ(CountNear(pixels, QRect(2, 2, 14, 11), qRgb(255, 0, 0), 24), 14 * 11);
    EXPECT_EQ(CountNear(pixels, QRect(24, 2, 14, 11), qRgb(0, 255, 0), 24), 14 * 11);
    EXPECT_EQ(CountNear(pixels, QRect(2, 17, 14, 11), qRgb(0, 0, 255), 24), 14 * 11);
    EXPECT_EQ(CountNear(pixels, QRect(24, 17, 14, 11), qRgb(255, 255, 255), 24), 14 * 11);
}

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
    EXPECT_EQ(LoadError("bad.jpg", "not a JPEG at all"),
              "JPEG error #" + std::to_string(JERR_NO_SOI));
}

TEST_F(JpegErrorTest, ATruncatedPhotoShowsAsFarAsItDecodes) {
    // Cut in the middle of the scan: the top half decodes, the rest comes out grey.
    const QByteArray whole = JpegFile(Quarters(64, 64), TJpegKind::Rgb);
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    Load("cut.jpg", whole.left(scan + (whole.size() - scan) / 2));
    const QImage pixels = Picture.Graphic()->Pixels();
    ASSERT_EQ(pixels.size(), QSize(64, 64));
    EXPECT_EQ(CountNear(pixels, QRect(4, 2, 24, 12), qRgb(255, 0, 0), 24), 24 * 12);
    EXPECT_EQ(CountNear(pixels, QRect(36, 2, 24, 12), qRgb(0, 255, 0), 24), 24 * 12);
    EXPECT_EQ(CountNear(pixels, QRect(4, 40, 56, 20), qRgb(0, 0, 255), 24), 0);
}

TEST_F(JpegErrorTest, ScansChargeTheBudget) {
    const QByteArray jpeg = JpegFile(Quarters(8, 8), TJpegKind::Rgb, TJpegCoding::ManyScans);
    EXPECT_EQ(ErrorWithinWork(ReadJpeg, jpeg, 4096.0 * 100), "JPEG error: too many scans");
    EXPECT_EQ(ErrorWithinWork(ReadJpeg, jpeg, 4096.0 * 100000), "");
}

// Found by fuzzing: an arithmetic-coded file of 354 bytes that declared 2015 x 63496 pixels
// decoded the whole picture from zeros once its data ran out.
TEST_F(JpegErrorTest, AnArithmeticCodedFileWithTooLittleDataForItsSizeIsRefused) {
    QByteArray jpeg = JpegFile(Quarters(16, 16), TJpegKind::Rgb, TJpegCoding::Arithmetic);
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC9", 2));
    ASSERT_GE(sof, 0);
    jpeg[sof + 5] = '\xF8'; // height 63496
    jpeg[sof + 6] = '\x08';
    jpeg[sof + 7] = '\x07'; // width 2015
    jpeg[sof + 8] = '\xDF';
    EXPECT_EQ(
        LoadError("bomb.jpg", jpeg).rfind("JPEG error: too little data for 2015 x 63496 pixels", 0),
        0u);
}

} // namespace
