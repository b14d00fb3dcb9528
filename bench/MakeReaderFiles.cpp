// Writes the files the reader figures are measured on (bench/readers.sh): the hostile files of
// the reader issue, large files of ordinary drawing, a large photo, and an EMF and WMF of the same
// drawing. Made by the tests' fixture builders.
#include "ReaderFixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <cstdio>

namespace {

// A short write counts as a failure, as does a file that does not open. The folder must exist
// already; main makes it.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Overwrites two bytes that must already be there, low byte first: 16384 (0x4000) becomes 00 40.
void PutLe16(QByteArray& bytes, qsizetype at, std::uint16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}

// Keeps the low 16 bits for a record's word: 64999 turns into -537, which has the same bits.
std::int16_t W(int v) { return static_cast<std::int16_t>(v); }

// The same files at every run.
QRandomGenerator& Random() {
    static QRandomGenerator generator(7);
    return generator;
}

// A WMF that fills its object table and then creates and deletes objects at its end.
QByteArray ObjectChurn() {
    TWmfBuilder wmf(0, 0, 100, 100, 96);
    for (int i = 0; i < 65000; ++i)
        wmf.Pen(0, 1, 0);
    // The table is full up to index 64999, so deleting that one leaves the last slot as the only
    // free one among the 65000. A reader looking for a free slot from the start passes all the
    // others for each new pen.
    for (int i = 0; i < 20000; ++i)
        wmf.Record(0x01F0, {W(64999)}).Pen(0, 1, 0);
    return wmf.Finish();
}

QByteArray ManyTexts(int count) {
    TWmfBuilder wmf(0, 0, 2000, 2000, 96);
    wmf.Font(-12, 0, "IPAGothic").Select(0).BackgroundMode(1);
    // The remainders keep the start of each text inside the 2000 x 2000 frame: text 1900 starts at
    // x 0, y 271.
    for (int i = 0; i < count; ++i)
        wmf.TextOut(i % 1900, (i / 7) % 1980, "calendar text");
    return wmf.Finish();
}

// A BITMAPINFOHEADER of an 8-bit RLE DIB of 16384 x 16384 whose bits only end the bitmap.
QByteArray HugeRleDib() {
    QByteArray dib;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            dib.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](std::uint16_t v) {
        dib.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
    };
    // The header's 40 bytes, two palette entries and two bytes of bits make 50 bytes that declare
    // 268,435,456 pixels. The 2 after BI_RLE8 is the size of the bits and the later 2 the number
    // of palette entries, so both must follow what is appended below.
    u32(40);
    u32(16384);
    u32(16384);
    u16(1);
    u16(8);
    u32(1); // BI_RLE8
    u32(2);
    u32(0);
    u32(0);
    u32(2);
    u32(0);
    u32(0x000000FF);
    u32(0x00FF0000);
    // The length is given because the data starts with a zero byte, which would end a plain C
    // string.
    dib.append("\x00\x01", 2); // end of bitmap
    return dib;
}

QByteArray ScaledRleDibs() {
    TWmfBuilder wmf(0, 0, 1, 1, 96);
    // Each of the five records carries its own copy of the DIB, behind eleven parameter words
    // written low byte first.
    for (int i = 0; i < 5; ++i) {
        QByteArray params;
        for (int v : {0x0020, 0x00CC, 0, 16384, 16384, 0, 0, 16384, 16384, 0, 0})
            params.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
        wmf.RecordBytes(0x0F43, params + HugeRleDib());
    }
    return wmf.Finish();
}

QByteArray RlePatternBrush() {
    TWmfBuilder wmf(0, 0, 1, 1, 96);
    // The brush is the file's first object, hence index 0 in Select, and each of the hundred
    // rectangles is filled with it. The explicit length keeps the zero bytes of the parameters.
    wmf.RecordBytes(0x0142, QByteArray("\x05\x00\x00\x00", 4) + HugeRleDib());
    wmf.Select(0);
    for (int i = 0; i < 100; ++i)
        wmf.Rectangle(0, 0, 1, 1);
    return wmf.Finish();
}

// 4096 x 4096 pixels at 96 per inch.
TEmfBuilder LargeEmf() { return TEmfBuilder(108373, 108373, 4096, 4096, 1084, 1084); }

QByteArray FullCanvasRectangles() {
    TEmfBuilder emf = LargeEmf();
    // Each rectangle covers all 16,777,216 pixels, so 500 of them ask for about 8.4 billion pixel
    // writes.
    for (int i = 0; i < 500; ++i)
        emf.Rectangle(0, 0, 4096, 4096);
    return emf.Finish();
}

QByteArray LongPolygon() {
    // Four words of bounds, then the number of points, which must equal the turns of the loop.
    // Coordinates run from 0 to 4095.
    std::vector<std::uint32_t> params = {0, 0, 4096, 4096, 10000};
    for (int i = 0; i < 10000; ++i) {
        params.push_back(static_cast<std::uint32_t>(Random().bounded(4096)));
        params.push_back(static_cast<std::uint32_t>(Random().bounded(4096)));
    }
    return LargeEmf().Record(3, params).Finish(); // EMR_POLYGON
}

// A map's worth of ordinary drawing: short polylines and small rectangles on 2000 x 2000.
QByteArray OrdinaryEmf(int records) {
    TEmfBuilder emf(52917, 52917, 2000, 2000, 529, 529);
    emf.SolidBrush(1, qRgb(200, 220, 255)).Select(1);
    for (int i = 0; i < records; ++i) {
        const auto x = static_cast<std::uint32_t>((i * 37) % 1990);
        const auto y = static_cast<std::uint32_t>((i * 53) % 1990);
        // Odd records are rectangles and even ones two-point polylines, whose points are packed
        // with x in the low 16 bits and y in the high. Positions end at 1989, so x + 9 reaches
        // 1998 at most and stays on the canvas.
        if (i % 2)
            emf.Rectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 8),
                          static_cast<int>(y + 6));
        else
            emf.Record(87, {x, y, x + 9, y + 9, 2, x | (y << 16), (x + 9) | ((y + 9) << 16)});
    }
    return emf.Finish();
}

QByteArray OrdinaryWmf(int records) {
    TWmfBuilder wmf(0, 0, 2000, 2000, 96);
    wmf.SolidBrush(qRgb(200, 220, 255)).Select(0);
    // The same positions and the same alternation as OrdinaryEmf, so the two formats can be
    // compared; change both together.
    for (int i = 0; i < records; ++i) {
        const int x = (i * 37) % 1990, y = (i * 53) % 1990;
        if (i % 2)
            wmf.Rectangle(x, y, x + 8, y + 6);
        else
            wmf.Record(0x0325, {2, W(x), W(y), W(x + 9), W(y + 9)});
    }
    return wmf.Finish();
}

// A progressive CMYK JPEG that declares 16384 x 16384 over a small scan, padded by comments.
QByteArray PaddedProgressiveCmyk() {
    const QByteArray jpeg = ProgressiveJpegDeclaring(TJpegKind::AdobeCmyk, 16384);
    QByteArray comments;
    // A comment's length field counts its own two bytes, so FF FF (65535) takes 65533 bytes of
    // text. The five segments go in behind the two-byte start marker, which must stay first.
    for (int i = 0; i < 5; ++i)
        comments += QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, ' ');
    return jpeg.left(2) + comments + jpeg.mid(2);
}

// A progressive JPEG of 16384 x 16384 whose first (DC) scan carries 2 MB of data.
QByteArray DcOnlyProgressive() {
    const QByteArray jpeg = ProgressiveJpegDeclaring(TJpegKind::Rgb, 16384);
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    // The big-endian length after the scan marker counts itself but not the marker, so sos + 2 +
    // length is the first byte of scan data. From there on everything is replaced by zeros and an
    // end marker.
    const qsizetype data =
        sos + 2 + ((static_cast<uchar>(jpeg[sos + 2]) << 8) | static_cast<uchar>(jpeg[sos + 3]));
    return jpeg.left(data) + QByteArray(2 << 20, '\0') + QByteArray("\xFF\xD9", 2);
}

QByteArray TinyGifOfHugeScreen() {
    QByteArray gif = GifFile(1, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0, {{0, 0, 1, 1, {1}}});
    // The screen's width and height stand at offsets 6 and 8, behind the six-byte signature; the
    // image itself stays 1 x 1.
    PutLe16(gif, 6, 16384);
    PutLe16(gif, 8, 16384);
    return gif;
}

QImage Photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Gradients with noise, and diagonal stripes in blue, keep the JPEG from shrinking as a
        // flat picture would. The mask wraps sums past 255: 254 + 23 = 277 becomes 21.
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + Random().bounded(24)) & 0xFF,
                           (y * 255 / height + Random().bounded(24)) & 0xFF,
                           ((x + y) / 40 % 2) * 160 + Random().bounded(32));
    }
    return image;
}

// Must stay in step with TwinDrawingWmf: 20000 rectangles and 2000 texts at the same places.
// Object numbers differ, as an EMF names its own from 1 and a WMF counts from 0 in order of
// creation.
QByteArray TwinDrawingEmf() {
    TEmfBuilder emf(52917, 52917, 2000, 2000, 529, 529);
    emf.SolidBrush(1, qRgb(255, 0, 0)).Select(1).Font(2, -14, "IPAGothic").Select(2);
    for (int i = 0; i < 20000; ++i) {
        const int x = (i * 37) % 1900, y = (i * 53) % 1900;
        emf.Rectangle(x, y, x + 40, y + 30);
        if (i % 10 == 0) emf.TextOut(x, y, QStringLiteral("text"));
    }
    return emf.Finish();
}

QByteArray TwinDrawingWmf() {
    TWmfBuilder wmf(0, 0, 2000, 2000, 96);
    wmf.SolidBrush(qRgb(255, 0, 0)).Select(0).Font(-14, 0, "IPAGothic").Select(1);
    for (int i = 0; i < 20000; ++i) {
        const int x = (i * 37) % 1900, y = (i * 53) % 1900;
        wmf.Rectangle(x, y, x + 40, y + 30);
        if (i % 10 == 0) wmf.TextOut(x, y, "text");
    }
    return wmf.Finish();
}

} // namespace

int main(int argc, char** argv) {
    // Has to precede the application object, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object, which removes the options Qt knows from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_reader_files FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    Random().seed(7);
    // All files are built in memory before the first is written. The entries are evaluated in
    // order and LongPolygon and Photo share one random sequence, so swapping them changes the
    // bytes of both.
    const std::pair<const char*, QByteArray> files[] = {
        {"object-churn.wmf", ObjectChurn()},
        {"many-texts.wmf", ManyTexts(120000)},
        {"wide-pen.wmf", WidePenLinesWmf(4096, 6500)},
        {"zero-advance-text.wmf", ZeroAdvanceTextWmf(4096, 1000)},
        {"scaled-rle-dibs.wmf", ScaledRleDibs()},
        {"rle-pattern-brush.wmf", RlePatternBrush()},
        {"full-canvas-rectangles.emf", FullCanvasRectangles()},
        {"long-polygon.emf", LongPolygon()},
        {"padded-progressive-cmyk.jpg", PaddedProgressiveCmyk()},
        {"dc-only-progressive.jpg", DcOnlyProgressive()},
        {"tiny-gif-huge-screen.gif", TinyGifOfHugeScreen()},
        {"tiny-wmf-huge-frame.wmf", TWmfBuilder(0, 0, 16384, 16384, 96).Finish()},
        {"tiny-emf-huge-frame.emf", TEmfBuilder(433493, 433493).Finish()},
        {"million-records.emf", OrdinaryEmf(1000000)},
        {"million-records.wmf", OrdinaryWmf(1000000)},
        {"photo-6000x4000.jpg", JpegFile(Photo(6000, 4000), TJpegKind::Rgb)},
        {"twin.emf", TwinDrawingEmf()},
        {"twin.wmf", TwinDrawingWmf()},
    };
    // Stops at the first failure and leaves the files already written; status 1 here, 2 for wrong
    // usage.
    for (const auto& [name, bytes] : files)
        if (!Write(dir + "/" + name, bytes)) {
            std::fprintf(stderr, "make_reader_files: cannot write %s\n", name);
            return 1;
        }
    return 0;
}
