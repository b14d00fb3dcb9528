// Small picture files made in memory, for the reader tests and the fuzzers' seed corpus.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

QByteArray BmpFile(const QImage& image);

enum class TJpegKind { Rgb, Grey, AdobeCmyk };
// ManyScans: progressive, every bit of every coefficient in a scan of its own (over 2000 scans
// for a colour picture).
enum class TJpegCoding { Huffman, Progressive, Arithmetic, ManyScans };
// `image` drawn in the kind's colour space (CMYK: inverted, as Adobe writes it).
QByteArray JpegFile(const QImage& image, TJpegKind kind, TJpegCoding coding = TJpegCoding::Huffman);

struct TGifFrame {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<std::uint8_t> Indices; // Width x Height colour indices
    int Transparent = -1;
};
// A GIF of the given screen size and colour map (at most 256 colours) with its frames.
QByteArray GifFile(int width, int height, const std::vector<QRgb>& colors, int background,
                   const std::vector<TGifFrame>& frames);
// A GIF of a `screen` x `screen` picture whose one frame, of frameWidth x frameHeight pixels
// from the top-left corner, is red throughout: a few bytes for every thousand pixels, coded by
// hand (each code the next one of the table, a run one pixel longer than the one before), so
// that a frame of the largest size there is takes a long time to decode.
QByteArray LongGif(int screen, int frameWidth, int frameHeight);

// An icon file holding the images in order, each as a 32-bit DIB with its mask.
QByteArray IcoFile(const std::vector<QImage>& images);

// Enhanced metafiles: header, then records, then the end-of-file record.
class TEmfBuilder {
  public:
    // Frame in 0.01 mm; reference device in pixels and millimetres.
    TEmfBuilder(int frameWidth, int frameHeight, int devicePixelsX = 1024, int devicePixelsY = 768,
                int deviceMillimetresX = 320, int deviceMillimetresY = 240);
    TEmfBuilder& Record(std::uint32_t type, const std::vector<std::uint32_t>& params);
    // Text in UTF-16 at (x, y), with EMR_EXTTEXTOUTW and no advances; the same with glyph
    // indices of the font (ETO_GLYPH_INDEX); several texts in one EMR_POLYTEXTOUTW.
    TEmfBuilder& TextOut(int x, int y, const QString& text);
    TEmfBuilder& GlyphTextOut(int x, int y, const std::vector<std::uint16_t>& glyphs);
    TEmfBuilder& PolyTextOut(const std::vector<std::pair<QPoint, QString>>& strings);
    TEmfBuilder& Rectangle(int left, int top, int right, int bottom);
    TEmfBuilder& SolidBrush(std::uint32_t handle, QRgb color);
    TEmfBuilder& Font(std::uint32_t handle, int height, const QString& face);
    TEmfBuilder& Select(std::uint32_t handle);
    TEmfBuilder& WindowExtent(int width, int height);
    TEmfBuilder& StretchDib(int x, int y, int width, int height, int dibWidth, int dibHeight,
                            std::uint32_t bitsBytes);
    // EMR_STRETCHDIBITS of a 24-bit bottom-up DIB of `image` under raster operation `rop`.
    TEmfBuilder& StretchImage(int x, int y, int width, int height, const QImage& image,
                              std::uint32_t rop);
    QByteArray Finish() const;

  private:
    TEmfBuilder& TextUnits(int x, int y, const std::vector<std::uint16_t>& units,
                           std::uint32_t options);
    QByteArray FRecords;
    std::uint32_t FCount = 0;
    int FFrameWidth, FFrameHeight, FDeviceX, FDeviceY, FMillimetresX, FMillimetresY;
};

// Placeable Windows metafiles: the placeable header (frame in units of `unitsPerInch`), the
// metafile header, the records and the end-of-file record.
class TWmfBuilder {
  public:
    TWmfBuilder(int left, int top, int right, int bottom, int unitsPerInch);
    TWmfBuilder& Record(std::uint16_t function, const std::vector<std::int16_t>& params);
    TWmfBuilder& RecordBytes(std::uint16_t function, const QByteArray& params);
    TWmfBuilder& WindowOrigin(int x, int y);
    TWmfBuilder& WindowExtent(int width, int height);
    TWmfBuilder& SolidBrush(QRgb color);
    TWmfBuilder& Pen(int style, int width, QRgb color);
    TWmfBuilder& Font(int height, int charset, const QByteArray& face);
    TWmfBuilder& Select(int index);
    TWmfBuilder& Rectangle(int left, int top, int right, int bottom);
    TWmfBuilder& Ellipse(int left, int top, int right, int bottom);
    TWmfBuilder& TextColor(QRgb color);
    TWmfBuilder& BackgroundMode(int mode);
    // TEXTOUT with the bytes as they stand (Shift-JIS for a Shift-JIS font).
    TWmfBuilder& TextOut(int x, int y, const QByteArray& bytes);
    TWmfBuilder& ExtTextOut(int x, int y, const QByteArray& bytes);
    // STRETCHDIB of a 24-bit bottom-up DIB of `image` into the destination rectangle.
    TWmfBuilder& StretchDib(int x, int y, int width, int height, const QImage& image,
                            std::uint32_t rop = 0x00CC0020);
    // A DIB record whose header declares the size but carries `bitsBytes` bytes of bits.
    TWmfBuilder& StretchDibDeclared(int dibWidth, int dibHeight, int bitsBytes);
    // Sets the placeable header's checksum wrong.
    TWmfBuilder& BreakChecksum();
    QByteArray Finish() const;

  private:
    QByteArray FRecords;
    int FLeft, FTop, FRight, FBottom, FUnitsPerInch;
    int FObjects = 0;
    bool FBadChecksum = false;
};

// Costly drawing in few bytes, on a picture of `size` x `size` pixels: lines with a pen as wide as
// the picture, and one EXTTEXTOUT of `characters` characters at `size` pixels, every advance 0.
QByteArray WidePenLinesWmf(int size, int lines);
QByteArray ZeroAdvanceTextWmf(int size, int characters);

// A progressive JPEG of 16 x 16 pixels whose frame header declares `side` x `side`.
QByteArray ProgressiveJpegDeclaring(TJpegKind kind, int side);

// A BITMAPINFOHEADER and bits of a 24-bit bottom-up DIB.
QByteArray DibBytes(const QImage& image);
