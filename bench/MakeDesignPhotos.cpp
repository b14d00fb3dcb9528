// Photos for the designed calendars' figures (bench/figures.sh): twelve JPEGs of 4000 x 3000
// with colour and grain in every pixel, as a camera's are.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <cstdio>

// Fills each image pixel by pixel from colour ramps, stripes and random noise, then saves it into
// the folder given as the only argument, which is created if needed. Returns 2 on wrong usage and
// 1 at the first photo that cannot be written.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_design_photos FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    // The fixed seed gives the same grain at every run.
    QRandomGenerator random(7);
    constexpr int kWidth = 4000;
    constexpr int kHeight = 3000;
    for (int photo = 1; photo <= 12; ++photo) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The mask wraps sums past 255: in photo 12 at x = 400, red is 25 + 240 = 265 before
            // noise, which becomes 9. Blue needs none, at most 120 + 23.
            for (int x = 0; x < kWidth; ++x)
                line[x] = qRgb((x * 255 / kWidth + photo * 20 + random.bounded(16)) & 0xFF,
                               (y * 255 / kHeight + random.bounded(16)) & 0xFF,
                               ((x + y) / 50 % 2) * 120 + random.bounded(24));
        }
        const QString name =
            dir + QStringLiteral("/photo-%1.jpg").arg(photo, 2, 10, QLatin1Char('0'));
        if (!image.save(name, "JPEG", 85)) {
            std::fprintf(stderr, "make_design_photos: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
