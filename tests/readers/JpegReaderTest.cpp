#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "JpegImage.h"

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

struct JpegCase {
    const char* Name;
    TJpegKind Kind;
    bool Progressive;
    friend void PrintTo(const JpegCase& c, std::ostream* os) { *os << c.Name; }
};

class JpegColorTest : public ReaderTest, public ::testing::WithParamInterface<JpegCase> {};

TEST_P(JpegColorTest, DecodesTheWholePictureInItsColours) {
    const JpegCase& c = GetParam();
    Load("photo.jpg", JpegFile(Quarters(40, 30), c.Kind, c.Progressive));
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

INSTANTIATE_TEST_SUITE_P(Kinds, JpegColorTest,
                         ::testing::Values(JpegCase{"Rgb", TJpegKind::Rgb, false},
                                           JpegCase{"Progressive", TJpegKind::Rgb, true},
                                           JpegCase{"Grey", TJpegKind::Grey, false},
                                           JpegCase{"AdobeCmyk", TJpegKind::AdobeCmyk, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

using JpegErrorTest = ReaderTest;

TEST_F(JpegErrorTest, ReportsLibjpegsMessageCode) {
    EXPECT_EQ(LoadError("bad.jpg", "not a JPEG at all"),
              "JPEG エラー #" + std::to_string(JERR_NO_SOI));
}

TEST_F(JpegErrorTest, ATruncatedPhotoIsAnErrorAndLeavesThePreviousPicture) {
    Load("first.jpg", JpegFile(Quarters(16, 16), TJpegKind::Rgb));
    const TGraphic* first = Picture.Graphic();
    const QByteArray whole = JpegFile(Quarters(64, 64), TJpegKind::Rgb);
    EXPECT_EQ(LoadError("cut.jpg", whole.left(whole.size() * 2 / 3)),
              "JPEG エラー #" + std::to_string(JWRN_JPEG_EOF));
    EXPECT_EQ(Picture.Graphic(), first);
}

} // namespace
