// The PNG encoder: files that Qt and libpng read back with exactly the pixels written.
#include "PngEncoder.h"
#include "PieceDeflater.h"

#include "CalendarX.h"
#include "Exceptions.h"
#include "ImageCompare.h"
#include "LibpngDecode.h"
#include "TestFonts.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <string>
#include <zlib.h>

namespace {

// A PNG opens with an 8-byte signature, then the IHDR chunk: 4 bytes of length, 4 of type, 4 of
// width, 4 of height and 1 of bit depth. The colour type comes next, at 8 + 16 + 1 = 25.
int ColourType(const QByteArray& file) { return static_cast<unsigned char>(file.at(25)); }

QImage Picture(int width, int height, const std::function<QRgb(int, int)>& colour,
               QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colour(x, y));
    return image;
}

// A calendar picture: black and red antialiased text and grid lines on white.
QImage CalendarPicture() {
    TCalendarX calendar;
    calendar.Canvas().Font().Assign(Font8x16());
    calendar.SetCount(24);
    calendar.SetColC(2);
    calendar.SetLines(true);
    calendar.SetCalendarEnabled(true);
    return calendar.Picture().AsBitmap()->Image();
}

QImage ThreeColours(int width, int height) {
    return Picture(width, height, [](int x, int y) {
        const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0)};
        // Runs of three pixels share a colour, and each row starts one colour further on, as 7 % 3
        // = 1: row 0 starts white, row 1 black, row 2 red.
        return colours[(x / 3 + y * 7) % 3];
    });
}

QImage Noise(int width, int height) {
    // The fixed seed makes a failure repeatable; the OR below sets alpha to 255, so only the
    // colour is random.
    QRandomGenerator random(42);
    return Picture(width, height, [&](int, int) { return random.generate() | 0xFF000000U; });
}

struct RoundTrip {
    // Ends the test's name, so it must be unique in the suite and hold only letters, digits and
    // underscores.
    std::string Name;
    std::function<QImage()> Make;
    int ColourType; // 2 RGB, 3 palette, 6 RGBA
};

class PngRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PngRoundTrip, QtAndLibpngReadThePixelsWritten) {
    const QImage image = GetParam().Make();
    const QByteArray png = EncodePng(image);
    EXPECT_EQ(ColourType(png), GetParam().ColourType);

    const QImage byQt = QImage::fromData(png, "PNG");
    ASSERT_FALSE(byQt.isNull());
    const QImage byLibpng = DecodeWithLibpng(png);
    ASSERT_FALSE(byLibpng.isNull());
    if (image.hasAlphaChannel()) {
        // RGBA8888 is not premultiplied, so the colour under alpha 0 must survive too.
        // DecodeWithLibpng's result is compared unconverted, and QImage's == wants equal formats,
        // so it must be RGBA8888 already.
        const QImage expected = image.convertToFormat(QImage::Format_RGBA8888);
        EXPECT_EQ(byQt.convertToFormat(QImage::Format_RGBA8888), expected);
        EXPECT_EQ(byLibpng, expected);
    } else {
        EXPECT_EQ(FirstDifference(byQt, image), "");
        EXPECT_EQ(FirstDifference(byLibpng, image), "");
    }
}

// The expected type follows from the colours a picture holds: up to 256 opaque ones give a
// palette, more give RGB, and translucency gives RGBA. Noise(1, 1) has a single colour and so
// expects 3.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngRoundTrip,
    testing::Values(
        RoundTrip{"OnePixel", [] { return ThreeColours(1, 1); }, 3},
        RoundTrip{"OnePixelRgb", [] { return Noise(1, 1); }, 3},
        RoundTrip{"FewColoursOddWidth", [] { return ThreeColours(333, 77); }, 3},
        RoundTrip{"OneColumn", [] { return ThreeColours(1, 901); }, 3},
        RoundTrip{"Calendar", CalendarPicture, 3},
        // Large enough to be compressed in several strips.
        RoundTrip{"ManyColoursOddWidth", [] { return Noise(1001, 999); }, 2},
        RoundTrip{"ManyColoursOneRow", [] { return Noise(1777, 1); }, 2},
        RoundTrip{"SmoothGradient",
                  [] {
                      return Picture(1537, 1023,
                                     [](int x, int y) { return qRgb(x % 256, y % 256, x / 7); });
                  },
                  2},
        // Bands of equal rows across the strips' edges, as blank lines give.
        RoundTrip{"RepeatedRows",
                  [] {
                      // Blue changes only every 37 rows: rows 0 to 36 are identical, and row 37
                      // starts a band with blue 9.
                      return Picture(1201, 901, [](int x, int y) {
                          return qRgb(x % 256, x / 256 * 40, y / 37 * 9);
                      });
                  },
                  2},
        RoundTrip{"ExactlyTheLargestPalette",
                  [] { return Picture(16, 16, [](int x, int y) { return qRgb(x, y, 9); }); }, 3},
        RoundTrip{"OneColourTooManyForAPalette",
                  [] {
                      // Column 256 wraps red to 0 but raises green to 1, so one row alone holds
                      // 257 colours, past the 256 a palette can index.
                      return Picture(257, 3,
                                     [](int x, int y) { return qRgb(x % 256, x / 256, y == 0); });
                  },
                  2},
        RoundTrip{"Translucent",
                  [] {
                      return Picture(
                          301, 211,
                          [](int x, int y) { return qRgba(x % 256, y, 7, (x + y) % 256); },
                          QImage::Format_ARGB32);
                  },
                  6},
        RoundTrip{"Indexed8Input",
                  [] {
                      QImage image = ThreeColours(99, 41).convertToFormat(QImage::Format_Indexed8);
                      return image;
                  },
                  3}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return info.param.Name; });

TEST(PngEncoder, NoLargerThanQtsWriterAllowsOnACalendar) {
    const QImage image = CalendarPicture();
    QByteArray byQt;
    QBuffer buffer(&byQt);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    EXPECT_LE(EncodePng(image).size(), byQt.size() * 3 / 2);
}

TEST(PngEncoder, RefusesANullImage) { EXPECT_THROW(EncodePng(QImage()), Exception); }

// Pieces compressed on their own join into one deflate stream: empty pieces, pieces of every
// small length (the flush lands at every bit position), noise that is stored, text in many blocks.
TEST(PieceDeflater, JoinedPiecesInflateToTheConcatenatedData) {
    QRandomGenerator random(7);
    std::vector<QByteArray> parts;
    // The letters drawn from number length % 5 + 1: length 5 uses only 'a', length 7 'a' to 'c',
    // so how well a piece compresses varies along with its length.
    for (int length = 0; length < 200; ++length) {
        QByteArray part(length, '\0');
        for (char& c : part)
            c = static_cast<char>('a' + random.bounded(length % 5 + 1));
        parts.push_back(part);
    }
    QByteArray noise(200000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random.bounded(256));
    QByteArray text;
    while (text.size() < 3000000)
        text += "1 2 3 4 5 6 7 8 9 10 11 12 13 14 " + QByteArray::number(text.size() % 977);
    // An empty piece also stands between two large ones, and the last one repeats 70001 bytes of
    // noise, more than the 65535 a single stored block can hold.
    parts.insert(parts.end(), {noise, QByteArray(), text, noise.left(70001)});

    TPieceDeflater deflater;
    std::string joined;
    QByteArray expected;
    for (const QByteArray& part : parts) {
        deflater.Compress(reinterpret_cast<const std::uint8_t*>(part.constData()),
                          static_cast<std::size_t>(part.size()), joined);
        expected += part;
    }
    // No piece marks the end of the stream; without this block inflate would run out of input and
    // not return Z_STREAM_END.
    joined += kFinalDeflateBlock;

    z_stream stream{};
    // Negative window bits select raw deflate, with no zlib header or checksum, so the comparison
    // at the end is what proves the bytes.
    ASSERT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
    // Sixteen spare bytes let surplus output show as a longer result instead of stopping inflate
    // at the expected size.
    QByteArray inflated(expected.size() + 16, '\0');
    stream.next_in = reinterpret_cast<unsigned char*>(joined.data());
    stream.avail_in = static_cast<uInt>(joined.size());
    stream.next_out = reinterpret_cast<unsigned char*>(inflated.data());
    stream.avail_out = static_cast<uInt>(inflated.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    // Bytes left over would mean that the stream ended before the last of the joined data.
    EXPECT_EQ(stream.avail_in, 0u);
    inflated.resize(static_cast<qsizetype>(stream.total_out));
    inflateEnd(&stream);
    EXPECT_TRUE(inflated == expected);
}

} // namespace
