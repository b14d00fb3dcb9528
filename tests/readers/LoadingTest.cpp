/*
 * Checks how the picture loader picks a reader for a file and what it keeps afterwards. Each test
 * builds its files in memory and, apart from the one that only lists the registered formats, loads
 * them into the fixture's Picture, then looks at the class or size of the graphic held there.
 * Successive loads in a test reuse that Picture, so each check has to come before the next load.
 * The last test also passes a read request, to compare a reading for the size alone with a full
 * one.
 */
#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include "GifImage.h"
#include "Icon.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "PixelGraphic.h"

#include "Exceptions.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

namespace {

using LoadingTest = ReaderTest;

TEST_F(LoadingTest, ExactlyTheProgramsFormatsAreRegistered) {
    QStringList extensions;
    for (const TFileFormat& f : TPicture::FileFormats())
        extensions.append(f.Extension);
    // List equality depends on order, so sorting makes the check independent of the order of
    // registration.
    extensions.sort();
    EXPECT_EQ(extensions, QStringList({"bmp", "emf", "gif", "ico", "jpeg", "jpg", "wmf"}));
}

TEST_F(LoadingTest, UpperCaseExtensionsOpenLikeLowerCaseOnes) {
    Load("PHOTO.JPG", JpegFile(Quarters(8, 8), TJpegKind::Rgb));
    EXPECT_NE(dynamic_cast<TJPEGImage*>(Picture.Graphic()), nullptr);
    Load("Photo.Jpeg", JpegFile(Quarters(8, 8), TJpegKind::Rgb));
    EXPECT_NE(dynamic_cast<TJPEGImage*>(Picture.Graphic()), nullptr);
    Load("ANIM.GIF",
         GifFile(2, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0, {{0, 0, 2, 2, {0, 1, 1, 0}}}));
    EXPECT_NE(dynamic_cast<TGIFImage*>(Picture.Graphic()), nullptr);
    Load("PICTURE.BMP", BmpFile(Quarters(8, 8)));
    EXPECT_NE(Picture.AsBitmap(), nullptr);
    Load("APP.ICO", IcoFile({Quarters(16, 16)}));
    EXPECT_NE(dynamic_cast<TIcon*>(Picture.Graphic()), nullptr);
    Load("DRAWING.WMF", TWmfBuilder(0, 0, 96, 96, 96).Finish());
    EXPECT_NE(dynamic_cast<TMetafile*>(Picture.Graphic()), nullptr);
}

TEST_F(LoadingTest, APngIsRefusedByItsExtensionAndLeavesThePicture) {
    Load("picture.bmp", BmpFile(Quarters(4, 4)));
    const TGraphic* before = Picture.Graphic();
    // The bytes are a real PNG, so the refusal cannot be put down to damaged contents.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Quarters(4, 4).save(&buffer, "PNG");
    }
    EXPECT_EQ(LoadError("photo.png", png), "Unknown picture file extension (.png)");
    EXPECT_EQ(Picture.Graphic(), before);
}

TEST_F(LoadingTest, BothMetafileExtensionsTellTheKindsApartByContents) {
    // The frame is in hundredths of a millimetre: 2000 is 20 mm, and 20 / 25.4 * 96 = 75.6, which
    // rounds to 76 pixels.
    const QByteArray emf = TEmfBuilder(2000, 1000).Finish();
    const QByteArray wmf = TWmfBuilder(0, 0, 192, 96, 96).Finish();
    Load("enhanced.wmf", emf);
    EXPECT_EQ(Picture.Width(), 76); // 20 mm at 96 pixels per inch
    Load("placeable.emf", wmf);
    EXPECT_EQ(Picture.Width(), 192);
    EXPECT_EQ(Picture.Height(), 96);
}

// A reading that asks only for the size answers it for every format, from the header, with no
// pixels decoded or drawn; a file whose header fails is refused all the same.
TEST_F(LoadingTest, AReadingForTheSizeAloneAnswersItForEveryFormat) {
    QByteArray pngIcon;
    {
        QBuffer buffer(&pngIcon);
        buffer.open(QIODevice::WriteOnly);
        Quarters(20, 10).save(&buffer, "PNG");
    }
    // An icon directory with one 20 x 10 entry of 32 bits; the length is given because the literal
    // holds zero bytes.
    QByteArray directory("\0\0\1\0\1\0\x14\x0A\0\0\1\0\x20\0", 14);
    // The entry ends with the image's byte count and its offset, both little-endian: 6 bytes of
    // header and 16 of entry put the PNG at 22.
    for (const std::uint32_t v : {static_cast<std::uint32_t>(pngIcon.size()), 22u})
        for (int i = 0; i < 4; ++i)
            directory.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    TWmfBuilder plain(0, 0, 1, 1, 96);
    // Cutting off the 22-byte placeable header below leaves this window as the only source of the
    // size, so 30 x 20 is expected and not the 1 x 1 frame.
    plain.WindowExtent(30, 20).Rectangle(0, 0, 30, 20);
    const struct {
        const char* File;
        QByteArray Bytes;
        QSize Size;
    } cases[] = {
        {"picture.bmp", BmpFile(Quarters(12, 8)), {12, 8}},
        {"photo.jpg", JpegFile(Quarters(16, 8), TJpegKind::Rgb), {16, 8}},
        {"frame.gif",
         GifFile(6, 4, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0, {{0, 0, 2, 2, {0, 1, 1, 0}}}),
         {6, 4}},
        {"app.ico", IcoFile({Quarters(16, 16)}), {16, 16}},
        {"png.ico", directory + pngIcon, {20, 10}},
        {"drawing.emf", TEmfBuilder(2000, 1000).Rectangle(0, 0, 10, 10).Finish(), {76, 38}},
        {"drawing.wmf", TWmfBuilder(0, 0, 192, 96, 96).Rectangle(0, 0, 10, 10).Finish(), {192, 96}},
        {"plain.wmf", plain.Finish().mid(22), {30, 20}},
    };
    TReadRequest sizeOnly;
    sizeOnly.SizeOnly = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Picture.LoadFromFile(WriteFile(c.File, c.Bytes), sizeOnly);
        ASSERT_NE(Picture.Graphic(), nullptr);
        EXPECT_NE(dynamic_cast<const TPictureSize*>(Picture.Graphic()), nullptr);
        EXPECT_EQ(QSize(Picture.Width(), Picture.Height()), c.Size);
        // Metafiles have no pixels after a full load either, so for them the class check above is
        // the one that tells the two readings apart.
        EXPECT_TRUE(Picture.Graphic()->Pixels().isNull());
        Picture.LoadFromFile(WriteFile(c.File, c.Bytes));
        EXPECT_EQ(dynamic_cast<const TPictureSize*>(Picture.Graphic()), nullptr);
        EXPECT_EQ(QSize(Picture.Width(), Picture.Height()), c.Size);
    }
    EXPECT_THROW(Picture.LoadFromFile(WriteFile("noise.bmp", "BM and no header"), sizeOnly),
                 Exception);
}

} // namespace
