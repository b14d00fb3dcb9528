// The real program opening its window: what is refused before the window opens (one line on
// standard error, nothing shown), what is said while it opens, and that a screenshot run always
// ends.
#include "AppRun.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kPhoto = 0x3060A0;

struct TWindowStart {
    const char* Name;
    QStringList Arguments;
    TEnvironment Environment;
    int Status;
    std::string Err; // all of standard error; a trailing '*' matches any rest of the line
    bool Shown;      // the screenshot was saved
};

void PrintTo(const TWindowStart& c, std::ostream* os) { *os << c.Name; }

const QStringList kTooLarge = {"--day-w", "10", "--day-h", "10", "--gap-h", "10",
                               "--gap-w", "10", "--col-b", "12", "--row-b", "12",
                               "--col-c", "12", "--row-c", "12", "--count", "144"};

const TWindowStart kStarts[] = {
    {"Plain", {}, {}, 0, "", true},
    {"FontNotInstalled",
     {"--font", "NoSuchFont"},
     {},
     0,
     "calendarx: font 'NoSuchFont' is not installed; using IPAGothic\n",
     true},
    {"LayoutTooLargeForAPicture",
     kTooLarge,
     {},
     2,
     "calendarx: The picture is too large: *",
     false},
    {"MissingUnderlay",
     {"--underlay", "missing.jpg"},
     {},
     2,
     "calendarx: --underlay: Cannot open file */missing.jpg\n",
     false},
    {"DamagedUnderlay",
     {"--underlay", "damaged.bmp"},
     {},
     2,
     "calendarx: --underlay: Bitmap image is not valid\n",
     false},
    // The system's own words on a Japanese desktop.
    {"DamagedUnderlayInJapanese",
     {"--underlay", "damaged.bmp"},
     {{"LANG", "ja_JP.UTF-8"}},
     2,
     "calendarx: --underlay: ビットマップイメージが不正です\n",
     false},
    // A look at its first bytes before the window: a GIF named .jpg is no JPEG.
    {"UnderlayNotOfItsKind",
     {"--underlay", "photo.jpg"},
     {},
     2,
     "calendarx: --underlay: JPEG error #*",
     false},
    // Damaged past its header: read by the window, which says so in its error box.
    {"UnderlayDamagedPastItsHeader", {"--underlay", "cut.bmp"}, {}, 0, "", true},
    {"UnderlayOfUnknownFormat",
     {"--underlay", "photo.png"},
     {},
     2,
     "calendarx: --underlay: Unknown picture file extension (.png)\n",
     false},
    {"NoXServer",
     {},
     // A socket path no X server listens on (xvfb-run may be serving :99 meanwhile).
     {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", "/nonexistent/calendarx:0"}},
     1,
     "calendarx: cannot open display /nonexistent/calendarx:0\n",
     false},
    {"NoXServerInJapanese",
     {},
     {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", "/nonexistent/calendarx:0"}, {"LANG", "ja_JP.UTF-8"}},
     1,
     "calendarx: ディスプレイ /nonexistent/calendarx:0 を開けません\n",
     false},
    {"NoWaylandServer",
     {},
     {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "calendarx-none"}},
     1,
     "calendarx: cannot open Wayland display calendarx-none\n",
     false},
};

void ExpectErr(const std::string& err, const std::string& expected) {
    if (!expected.empty() && expected.back() == '*') {
        const std::string head = expected.substr(0, expected.size() - 1);
        EXPECT_EQ(err.substr(0, head.size()), head) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        return;
    }
    const std::size_t star = expected.find('*');
    if (star == std::string::npos) {
        EXPECT_EQ(err, expected);
        return;
    }
    EXPECT_EQ(err.substr(0, star), expected.substr(0, star)) << err;
    const std::string tail = expected.substr(star + 1);
    EXPECT_TRUE(err.size() >= tail.size() &&
                err.compare(err.size() - tail.size(), tail.size(), tail) == 0)
        << err;
}

class WindowStart : public ::testing::TestWithParam<TWindowStart> {};

} // namespace

TEST_P(WindowStart, Case) {
    const TWindowStart& c = GetParam();
    QTemporaryDir dir;
    WriteFile(dir.filePath("damaged.bmp"), "BM not a bitmap");
    WriteFile(dir.filePath("photo.jpg"), "GIF89a\x01\x00\x01\x00\x00\x00\x00;");
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(kPhoto);
    photo.save(dir.filePath("photo.png"), "PNG");
    photo.save(dir.filePath("cut.bmp"), "BMP");
    QFile(dir.filePath("cut.bmp")).resize(200);
    // As in a desktop session; libwayland says so on its own otherwise.
    TEnvironment environment = {{"XDG_RUNTIME_DIR", dir.path()}};
    environment.insert(environment.end(), c.Environment.begin(), c.Environment.end());
    const TRunResult run = RunWindowProgram(c.Arguments, dir.path(), environment);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    ExpectErr(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(QFile::exists(dir.filePath("shot.png")), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Program, WindowStart, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<TWindowStart>& info) {
                             return info.param.Name;
                         });

// The command line's picture opens after the first showing, as the Open command opens it (at its
// own size, CalendarOnly unticked), and the calendar is drawn over it at once; given alone, as a
// desktop's file manager passes it, it opens as with --underlay.
TEST(WindowStartPicture, OpensAsTheOpenCommandDoes) {
    for (const QStringList& arguments :
         {QStringList{"--underlay", "photo.bmp"}, QStringList{"photo.bmp"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QTemporaryDir dir;
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(kPhoto);
        ASSERT_TRUE(photo.save(dir.filePath("photo.bmp"), "BMP"));
        const TRunResult run = RunWindowProgram(arguments, dir.path());
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const QImage shot(dir.filePath("shot.png"));
        ASSERT_FALSE(shot.isNull());
        // The picture's place, below the panel: the photo, with the calendar's red Sundays on it.
        const int pictureTop = shot.height() - 444;
        int photoPixels = 0;
        int red = 0;
        for (int y = pictureTop; y < pictureTop + 300 && y < shot.height(); ++y)
            for (int x = 353; x < 353 + 400 && x < shot.width(); ++x) {
                photoPixels += (shot.pixel(x, y) & 0xFFFFFF) == kPhoto;
                red += (shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
            }
        EXPECT_GT(photoPixels, 10000); // around the white page
        EXPECT_GT(red, 0);
    }
}
