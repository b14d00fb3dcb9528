#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "Icon.h"

namespace {

using BitmapIconTest = ReaderTest;

TEST_F(BitmapIconTest, ABitmapFileBecomesABitmapWithItsPixels) {
    const QImage quarters = Quarters(10, 6);
    Load("picture.bmp", BmpFile(quarters));
    ASSERT_NE(Picture.AsBitmap(), nullptr);
    EXPECT_EQ(Picture.AsBitmap()->Image().convertToFormat(QImage::Format_RGB32),
              quarters.convertToFormat(QImage::Format_RGB32));
}

TEST_F(BitmapIconTest, AnIconOpensAtTheSizeOfItsFirstImageAndDrawsItself) {
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(qRgba(0, 0, 255, 255));
    small.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QImage large(32, 32, QImage::Format_ARGB32);
    large.fill(qRgba(255, 0, 0, 255));
    Load("app.ico", IcoFile({small, large}));

    ASSERT_NE(dynamic_cast<TIcon*>(Picture.Graphic()), nullptr);
    EXPECT_EQ(Picture.Width(), 16);
    EXPECT_EQ(Picture.Height(), 16);
    EXPECT_TRUE(Picture.Graphic()->Pixels().isNull());
    const QImage drawn = Rendered();
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(255, 255, 255)); // transparent over white
    EXPECT_EQ(CountNear(drawn, drawn.rect(), qRgb(0, 0, 255), 0), 16 * 16 - 1);
}

struct DamagedCase {
    const char* Name;
    const char* File;
    QByteArray Bytes;
    const char* Message;
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.Name; }
};

class DamagedFileTest : public ReaderTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, GetsItsFormatsMessageAndLeavesThePicture) {
    Load("before.bmp", BmpFile(Quarters(4, 4)));
    const TGraphic* before = Picture.Graphic();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadError(GetParam().File, GetParam().Bytes), GetParam().Message);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the message is the only report";
    EXPECT_EQ(Picture.Graphic(), before);
}

QByteArray Truncated(const QByteArray& bytes, qsizetype size) { return bytes.left(size); }

QByteArray BitsPastTheEnd() {
    QByteArray bmp = BmpFile(Quarters(4, 4));
    bmp[10] = '\x00'; // the bits' offset: 0x10000
    bmp[11] = '\x00';
    bmp[12] = '\x01';
    return bmp;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"BitmapGarbage", "bad.bmp", "this is no bitmap",
                    "ビットマップイメージが不正です"},
        DamagedCase{"BitmapEmpty", "empty.bmp", "", "ビットマップイメージが不正です"},
        DamagedCase{"BitmapTruncated", "cut.bmp", Truncated(BmpFile(Quarters(64, 64)), 40),
                    "ビットマップイメージが不正です"},
        DamagedCase{"BitmapBitsPastTheEnd", "far.bmp", BitsPastTheEnd(),
                    "ビットマップイメージが不正です"},
        DamagedCase{
            "BitmapThatIsAGif", "gif.bmp",
            GifFile(2, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0, {{0, 0, 2, 2, {0, 1, 1, 0}}}),
            "ビットマップイメージが不正です"},
        DamagedCase{"IconThatIsABitmap", "bmp.ico", BmpFile(Quarters(4, 4)),
                    "アイコンイメージが不正です"},
        DamagedCase{"IconGarbage", "bad.ico", "this is no icon", "アイコンイメージが不正です"},
        DamagedCase{
            "IconTruncated", "cut.ico",
            Truncated(IcoFile({Quarters(32, 32).convertToFormat(QImage::Format_ARGB32)}), 30),
            "アイコンイメージが不正です"},
        DamagedCase{"EnhancedMetafileGarbage", "bad.emf", QByteArray(200, 'x'),
                    "メタファイルが不正です"},
        DamagedCase{"WindowsMetafileGarbage", "bad.wmf", "short", "メタファイルが不正です"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
