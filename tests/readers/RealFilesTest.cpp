// Files made by the programs people make them with (tests/data/pictures, written by its
// make-pictures.sh), against the pixels an independent decoder showed for them then: djpeg for
// JPEGs, ImageMagick for bitmaps and GIFs, LibreOffice for metafiles.
#include "ReaderTestSupport.h"

#include <ostream>

#include "JpegImage.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(CALENDARX_TEST_DATA "/pictures/") + QString::fromLatin1(name);
}

QByteArray FixtureBytes(const char* name) {
    QFile file(Fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QImage Reference(const char* name) {
    return QImage(Fixture(name)).convertToFormat(QImage::Format_RGB32);
}

// The largest difference of any channel of any pixel; -1 for pictures of different sizes.
int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The part of the picture within the bounding box of its pixels that are not white, as the
// metafile references were cut from LibreOffice's page.
QImage Drawing(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

// The share of cells of `cell` x `cell` pixels whose mean colours differ by at most `tolerance`
// in every channel, over the area both pictures cover: antialiasing and glyph shapes move
// single pixels, a drawing that is wrong changes whole cells.
double MatchingCells(const QImage& a, const QImage& b, int cell, int tolerance) {
    const int width = std::min(a.width(), b.width()), height = std::min(a.height(), b.height());
    int cells = 0, matching = 0;
    for (int top = 0; top + cell <= height; top += cell)
        for (int left = 0; left + cell <= width; left += cell) {
            long sums[2][3] = {};
            for (int y = top; y < top + cell; ++y)
                for (int x = left; x < left + cell; ++x)
                    for (int i = 0; i < 2; ++i) {
                        const QRgb p = (i == 0 ? a : b).pixel(x, y);
                        sums[i][0] += qRed(p);
                        sums[i][1] += qGreen(p);
                        sums[i][2] += qBlue(p);
                    }
            bool close = true;
            for (int c = 0; c < 3; ++c)
                close &= std::abs(sums[0][c] - sums[1][c]) <= long{tolerance} * cell * cell;
            ++cells;
            matching += close ? 1 : 0;
        }
    return cells == 0 ? 0 : double(matching) / cells;
}

struct PixelFile {
    const char* Name;
    const char* File;
    const char* Reference;
    friend void PrintTo(const PixelFile& c, std::ostream* os) { *os << c.Name; }
};

class PixelFileTest : public ReaderTest, public ::testing::WithParamInterface<PixelFile> {};

TEST_P(PixelFileTest, ShowsThePixelsOfTheReferenceDecoder) {
    Load(GetParam().File, FixtureBytes(GetParam().File));
    const QImage pixels = Picture.Graphic()->Pixels().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(LargestDifference(pixels, Reference(GetParam().Reference)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PixelFileTest,
    ::testing::Values(
        // 5-bit channels reach 255.
        PixelFile{"Bitmap555", "imagemagick-555.bmp", "imagemagick-555.png"},
        PixelFile{"TopDownBitmap", "top-down.bmp", "top-down.png"},
        // Transparency and the screen outside a smaller first frame are white.
        PixelFile{"GifTransparency", "imagemagick-circle.gif", "imagemagick-circle.png"},
        PixelFile{"GifSmallFirstFrame", "imagemagick-small-frame.gif",
                  "imagemagick-small-frame.png"},
        // Warnings do not stop the decoding; a cut-off file shows as far as it decodes.
        PixelFile{"JpegExtraneousBytes", "cjpeg-extraneous-bytes.jpg",
                  "cjpeg-extraneous-bytes.png"},
        PixelFile{"JpegWithoutEndMarker", "cjpeg-no-end-marker.jpg", "cjpeg-no-end-marker.png"},
        PixelFile{"JpegTruncated", "cjpeg-truncated.jpg", "cjpeg-truncated.png"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct MetafileFile {
    const char* Name;
    const char* File;
    const char* Reference;
    QSize Size; // the frame at 96 pixels per inch
    friend void PrintTo(const MetafileFile& c, std::ostream* os) { *os << c.Name; }
};

class MetafileFileTest : public ReaderTest, public ::testing::WithParamInterface<MetafileFile> {};

TEST_P(MetafileFileTest, DrawsWhatLibreOfficeDraws) {
    Load(GetParam().File, FixtureBytes(GetParam().File));
    EXPECT_EQ(QSize(Picture.Width(), Picture.Height()), GetParam().Size);
    const QImage ours = Drawing(Rendered());
    const QImage reference = Drawing(Reference(GetParam().Reference));
    EXPECT_LE(std::abs(ours.width() - reference.width()), 2);
    EXPECT_LE(std::abs(ours.height() - reference.height()), 2);
    EXPECT_GE(MatchingCells(ours, reference, 8, 40), 0.9);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MetafileFileTest,
    ::testing::Values(
        // Text without advances (offDx 0).
        MetafileFile{"GnuplotEmf", "gnuplot-plot.emf", "gnuplot-plot.png", {598, 359}},
        // A frame whose top is negative.
        MetafileFile{
            "PstoeditEmf", "pstoedit-negative-top.emf", "pstoedit-negative-top.png", {213, 141}},
        // Kanji in charset 134 (GB2312), ANSI text in cp1252.
        MetafileFile{"LibreOfficeText", "libreoffice-text.wmf", "libreoffice-text.png", {302, 113}},
        // A radial gradient clipped to its ellipse by XOR raster operations.
        MetafileFile{"LibreOfficeGradient",
                     "libreoffice-gradient.wmf",
                     "libreoffice-gradient.png",
                     {151, 113}}),
    [](const auto& info) { return std::string(info.param.Name); });

using JpegOrientationTest = ReaderTest;

TEST_F(JpegOrientationTest, TheExifOrientationIsReportedAndThePixelsStayAsStored) {
    Load("phone.jpg", FixtureBytes("exiftool-orientation-6.jpg"));
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(Picture.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Orientation(), 6);
    EXPECT_EQ(jpeg->Width(), 64);
    Load("plain.jpg", FixtureBytes("cjpeg-no-end-marker.jpg"));
    EXPECT_EQ(dynamic_cast<const TJPEGImage*>(Picture.Graphic())->Orientation(), 1);
}

} // namespace
