// Writes the fuzzers' seed corpus into FOLDER/<target>/: small valid files of each kind, made by
// the tests' fixture builders.
#include "ReaderFixtures.h"
#include "ShiftJis.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

// An opaque white picture with a red upper left quarter and a blue lower right one. The blue is
// half transparent but is blended over white, so it comes out light blue and the image stays
// opaque. Subtracting the halves lets odd sizes reach the edge: at 4 x 3 the blue part is 2 x 2
// from 2, 1.
QImage Sample(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, QColor(255, 0, 0));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
               QColor(0, 0, 255, 128));
    return image;
}

// Answers false when the file cannot be opened or takes fewer bytes than given. The result of
// mkpath needs no check of its own, because opening fails without the folder.
bool Write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(folder + "/" + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform while the application is constructed, so this must come first; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication has already taken Qt's own options out of argc and argv, so only the folder
    // is counted.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Joined with &=, which does not short-circuit: after a failure the remaining seeds are still
    // written, and the exit status is 1 at the end.
    bool ok = true;

    const QString jpeg = root + "/fuzz_jpeg";
    // The sides of these pictures are multiples of 8, the side of a JPEG block.
    ok &= Write(jpeg, "rgb.jpg", JpegFile(Sample(16, 8), TJpegKind::Rgb));
    ok &= Write(jpeg, "progressive.jpg",
                JpegFile(Sample(16, 8), TJpegKind::Rgb, TJpegCoding::Progressive));
    ok &= Write(jpeg, "arithmetic.jpg",
                JpegFile(Sample(16, 8), TJpegKind::Rgb, TJpegCoding::Arithmetic));
    ok &= Write(jpeg, "grey.jpg", JpegFile(Sample(8, 8), TJpegKind::Grey));
    ok &= Write(jpeg, "cmyk.jpg", JpegFile(Sample(8, 8), TJpegKind::AdobeCmyk));
    ok &= Write(jpeg, "progressive-cmyk.jpg",
                JpegFile(Sample(16, 16), TJpegKind::AdobeCmyk, TJpegCoding::Progressive));
    ok &= Write(jpeg, "many-scans.jpg",
                JpegFile(Sample(8, 8), TJpegKind::Rgb, TJpegCoding::ManyScans));

    const QString gif = root + "/fuzz_gif";
    const std::vector<QRgb> colors = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)};
    // One colour index for each pixel: four for the 2 x 2 frame placed at 1, 1, and twelve for the
    // one that fills the 4 x 3 picture. The indices must stay below the number of colours, three
    // here.
    TGifFrame small{1, 1, 2, 2, {0, 1, 2, 0}, 2};
    TGifFrame full{0, 0, 4, 3, std::vector<std::uint8_t>(12, 1), -1};
    ok &= Write(gif, "animated.gif", GifFile(4, 3, colors, 1, {small, full}));
    ok &= Write(gif, "single.gif", GifFile(4, 3, colors, 0, {full}));

    const QString bmpIco = root + "/fuzz_bmp_ico";
    ok &= Write(bmpIco, "picture.bmp", BmpFile(Sample(6, 4).convertToFormat(QImage::Format_RGB32)));
    ok &= Write(bmpIco, "indexed.bmp",
                BmpFile(Sample(6, 4).convertToFormat(QImage::Format_Indexed8)));
    ok &= Write(bmpIco, "icon.ico", IcoFile({Sample(16, 16), Sample(32, 32)}));
    // An RLE8 bitmap of runs, a delta, pixels as they stand and line ends.
    QByteArray rle("BM");
    // Appends the lowest `bytes` bytes of v, lowest first, as BMP stores its numbers: 62 in four
    // bytes becomes 3E 00 00 00.
    const auto put = [](QByteArray& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The length is given because the codes contain zero bytes, at the first of which a plain C
    // string would end.
    const QByteArray codes("\x04\x01\x00\x00\x00\x02\x01\x01\x00\x03\x01\x00\x01\x00"
                           "\x00\x00\x04\x00\x00\x01",
                           20);
    // The file's full size: 14 bytes of file header, 40 of bitmap header, 8 for two colours and 20
    // of codes make 82. The pixel offset below is the same sum without the codes, 62. Both must
    // follow if the palette or the headers change.
    put(rle, 14 + 40 + 8 + static_cast<std::uint32_t>(codes.size()), 4);
    put(rle, 0, 4);
    put(rle, 14 + 40 + 8, 4);
    for (const std::uint32_t v : {40u, 4u, 4u})
        put(rle, v, 4);
    put(rle, 1, 2);
    put(rle, 8, 2);
    // The rest of the bitmap header, then the palette. It says 2 colours, which is why only 8
    // bytes are counted for them above; stored lowest byte first as blue, green, red and zero,
    // they are red and green.
    for (const std::uint32_t v :
         {1u, static_cast<std::uint32_t>(codes.size()), 0u, 0u, 2u, 0u, 0x00FF0000u, 0x0000FF00u})
        put(rle, v, 4);
    ok &= Write(bmpIco, "rle8.bmp", rle + codes);

    const QString emf = root + "/fuzz_emf";
    TEmfBuilder drawing(2000, 1000);
    // An EMF object is created under a number of the caller's choice and selected by that number,
    // so each Select follows its creation.
    drawing.WindowExtent(100, 50).SolidBrush(1, qRgb(255, 0, 0)).Select(1);
    drawing.Rectangle(0, 0, 40, 20).Font(2, -12, "IPAGothic").Select(2);
    drawing.TextOut(4, 4, QStringLiteral("日本 abc"));
    drawing.StretchDib(0, 0, 20, 20, 2, 2, 16);
    ok &= Write(emf, "drawing.emf", drawing.Finish());
    ok &= Write(emf, "empty.emf", TEmfBuilder(1000, 1000).Finish());
    // Twenty rectangles over the same area: the file stays small while the drawing is repeated in
    // full.
    TEmfBuilder rectangles(20000, 20000);
    for (int i = 0; i < 20; ++i)
        rectangles.Rectangle(0, 0, 1000, 1000);
    ok &= Write(emf, "rectangles.emf", rectangles.Finish());
    // Open polylines, and bitmaps under raster operations other than a copy.
    TEmfBuilder operations(5000, 3000);
    operations.Record(4, {0, 0, 100, 100, 3, 10, 10, 50, 90, 90, 10});
    // The points here are packed in pairs of 16 bits, x in the low half: 0x005A0032 is 50, 90 and
    // 0x000A005A is 90, 10, the last two points of the polyline above.
    operations.Record(27, {10, 10}).Record(89, {0, 0, 100, 100, 2, 0x005A0032, 0x000A005A});
    operations.SolidBrush(1, qRgb(255, 0, 255)).Select(1);
    // Drawn on the same 40 x 30 area, so each operation after the first meets what the earlier
    // ones left there.
    for (const std::uint32_t rop : {0x008800C6u, 0x00660046u, 0x005A0049u, 0x00550009u})
        operations.StretchImage(10, 10, 40, 30, Sample(4, 3), rop);
    ok &= Write(emf, "operations.emf", operations.Finish());

    const QString wmf = root + "/fuzz_wmf";
    TWmfBuilder shapes(0, 0, 400, 200, 96);
    shapes.WindowOrigin(0, 0).WindowExtent(400, 200).Pen(0, 2, qRgb(0, 0, 0));
    // WMF objects have no number of their own but take the lowest free one as they are created:
    // the pen is 0 and the brush 1, so changing the order of creation changes what Select means.
    shapes.SolidBrush(qRgb(0, 255, 0)).Select(0).Select(1).Rectangle(10, 10, 100, 50);
    shapes.Ellipse(120, 10, 200, 60).Record(0x0324, {3, 0, 0, 50, 0, 25, 40});
    shapes.Record(0x0325, {2, 0, 0, 300, 100}).Record(0x0817, {0, 0, 100, 100, 180, 380, 100, 300});
    shapes.Record(0x081A, {0, 0, 100, 100, 180, 380, 100, 300});
    shapes.Record(0x0830, {0, 0, 100, 100, 180, 380, 100, 300});
    shapes.Record(0x061C, {10, 10, 190, 100, 120, 10}).Record(0x001E, {});
    // The counts come first: two polygons of three points each, hence twelve coordinates after
    // them.
    shapes.Record(0x0538, {2, 3, 3, 0, 0, 10, 0, 5, 8, 20, 20, 30, 20, 25, 28});
    shapes.Record(0x0127, {-1}).Record(0x0214, {5, 5}).Record(0x0213, {100, 100});
    ok &= Write(wmf, "shapes.wmf", shapes.Finish());
    TWmfBuilder text(0, 0, 200, 100, 96);
    // WMF text is bytes in the font's character set, not Unicode as in the EMF above, so the face
    // name and the Japanese strings are converted to Shift-JIS.
    text.Font(-20, 128, QByteArray::fromStdString(UnicodeToSjis("IPAGothic"))).Select(0);
    text.TextColor(qRgb(0, 0, 255)).BackgroundMode(1);
    text.TextOut(4, 4, QByteArray::fromStdString(UnicodeToSjis(QStringLiteral("日本語"))));
    text.ExtTextOut(4, 40, QByteArray::fromStdString(UnicodeToSjis(QStringLiteral("漢字abc"))));
    text.Record(0x012E, {24}).TextOut(4, 90, "baseline");
    ok &= Write(wmf, "text.wmf", text.Finish());
    TWmfBuilder dib(0, 0, 40, 20, 96);
    dib.StretchDib(0, 0, 40, 20, Sample(4, 2));
    ok &= Write(wmf, "dib.wmf", dib.Finish());
    // The costly kinds: a wide pen, text with zero advances, a small DIB scaled up.
    ok &= Write(wmf, "wide-pen.wmf", WidePenLinesWmf(400, 8));
    ok &= Write(wmf, "zero-advances.wmf", ZeroAdvanceTextWmf(400, 16));
    TWmfBuilder scaled(0, 0, 8, 8, 96);
    // Four source pixels are stretched to 4000 x 4000 units.
    scaled.StretchDib(0, 0, 4000, 4000, Sample(2, 2));
    ok &= Write(wmf, "scaled-dib.wmf", scaled.Finish());
    // Without the placeable header, its size from its window; bitmaps and PATBLT under raster
    // operations.
    TWmfBuilder plain(0, 0, 1, 1, 96);
    plain.WindowOrigin(0, 0).WindowExtent(200, 100).SolidBrush(qRgb(0, 0, 255)).Select(0);
    plain.Rectangle(10, 10, 190, 90).StretchDib(20, 20, 60, 40, Sample(4, 2), 0x00660046);
    plain.Record(0x061D, {0x0049, 0x005A, 30, 40, 50, 100});
    // The placeable header is the first 22 bytes. With it go the bounds given to the builder, so
    // the window extent of 200 x 100 set above is what remains to tell the size.
    ok &= Write(wmf, "plain.wmf", plain.Finish().mid(22));

    const QString intconv = root + "/fuzz_intconv";
    // Numbers at both ends of the 32-bit range and one past the upper end, with leading spaces,
    // signs and prefixes, and texts that break off or go on after the digits.
    const char* numbers[] = {"0",   "-2147483648", "2147483647", "  42", "$7fffFFFF", "0x10",
                             "X1f", "+5",          "2147483648", "$",    "12a"};
    int n = 0;
    for (const char* number : numbers)
        ok &= Write(intconv, QString("n%1").arg(n++), number);

    if (!ok) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
