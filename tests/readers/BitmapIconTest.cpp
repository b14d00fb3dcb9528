#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "Icon.h"

#include <QBuffer>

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

// "BM" and a header whose size fields are valid but whose planes and sizes are noise: damaged,
// not too large.
QByteArray NoiseAfterSignature() {
    QByteArray bmp = BmpFile(Quarters(4, 4));
    const auto put32 = [&](qsizetype at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(18, 1243910489);
    put32(22, 539026763);
    put32(26, 0x7B3A9C01); // planes 0x9C01, 31546 bits a pixel
    return bmp;
}

// An icon whose first image is a PNG with a broken IDAT: libpng must not report it itself.
QByteArray IconOfDamagedPng() {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Quarters(16, 16).save(&buffer, "PNG");
    }
    png[png.indexOf("IDAT") + 8] = '\x55';
    QByteArray ico = QByteArray("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0", 14);
    for (const std::uint32_t v : {static_cast<std::uint32_t>(png.size()), 22u})
        for (int i = 0; i < 4; ++i)
            ico.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return ico + png;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"BitmapGarbage", "bad.bmp", "this is no bitmap", "Bitmap image is not valid"},
        DamagedCase{"BitmapEmpty", "empty.bmp", "", "Bitmap image is not valid"},
        DamagedCase{"BitmapTruncated", "cut.bmp", Truncated(BmpFile(Quarters(64, 64)), 40),
                    "Bitmap image is not valid"},
        DamagedCase{"BitmapBitsPastTheEnd", "far.bmp", BitsPastTheEnd(),
                    "Bitmap image is not valid"},
        DamagedCase{"BitmapNoiseAfterSignature", "noise.bmp", NoiseAfterSignature(),
                    "Bitmap image is not valid"},
        DamagedCase{"IconOfDamagedPng", "png.ico", IconOfDamagedPng(), "Icon image is not valid"},
        DamagedCase{
            "BitmapThatIsAGif", "gif.bmp",
            GifFile(2, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0, {{0, 0, 2, 2, {0, 1, 1, 0}}}),
            "Bitmap image is not valid"},
        DamagedCase{"IconThatIsABitmap", "bmp.ico", BmpFile(Quarters(4, 4)),
                    "Icon image is not valid"},
        DamagedCase{"IconGarbage", "bad.ico", "this is no icon", "Icon image is not valid"},
        DamagedCase{
            "IconTruncated", "cut.ico",
            Truncated(IcoFile({Quarters(32, 32).convertToFormat(QImage::Format_ARGB32)}), 30),
            "Icon image is not valid"},
        DamagedCase{"EnhancedMetafileGarbage", "bad.emf", QByteArray(200, 'x'),
                    "Metafile is not valid"},
        DamagedCase{"WindowsMetafileGarbage", "bad.wmf", "short", "Metafile is not valid"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
