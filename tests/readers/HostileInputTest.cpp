#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "EnhancedMetafile.h"
#include "Exceptions.h"
#include "WmfPlayer.h"

namespace {

void PutLe32(QByteArray& bytes, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutLe16(QByteArray& bytes, qsizetype at, std::uint16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}

QByteArray HugeBitmap() {
    QByteArray bmp = BmpFile(Quarters(4, 4));
    PutLe32(bmp, 18, 65535);
    PutLe32(bmp, 22, 65535);
    return bmp;
}

QByteArray HugeJpeg() {
    QByteArray jpeg = JpegFile(Quarters(8, 8), TJpegKind::Rgb);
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
    const qsizetype descriptor = gif.indexOf(',', 13);
    PutLe16(gif, descriptor + 5, static_cast<std::uint16_t>(frameWidth));
    PutLe16(gif, descriptor + 7, static_cast<std::uint16_t>(frameHeight));
    return gif;
}

struct HugeCase {
    const char* Name;
    const char* File;
    QByteArray Bytes;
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
        HugeCase{"PlaceableBitmap", "dib.wmf",
                 TWmfBuilder(0, 0, 100, 100, 96).StretchDibDeclared(65535, 65535, 16).Finish(),
                 "65535 x 65535"},
        HugeCase{"EnhancedFrame", "huge.emf", TEmfBuilder(65535, 65535, 100, 100, 1, 1).Finish(),
                 "65535 x 65535"},
        HugeCase{"EnhancedBitmap", "dib.emf",
                 TEmfBuilder(1000, 1000).StretchDib(0, 0, 10, 10, 65535, 65535, 16).Finish(),
                 "65535 x 65535"}),
    [](const auto& info) { return std::string(info.param.Name); });

using WorkLimitTest = ReaderTest;

TEST_F(WorkLimitTest, MillionsOfTinyWindowsMetafileRecordsAreRefused) {
    TWmfBuilder wmf(0, 0, 10, 10, 96);
    for (std::size_t i = 0; i <= TWmfPlayer::kMaxRecords; ++i)
        wmf.Record(0x0102, {1});
    EXPECT_EQ(LoadError("many.wmf", wmf.Finish()), "メタファイルのレコードが多すぎます (上限 " +
                                                       std::to_string(TWmfPlayer::kMaxRecords) +
                                                       ")");
}

TEST_F(WorkLimitTest, TooManyEnhancedMetafileRecordsAreRefused) {
    TEmfBuilder emf(1000, 1000);
    for (std::size_t i = 0; i < kMaxEnhancedMetafileRecords; ++i)
        emf.Record(18, {1});
    EXPECT_EQ(LoadError("many.emf", emf.Finish()), "メタファイルのレコードが多すぎます (上限 " +
                                                       std::to_string(kMaxEnhancedMetafileRecords) +
                                                       ")");
}

TEST_F(WorkLimitTest, DrawingWithoutEndOverTheWholePictureIsRefused) {
    TWmfBuilder wmf(0, 0, 16384, 16384, 96);
    for (int i = 0; i < 20; ++i)
        wmf.Rectangle(0, 0, 16384, 16384);
    EXPECT_EQ(LoadError("busy.wmf", wmf.Finish()), "メタファイルの描画が多すぎます");
}

TEST_F(WorkLimitTest, SmallDrawingsInLargeNumbersAreDrawn) {
    TWmfBuilder wmf(0, 0, 100, 100, 96);
    for (int i = 0; i < 100000; ++i)
        wmf.Rectangle(i % 90, i % 90, i % 90 + 10, i % 90 + 10);
    EXPECT_EQ(LoadError("small.wmf", wmf.Finish()), "");
}

} // namespace
