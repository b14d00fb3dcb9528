#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "DeviceIndependentBitmap.h"
#include "Icon.h"

#include <QBuffer>

namespace {

using BitmapIconTest = ReaderTest;

TEST_F(BitmapIconTest, ABitmapFileBecomesABitmapWithItsPixels) {
    const QImage quarters = Quarters(10, 6);
    Load("picture.bmp", BmpFile(quarters));
    ASSERT_NE(Picture.AsBitmap(), nullptr);
    // Both sides are converted because QImage treats images of different formats as unequal even
    // when they look the same.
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
    // An icon offers no pixels of its own, so the test has to render it to see them.
    EXPECT_TRUE(Picture.Graphic()->Pixels().isNull());
    const QImage drawn = Rendered();
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(255, 255, 255)); // transparent over white
    // One of the 256 pixels was made transparent, which leaves 255 blue ones.
    EXPECT_EQ(CountNear(drawn, drawn.rect(), qRgb(0, 0, 255), 0), 16 * 16 - 1);
}

struct DamagedCase {
    const char* Name;
    const char* File;
    QByteArray Bytes;
    const char* Message;
    // Lets a failure print the case's name where the test library would otherwise dump the bytes
    // of the struct.
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.Name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in the test base class a
// second time, next to the one from ReaderTest.
class DamagedFileTest : public ReaderTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, GetsItsFormatsMessageAndLeavesThePicture) {
    // A good picture is loaded first, so that there is something a failed load could wrongly
    // replace.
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
    // The offset is little-endian, so a 1 in its third byte means 65536, far past the end of a 4 x
    // 4 bitmap.
    bmp[12] = '\x01';
    return bmp;
}

// "BM" and a header whose size fields are valid but whose planes and sizes are noise: damaged,
// not too large.
QByteArray NoiseAfterSignature() {
    QByteArray bmp = BmpFile(Quarters(4, 4));
    // Writes the value with its lowest byte first, as the bitmap header stores numbers.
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
    // Skips the four letters of the chunk's type and four bytes of its data, so the change hits
    // the compressed pixels while the chunk's length stays right.
    png[png.indexOf("IDAT") + 8] = '\x55';
    // The length is given because the bytes contain zeros. These 14 bytes are the 6-byte header
    // and the first 8 of the 16-byte entry; the loop adds the PNG's size and its offset, 6 + 16 =
    // 22.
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
        DamagedCase{
            "IconThatIsAGif", "gif.ico",
            GifFile(2, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0, {{0, 0, 2, 2, {0, 1, 1, 0}}}),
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

void Put(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A bottom-up DIB of width x height pixels at `bitCount` bits whose header says it uses `used`
// colours, with `tableColors` entries of colour table (all red) and, unless `bits` is false,
// bits of colour 0 after them.
QByteArray PalettedDib(int width, int height, int bitCount, std::uint32_t used, int tableColors,
                       bool bits = true) {
    const int stride = ((width * bitCount + 31) / 32) * 4;
    QByteArray dib;
    for (const std::uint32_t v :
         {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        Put(dib, v, 4);
    Put(dib, 1, 2);
    Put(dib, static_cast<std::uint32_t>(bitCount), 2);
    for (const std::uint32_t v :
         {0u, static_cast<std::uint32_t>(stride * height), 3780u, 3780u, used, 0u})
        Put(dib, v, 4);
    for (int i = 0; i < tableColors; ++i)
        Put(dib, 0x00FF0000, 4);
    if (bits) dib.append(QByteArray(qsizetype{stride} * height, '\0'));
    return dib;
}

QByteArray BmpFileOf(const QByteArray& dib, int tableColors) {
    QByteArray bmp("BM");
    const auto header = static_cast<std::uint32_t>(kBitmapFileHeaderSize);
    Put(bmp, header + static_cast<std::uint32_t>(dib.size()), 4);
    Put(bmp, 0, 4);
    Put(bmp, header + 40 + 4 * static_cast<std::uint32_t>(tableColors), 4);
    return bmp + dib;
}

// A metafile of 20 x 20 pixels with the DIB stretched over it.
QByteArray MetafileWith(const QByteArray& dib, int width, int height) {
    QByteArray params;
    Put(params, 0x00CC0020, 4);
    for (int v : {0, height, width, 0, 0, 20, 20, 0, 0})
        Put(params, static_cast<std::uint32_t>(v), 2);
    TWmfBuilder wmf(0, 0, 20, 20, 96);
    wmf.RecordBytes(0x0F43, params + dib);
    return wmf.Finish();
}

// A colour table longer than the bit count allows (200 colours for 4 bits), or running past the
// DIB's bytes, marks the DIB damaged as soon as its header is read: a bitmap file is refused, a
// metafile's DIB is not drawn, and a size it declares is not even looked at.
TEST_F(BitmapIconTest, ADibWhosePaletteDoesNotFitIsRefused) {
    // The same DIBs with tables that fit are read (red, as their table says).
    Load("fits.bmp", BmpFileOf(PalettedDib(4, 4, 4, 16, 16), 16));
    EXPECT_EQ(Rendered().pixel(1, 1), qRgb(255, 0, 0));
    Load("fits.wmf", MetafileWith(PalettedDib(4, 4, 8, 0, 256), 4, 4));
    EXPECT_EQ(Rendered().pixel(10, 10), qRgb(255, 0, 0));

    EXPECT_EQ(LoadError("colours.bmp", BmpFileOf(PalettedDib(4, 4, 4, 200, 200), 200)),
              "Bitmap image is not valid");
    const struct {
        const char* Name;
        QByteArray Dib;
        int Width, Height;
    } metafiles[] = {
        {"more colours than 4 bits", PalettedDib(4, 4, 4, 200, 200), 4, 4},
        // 256 colours (1024 bytes) said, 16 there, and no bits: 30000 x 30000 pixels would be too
        // large to read.
        {"table past the bytes", PalettedDib(30000, 30000, 8, 0, 16, false), 30000, 30000},
    };
    for (const auto& c : metafiles) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LoadError("palette.wmf", MetafileWith(c.Dib, c.Width, c.Height)), "");
        const QImage drawn = Rendered();
        EXPECT_EQ(CountNear(drawn, drawn.rect(), qRgb(255, 255, 255), 0), 400);
    }
}

// Bitmaps whose header is the 40-byte one followed by its red, green and blue masks (52 bytes)
// and its alpha mask (56 bytes), as image editors write 32-bit bitmaps with alpha.
TEST_F(BitmapIconTest, BitmapsWithTheMaskHeadersOpen) {
    const QRgb colors[] = {qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)};
    for (const std::uint32_t headerSize : {52u, 56u}) {
        SCOPED_TRACE(headerSize);
        QByteArray dib;
        for (const std::uint32_t v : {headerSize, 2u, 2u})
            Put(dib, v, 4);
        Put(dib, 1, 2);
        Put(dib, 32, 2);
        for (const std::uint32_t v :
             {3u, 16u, 3780u, 3780u, 0u, 0u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu})
            Put(dib, v, 4);
        if (headerSize == 56) Put(dib, 0xFF000000u, 4);
        for (const QRgb c : colors) // bottom row first
            Put(dib, c, 4);
        QByteArray bmp("BM");
        Put(bmp, 14 + static_cast<std::uint32_t>(dib.size()), 4);
        Put(bmp, 0, 4);
        Put(bmp, 14 + headerSize, 4);
        Load("masks.bmp", bmp + dib);
        const QImage drawn = Rendered();
        ASSERT_EQ(drawn.size(), QSize(2, 2));
        EXPECT_EQ(drawn.pixel(0, 1), colors[0]);
        EXPECT_EQ(drawn.pixel(1, 1), colors[1]);
        EXPECT_EQ(drawn.pixel(0, 0), colors[2]);
        EXPECT_EQ(drawn.pixel(1, 0), colors[3]);
    }
}

// Bitmaps hold every pixel they declare (raw rows; RLE codes that reach the last row): a few
// bytes declaring a large picture are damaged, and refused before anything is decoded. The same
// headers with their bits open.
TEST_F(BitmapIconTest, BitmapsWhoseBitsAreShorterThanTheirPictureAreDamaged) {
    const auto bitmap = [](std::int32_t width, std::int32_t height, int bits, std::uint32_t rle,
                           const QByteArray& data) {
        QByteArray dib;
        for (const std::uint32_t v :
             {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
            Put(dib, v, 4);
        Put(dib, 1, 2);
        Put(dib, static_cast<std::uint32_t>(bits), 2);
        for (const std::uint32_t v : {rle, static_cast<std::uint32_t>(data.size()), 3780u, 3780u})
            Put(dib, v, 4);
        const std::uint32_t colors = bits <= 8 ? 1u << bits : 0;
        Put(dib, colors, 4);
        Put(dib, 0, 4);
        for (std::uint32_t i = 0; i < colors; ++i)
            Put(dib, i == 1 ? 0x00FF0000u : 0x00FFFFFFu, 4);
        return BmpFileOf(dib + data, static_cast<int>(colors));
    };
    const auto rleRows = [](int rows) {
        QByteArray codes;
        for (int i = 0; i < rows; ++i)
            codes.append(QByteArray("\x04\x01\x00\x00", 4)); // 4 red pixels, end of line
        return codes + QByteArray("\x00\x01", 2);
    };
    const struct {
        const char* Name;
        QByteArray Bytes;
        bool Opens;
    } cases[] = {
        {"1-bit 16384 x 16384 in 64 bytes", bitmap(16384, 16384, 1, 0, QByteArray(64, '\xAA')),
         false},
        {"top-down 16384 x 16384 in 64 bytes", bitmap(16384, -16384, 24, 0, QByteArray(64, 'x')),
         false},
        {"RLE8 16384 x 16384 that ends at once", bitmap(16384, 16384, 8, 1, "\x00\x01"), false},
        {"RLE8 of 4 rows that ends after 2", bitmap(4, 4, 8, 1, rleRows(2)), false},
        {"RLE8 of 4 rows", bitmap(4, 4, 8, 1, rleRows(4)), true},
        {"RLE8 of 4 rows without its last line end", bitmap(4, 4, 8, 1, rleRows(4).left(14)), true},
        {"1-bit 4 x 4 without the last row's padding", bitmap(4, 4, 1, 0, QByteArray(13, '\x50')),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LoadError("bits.bmp", c.Bytes), c.Opens ? "" : "Bitmap image is not valid");
        if (c.Opens) {
            EXPECT_EQ(Rendered().pixel(1, 1), qRgb(255, 0, 0));
        }
    }
}

// An icon's first image holds the bits its header declares too.
TEST_F(BitmapIconTest, AnIconWhoseImageIsShorterThanItsHeaderDeclaresIsDamaged) {
    QByteArray ico = IcoFile({Quarters(16, 16).convertToFormat(QImage::Format_ARGB32)});
    ASSERT_EQ(LoadError("whole.ico", ico), "");
    const qsizetype dib = 6 + 16;
    for (const qsizetype at : {dib + 4, dib + 8}) { // 16384 x 16384, the mask's rows counted
        ico[at] = 0;
        ico[at + 1] = at == dib + 4 ? '\x40' : '\x80';
    }
    EXPECT_EQ(LoadError("short.ico", ico), "Icon image is not valid");
}

} // namespace