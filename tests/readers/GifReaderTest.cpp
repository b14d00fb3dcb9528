#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include "Exceptions.h"
#include "GifImage.h"
#include "ReadBudget.h"

#include <gif_lib.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using GifReaderTest = ReaderTest;

constexpr QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);

TGifFrame Filled(int left, int top, int width, int height, std::uint8_t index) {
    return {left, top, width, height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), index)};
}

constexpr QRgb kWhite = qRgb(255, 255, 255);

TEST_F(GifReaderTest, FirstFrameAtItsPlaceOnAWhiteScreen) {
    // Colours: 0 red, 1 blue (background), 2 green. The first frame is 3 x 2 at (2, 1), red
    // with its top-left pixel transparent; the second frame would paint everything green. The
    // screen outside the frame and the transparent pixel show white, as a viewer shows them.
    TGifFrame first = Filled(2, 1, 3, 2, 0);
    first.Indices[0] = 2;
    first.Transparent = 2;
    Load("anim.gif", GifFile(8, 6, {kRed, kBlue, kGreen}, 1, {first, Filled(0, 0, 8, 6, 2)}));

    ASSERT_NE(dynamic_cast<TGIFImage*>(Picture.Graphic()), nullptr);
    const QImage pixels = Picture.Graphic()->Pixels().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pixels.size(), QSize(8, 6));
    EXPECT_EQ(CountNear(pixels, pixels.rect(), kGreen, 0), 0);
    EXPECT_EQ(CountNear(pixels, pixels.rect(), kRed, 0), 5);
    EXPECT_EQ(CountNear(pixels, QRect(3, 1, 2, 1), kRed, 0), 2);
    EXPECT_EQ(CountNear(pixels, QRect(2, 2, 3, 1), kRed, 0), 3);
    EXPECT_EQ(pixels.pixel(2, 1), kWhite);
    EXPECT_EQ(pixels.pixel(0, 0), kWhite);
    EXPECT_EQ(pixels.pixel(7, 5), kWhite);
    EXPECT_EQ(CountNear(pixels, pixels.rect(), kBlue, 0), 0);
}

TEST_F(GifReaderTest, DamagedFilesGetGiflibsOwnMessages) {
    EXPECT_EQ(LoadError("bad.gif", "PNG, not a GIF"), GifErrorString(D_GIF_ERR_NOT_GIF_FILE));
    const QByteArray whole = GifFile(40, 40, {kRed, kBlue}, 1, {Filled(0, 0, 40, 40, 0)});
    EXPECT_EQ(LoadError("cut.gif", whole.left(30)), GifErrorString(D_GIF_ERR_READ_FAILED));
    EXPECT_EQ(LoadError("noframe.gif", GifFile(4, 4, {kRed, kBlue}, 1, {})),
              GifErrorString(D_GIF_ERR_NO_IMAG_DSCR));
}

// The long frame, decoded whole: red where it covers the screen, all of it read.
TEST_F(GifReaderTest, ALongFrameCodedByHandDecodes) {
    for (const QSize frame : {QSize(8, 8), QSize(3000, 3000), QSize(20, 4)}) {
        SCOPED_TRACE(testing::Message() << frame.width() << " x " << frame.height());
        Load("long.gif", LongGif(16, frame.width(), frame.height()));
        const QImage drawn = Rendered();
        const QRect covered = QRect(QPoint(0, 0), frame).intersected(drawn.rect());
        EXPECT_EQ(CountNear(drawn, covered, kRed, 0), covered.width() * covered.height());
        EXPECT_EQ(CountNear(drawn, drawn.rect(), kRed, 0), covered.width() * covered.height());
    }
}

// A reading on another thread, as the window runs it, cancelled while giflib decodes a frame of
// the largest size allowed (2^28 pixels, most of a second to decode): the reader stops at its
// next row and reports the cancel.
TEST_F(GifReaderTest, ACancelledReadingStopsWhileTheFrameIsDecoded) {
    const QString file = WriteFile("long.gif", LongGif(16, 16384, 16384));
    const TGraphicReader reader = TPicture::ReaderFor(file);
    TReadBudget budget;
    std::string outcome;
    std::thread reading([&] {
        try {
            outcome = TPicture::ReadGraphic(reader, file, budget) ? "read" : "nothing";
        } catch (const EAbort&) {
            outcome = "cancelled";
        } catch (const std::exception& e) {
            outcome = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    budget.Cancel();
    reading.join();
    EXPECT_EQ(outcome, "cancelled");
}

} // namespace
