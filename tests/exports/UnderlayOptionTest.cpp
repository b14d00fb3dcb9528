// --underlay: the calendar drawn over a picture file without a display, and the files that
// cannot be used refused before anything is written.
#include "AppRun.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kPhoto = 0x3060A0;

QString MakePhoto(const QTemporaryDir& dir, const QString& name) {
    QImage photo(700, 720, QImage::Format_RGB32);
    photo.fill(kPhoto);
    QString path = dir.filePath(name);
    photo.save(path, "BMP");
    return path;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

} // namespace

TEST(UnderlayOption, PagesAreDrawnOverThePictureWhichShowsAroundThem) {
    QTemporaryDir dir;
    MakePhoto(dir, QStringLiteral("PHOTO.BMP"));
    const TRunResult run =
        RunProgram({"--underlay", "PHOTO.BMP", "--png", "out.png", "--info"}, dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    EXPECT_EQ(run.Err, ""); // no warning about a missing picture
    EXPECT_NE(run.Out.find("\"PictureWidth\": 700, \"PictureHeight\": 720"), std::string::npos)
        << run.Out;

    const QImage out(dir.filePath(QStringLiteral("out.png")));
    ASSERT_EQ(out.size(), QSize(700, 720));
    // The picture in the margin and beyond the 610 x 650 sheet; the page white, with ink.
    EXPECT_EQ(At(out, 5, 5), kPhoto);
    EXPECT_EQ(At(out, 650, 100), kPhoto);
    EXPECT_EQ(At(out, 100, 700), kPhoto);
    EXPECT_EQ(At(out, 30, 30), 0xFFFFFFu);
    int red = 0;
    int photo = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            red += At(out, x, y) == 0xFF0000;
            photo += At(out, x, y) == kPhoto;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(photo, 700 * 720 - 600 * 640);
}

TEST(UnderlayOption, CalendarOnlyAfterwardsGivesTheWhiteSheet) {
    QTemporaryDir dir;
    MakePhoto(dir, QStringLiteral("photo.bmp"));
    const TRunResult run =
        RunProgram({"--underlay", "photo.bmp", "--calendar-only", "--png", "out.png"}, dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    const QImage out(dir.filePath(QStringLiteral("out.png")));
    EXPECT_EQ(out.size(), QSize(610, 650));
    EXPECT_EQ(At(out, 5, 5), 0xFFFFFFu);
}

TEST(UnderlayOption, FilesThatCannotBeUsedExitTwoAndWriteNothing) {
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("broken.bmp")), "BM not a bitmap");
    MakePhoto(dir, QStringLiteral("photo.png"));
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"missing.jpg",
         "Cannot open file " + dir.filePath(QStringLiteral("missing.jpg")).toStdString()},
        {"photo.png", "Unknown picture file extension (.png)"},
        {"broken.bmp", "Bitmap image is not valid"},
        {"noextension", "Unknown picture file extension (.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TRunResult run =
            RunProgram({"--underlay", c.file, "--png", "out.png", "--text", "out.txt"}, dir.path());
        EXPECT_EQ(run.Status, kExitUsage);
        EXPECT_EQ(run.Err, "calendarx: --underlay: " + c.message + "\n");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.png"))));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.txt"))));
    }
}

// A picture smaller than the sheet cuts pages off at its edges: the run says how many months,
// and --info counts only the months drawn whole.
TEST(UnderlayOption, APictureSmallerThanTheSheetSaysWhatIsCutOff) {
    QTemporaryDir dir;
    QImage photo(600, 400, QImage::Format_RGB32);
    photo.fill(kPhoto);
    photo.save(dir.filePath(QStringLiteral("small.bmp")), "BMP");
    const TRunResult run = RunProgram({"--underlay", "small.bmp", "--info"}, dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    // Two rows of three months end above 400 pixels (10 + 16 + 2 x (16 + 128) + ... ), six
    // reach past it.
    EXPECT_EQ(run.Err, "calendarx: the picture (600 x 400) is smaller than the sheet "
                       "(610 x 650); 6 months are cut off; --underlay-fit cover scales it\n");
    EXPECT_NE(run.Out.find("\"RCount\": 12, \"Placed\": 6,"), std::string::npos) << run.Out;

    // Scaled to the sheet, nothing is cut off.
    const TRunResult fitted =
        RunProgram({"--underlay", "small.bmp", "--underlay-fit", "cover", "--info"}, dir.path());
    ASSERT_EQ(fitted.Status, kExitOk) << fitted.Err;
    EXPECT_EQ(fitted.Err, "");
    EXPECT_NE(fitted.Out.find("\"RCount\": 12, \"Placed\": 12,"), std::string::npos);
}

// Without gaps, a month's grid pixel past its right and bottom edge lies on its neighbour or
// outside the sheet: a picture of the sheet's size holds every month whole.
TEST(UnderlayOption, WithoutGapsEveryMonthOfTheSheetIsWhole) {
    QTemporaryDir dir;
    const struct {
        const char* GapW;
        const char* GapH;
        QSize Picture; // the sheet's, CalendarLeft and CalendarTop included
    } cases[] = {{"0", "0", {514, 538}}, {"0", "1", {514, 650}}, {"2", "0", {610, 538}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.GapW) + " " + c.GapH);
        const QStringList gaps{"--gap-w", c.GapW, "--gap-h", c.GapH, "--info"};
        const TRunResult alone = RunProgram(gaps, dir.path());
        ASSERT_EQ(alone.Status, kExitOk) << alone.Err;
        EXPECT_NE(alone.Out.find("\"RCount\": 12, \"Placed\": 12,"), std::string::npos)
            << alone.Out;
        const QString sized = QStringLiteral("sized.bmp");
        QImage photo(c.Picture, QImage::Format_RGB32);
        photo.fill(kPhoto);
        photo.save(dir.filePath(sized), "BMP");
        const TRunResult over = RunProgram(QStringList{"--underlay", sized} + gaps, dir.path());
        ASSERT_EQ(over.Status, kExitOk) << over.Err;
        EXPECT_EQ(over.Err, "");
        EXPECT_NE(over.Out.find("\"Placed\": 12,"), std::string::npos) << over.Out;
    }
}

// Cover and contain give a picture of the sheet's size, the photo centred on it: covering it
// to the edges, or whole inside it with white above and below.
TEST(UnderlayOption, FitModesScaleThePhotoToTheSheet) {
    QTemporaryDir dir;
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(kPhoto);
    photo.save(dir.filePath(QStringLiteral("phone.bmp")), "BMP");
    const struct {
        const char* Fit;
        QRgb Corner; // at the sheet's top-left corner
        QRgb Side;   // in the margin halfway down the left side
    } cases[] = {{"cover", kPhoto, kPhoto}, {"contain", 0xFFFFFF, kPhoto}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fit);
        const TRunResult run = RunProgram(
            {"--underlay", "phone.bmp", "--underlay-fit", c.Fit, "--png", "out.png"}, dir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        EXPECT_EQ(run.Err, "");
        const QImage out(dir.filePath(QStringLiteral("out.png")));
        ASSERT_EQ(out.size(), QSize(610, 650));
        EXPECT_EQ(At(out, 2, 2), c.Corner);
        EXPECT_EQ(At(out, 2, 325), c.Side);
        EXPECT_EQ(At(out, 30, 30), 0xFFFFFFu); // the page, white as ever
    }
    const TRunResult refused = RunProgram(
        {"--underlay", "phone.bmp", "--underlay-fit", "stretch", "--png", "out.png"}, dir.path());
    EXPECT_EQ(refused.Status, kExitUsage);
    EXPECT_EQ(refused.Err, "calendarx: --underlay-fit: 'stretch' is not accepted (accepted: none, "
                           "cover, contain)\n");
}

// A phone photo stored on its side (EXIF orientation 6, 64 x 48 as stored) stands upright when
// fitted: inside the sheet it is taller than wide, with white at its sides; at its own size it
// lies as stored, as the Open command shows it.
TEST(UnderlayOption, AFittedPhotoStandsUprightByItsExifOrientation) {
    QTemporaryDir dir;
    const QString photo =
        QStringLiteral(CALENDARX_TEST_DATA "/pictures/exiftool-orientation-6.jpg");
    const TRunResult fitted = RunProgram(
        {"--underlay", photo, "--underlay-fit", "contain", "--png", "out.png"}, dir.path());
    ASSERT_EQ(fitted.Status, kExitOk) << fitted.Err;
    const QImage out(dir.filePath(QStringLiteral("out.png")));
    ASSERT_EQ(out.size(), QSize(610, 650));
    EXPECT_EQ(At(out, 2, 325), 0xFFFFFFu); // white beside the upright photo
    EXPECT_NE(At(out, 305, 2), 0xFFFFFFu); // the photo from top to bottom
    EXPECT_NE(At(out, 305, 647), 0xFFFFFFu);

    const TRunResult own = RunProgram({"--underlay", photo, "--info"}, dir.path());
    ASSERT_EQ(own.Status, kExitOk) << own.Err;
    EXPECT_NE(own.Out.find("\"PictureWidth\": 64, \"PictureHeight\": 48"), std::string::npos)
        << own.Out;
}

// --info reads of the picture only what it reports, its size: a GIF whose frame breaks off after
// its first bytes is refused for the PNG, which needs its pixels, and reported for --info.
TEST(UnderlayOption, InfoReadsOnlyThePicturesHeader) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("cut.gif")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("GIF89a\x28\x00\x1E\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
                          ",\x00\x00\x00\x00\x28\x00\x1E\x00\x00\x02\x02\x44\x01",
                          33));
    file.close();
    const TRunResult png = RunProgram({"--underlay", "cut.gif", "--png", "out.png"}, dir.path());
    EXPECT_EQ(png.Status, kExitUsage) << png.Err;
    const TRunResult info = RunProgram({"--underlay", "cut.gif", "--info"}, dir.path());
    ASSERT_EQ(info.Status, kExitOk) << info.Err;
    EXPECT_NE(info.Out.find("\"PictureWidth\": 40, \"PictureHeight\": 30"), std::string::npos)
        << info.Out;
}
