#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include "GifImage.h"
#include "Icon.h"
#include "JpegImage.h"
#include "Metafile.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

namespace {

using LoadingTest = ReaderTest;

TEST_F(LoadingTest, ExactlyTheProgramsFormatsAreRegistered) {
    QStringList extensions;
    for (const TFileFormat& f : TPicture::FileFormats())
        extensions.append(f.Extension);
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
    const QByteArray emf = TEmfBuilder(2000, 1000).Finish();
    const QByteArray wmf = TWmfBuilder(0, 0, 192, 96, 96).Finish();
    Load("enhanced.wmf", emf);
    EXPECT_EQ(Picture.Width(), 76); // 20 mm at 96 pixels per inch
    Load("placeable.emf", wmf);
    EXPECT_EQ(Picture.Width(), 192);
    EXPECT_EQ(Picture.Height(), 96);
}

} // namespace
