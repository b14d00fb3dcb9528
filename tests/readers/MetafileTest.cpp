#include "ReaderFixtures.h"
#include "ReaderTestSupport.h"

#include <ostream>

#include "Metafile.h"
#include "ShiftJis.h"
#include "WindowsCharset.h"

#include <QFile>
#include <QPainter>
#include <QRawFont>
#include <fontconfig/fontconfig.h>
#include <limits>

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0), kWhite = qRgb(255, 255, 255);

using MetafileTest = ReaderTest;

// Pixels darker than mid-grey.
int CountDark(const QImage& image, const QRect& rect) {
    int count = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++count;
    return count;
}

TEST_F(MetafileTest, EnhancedMetafileSizeIsItsFrameAt96PixelsPerInch) {
    // 50 x 30 mm, whatever the reference device: 189 x 113 pixels.
    Load("drawing.emf", TEmfBuilder(5000, 3000).Finish());
    EXPECT_EQ(Picture.Width(), 189);
    EXPECT_EQ(Picture.Height(), 113);
    EXPECT_TRUE(Picture.Graphic()->Pixels().isNull());
}

// A reference device of 96 pixels per inch: logical units are the picture's pixels.
TEmfBuilder EmfAt96(int frameWidth, int frameHeight) {
    return TEmfBuilder(frameWidth, frameHeight, 1890, 1134, 500, 300);
}

TEST_F(MetafileTest, EnhancedMetafileDrawsShapesAndJapaneseText) {
    TEmfBuilder emf = EmfAt96(5000, 3000);
    emf.SolidBrush(1, kRed).Select(1).Rectangle(0, 0, 80, 96);
    emf.Font(2, -24, "IPAGothic").Select(2).TextOut(90, 20, QStringLiteral("日本"));
    Load("japanese.emf", emf.Finish());
    const QImage drawn = Rendered();
    EXPECT_GT(CountNear(drawn, QRect(10, 10, 60, 70), kRed, 0), 60 * 70 * 9 / 10);
    EXPECT_GT(CountDark(drawn, QRect(85, 10, 75, 50)), 40);
    EXPECT_EQ(CountNear(drawn, QRect(85, 70, 75, 26), kWhite, 0), 75 * 26);
}

TEST_F(MetafileTest, EnhancedMetafileTextLeavesFontconfigAsItWas) {
    // Found by fuzzing: for this text libemf2svg shuts fontconfig down (FcFini) while Qt and the
    // calendar hold its fonts, which then point into freed memory.
    QFile file(QStringLiteral(CALENDARX_TEST_DATA "/metafiles/text-fontconfig.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    FcConfig* before = FcConfigReference(nullptr); // held, so its address cannot come back
    LoadError("text.emf", file.readAll());
    EXPECT_EQ(FcConfigGetCurrent(), before);
    FcConfigDestroy(before);
}

TEST_F(MetafileTest, EnhancedMetafileTextPastItsRecordIsDamaged) {
    // Found by fuzzing: 112 characters at offset 0 of a 112-byte EMR_EXTTEXTOUTW record, which
    // libemf2svg read past the record's end.
    QFile file(QStringLiteral(CALENDARX_TEST_DATA "/metafiles/text-past-record.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(LoadError("text.emf", file.readAll()), "Metafile is not valid");
}

TEST_F(MetafileTest, EnhancedMetafileTextOfGlyphIndicesThatTheFontLacksOpens) {
    // Found by fuzzing: six glyph indices (ETO_GLYPH_INDEX) up to 0x65e5, which libemf2svg read
    // past its tables with.
    QFile file(QStringLiteral(CALENDARX_TEST_DATA "/metafiles/text-glyph-indices.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(LoadError("glyphs.emf", file.readAll()), "");
    ASSERT_NE(Picture.Graphic(), nullptr);
}

// Glyph indices of the font, and several texts in one EMR_POLYTEXTOUTW, draw what the same
// characters in EMR_EXTTEXTOUTW records draw.
TEST_F(MetafileTest, EnhancedMetafileGlyphIndicesAndPolyTextDrawLikeCharacters) {
    const QString text = QStringLiteral("日本");
    const auto emf = [] {
        TEmfBuilder emf = EmfAt96(5000, 3000);
        emf.Font(1, -24, "IPAGothic").Select(1);
        return emf;
    };
    Load("text.emf", emf().TextOut(10, 10, text).TextOut(10, 60, "abc").Finish());
    const QImage characters = Rendered();
    ASSERT_GT(CountDark(characters, characters.rect()), 100);

    QFont font;
    font.setFamilies({"IPAGothic"});
    font.setPixelSize(24);
    std::vector<std::uint16_t> glyphs;
    for (const quint32 glyph : QRawFont::fromFont(font).glyphIndexesForString(text))
        glyphs.push_back(static_cast<std::uint16_t>(glyph));
    Load("glyphs.emf", emf().GlyphTextOut(10, 10, glyphs).TextOut(10, 60, "abc").Finish());
    EXPECT_EQ(Rendered(), characters);
    Load("poly.emf", emf().PolyTextOut({{QPoint(10, 10), text}, {QPoint(10, 60), "abc"}}).Finish());
    EXPECT_EQ(Rendered(), characters);
}

// A path bracket collects its shapes; FILLPATH fills them with the brush, SELECTCLIPPATH clips to
// them.
TEST_F(MetafileTest, EnhancedMetafilePathsFillAndClip) {
    TEmfBuilder emf = EmfAt96(5000, 3000);
    emf.SolidBrush(1, kRed).Select(1).Record(59, {}).Rectangle(10, 10, 60, 60).Record(60, {});
    emf.Record(62, {0, 0, 0, 0});                                                  // FILLPATH
    emf.Record(59, {}).Rectangle(100, 10, 120, 30).Record(60, {}).Record(67, {5}); // RGN_COPY
    emf.Rectangle(80, 0, 189, 113);
    Load("path.emf", emf.Finish());
    const QImage drawn = Rendered();
    EXPECT_EQ(CountNear(drawn, QRect(15, 15, 40, 40), kRed, 0), 40 * 40);
    EXPECT_EQ(CountNear(drawn, QRect(103, 13, 14, 14), kRed, 0), 14 * 14);
    EXPECT_EQ(CountNear(drawn, QRect(85, 40, 100, 70), kRed, 0), 0);
}

TEST_F(MetafileTest, EnhancedMetafileHeaderFieldsThatPointOutsideTheHeaderAreIgnored) {
    // A description of 1000 characters at byte 100 of a 108-byte header, and a pixel format
    // past the end of the file: found by fuzzing, where libemf2svg read past the header.
    QByteArray emf =
        EmfAt96(5000, 3000).SolidBrush(1, kRed).Select(1).Rectangle(0, 0, 80, 96).Finish();
    const auto put = [&](qsizetype at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            emf[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(60, 1000);
    put(64, 100);
    put(68, 0xFFFF);
    put(88, 0x10000);
    put(92, 0x7FFFFFF0);
    Load("description.emf", emf);
    EXPECT_GT(CountNear(Rendered(), QRect(10, 10, 60, 70), kRed, 0), 60 * 70 * 9 / 10);
}

TEST_F(MetafileTest, EnhancedRecordsOfUnknownTypesAreSkippedSilently) {
    TEmfBuilder emf = EmfAt96(5000, 3000);
    emf.Record(69, {1, 2}).Record(500, {}).SolidBrush(1, kRed).Select(1).Rectangle(0, 0, 80, 96);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Load("unknown.emf", emf.Finish());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(CountNear(Rendered(), QRect(10, 10, 60, 70), kRed, 0), 60 * 70 * 9 / 10);
}

TEST_F(MetafileTest, PlaceableMetafileSizeIsItsFrameAtScreenResolution) {
    // 2 x 1 inches in units of 1/1440 inch: 192 x 96 pixels.
    Load("drawing.wmf", TWmfBuilder(100, 200, 100 + 2880, 200 + 1440, 1440).Finish());
    EXPECT_EQ(Picture.Width(), 192);
    EXPECT_EQ(Picture.Height(), 96);
    EXPECT_TRUE(Picture.Graphic()->Pixels().isNull());
}

TEST_F(MetafileTest, PlaceableMetafileMapsItsWindowOntoThePicture) {
    // A window of 1000 x 500 logical units on a 200 x 100 pixel picture.
    TWmfBuilder wmf(0, 0, 200, 100, 96);
    wmf.WindowOrigin(0, 0).WindowExtent(1000, 500);
    wmf.Pen(5, 0, 0).SolidBrush(kRed).Select(0).Select(1).Rectangle(500, 250, 1000, 500);
    Load("mapped.wmf", wmf.Finish());
    const QImage drawn = Rendered();
    EXPECT_EQ(CountNear(drawn, QRect(101, 51, 98, 48), kRed, 0), 98 * 48);
    EXPECT_EQ(CountNear(drawn, QRect(0, 0, 98, 100), kWhite, 0), 98 * 100);
}

// The same text drawn straight with Qt, for comparison.
QImage ReferenceText(const QString& text, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font;
    font.setFamilies({"IPAGothic"});
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(4, 4 + QFontMetricsF(font).ascent()), text);
    return image;
}

struct TextCase {
    const char* Name;
    bool Extended;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.Name; }
};

class WmfTextTest : public ReaderTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(WmfTextTest, ShiftJisFontsDecodeTheirTextAsShiftJis) {
    const QString text = QStringLiteral("日本語");
    const QByteArray sjis = QByteArray::fromStdString(UnicodeToSjis(text));
    TWmfBuilder wmf(0, 0, 120, 40, 96);
    wmf.Font(-24, 128, QByteArray::fromStdString(UnicodeToSjis("IPAGothic"))).Select(0);
    wmf.BackgroundMode(1);
    if (GetParam().Extended)
        wmf.ExtTextOut(4, 4, sjis);
    else
        wmf.TextOut(4, 4, sjis);
    Load("text.wmf", wmf.Finish());
    const QImage drawn = Rendered();
    EXPECT_GT(CountDark(drawn, drawn.rect()), 100);
    EXPECT_EQ(drawn, ReferenceText(text, drawn.size()));
}

INSTANTIATE_TEST_SUITE_P(Records, WmfTextTest,
                         ::testing::Values(TextCase{"TextOut", false},
                                           TextCase{"ExtTextOut", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct CharsetCase {
    int Charset;
    QByteArray Bytes;
    const char* Text;        // UTF-8
    std::vector<int> Widths; // bytes of each character
};

TEST(WindowsCharset, EveryCharsetDecodesItsCodePage) {
    const CharsetCase cases[] = {
        {0, "caf\xe9\x80", "café€", {1, 1, 1, 1, 1}},
        {2, "a", "\uf061", {1}},
        {77, "\x8e", "é", {1}},
        {128, "\x93\xfa\x96\x7b", "日本", {2, 2}},
        {129, "\xc7\xd1", "한", {2}},
        {130, "\x88\x61", "가", {2}},
        {134,
         "\xc8\xd5"
         "a",
         "日a",
         {2, 1}},
        {136, "\xa4\xa4", "中", {2}},
        {161, "\xe1", "α", {1}},
        {162, "\xfd", "ı", {1}},
        {163, "\xd0", "Đ", {1}},
        {177, "\xf9", "ש", {1}},
        {178, "\xc7", "ا", {1}},
        {186, "\xe0", "ą", {1}},
        {204, "\xcf", "П", {1}},
        {222, "\xa1", "ก", {1}},
        {238, "\x9a", "š", {1}},
        {255, "\x82", "é", {1}},
    };
    TCharsetDecoder decoder;
    for (const CharsetCase& c : cases) {
        SCOPED_TRACE(c.Charset);
        QString text;
        std::vector<int> widths;
        for (const TTextCharacter& character :
             decoder.Decode(c.Bytes, static_cast<std::uint8_t>(c.Charset))) {
            text += character.Text;
            widths.push_back(character.Bytes);
        }
        EXPECT_EQ(text, QString::fromUtf8(c.Text));
        EXPECT_EQ(widths, c.Widths);
    }
}

TEST_F(MetafileTest, OtherCharsetsReadTextAsLatin1) {
    TWmfBuilder wmf(0, 0, 120, 40, 96);
    wmf.Font(-24, 0, "IPAGothic").Select(0).BackgroundMode(1);
    wmf.TextOut(4, 4, "\xE9t\xE9");
    Load("latin.wmf", wmf.Finish());
    EXPECT_EQ(Rendered(), ReferenceText(QStringLiteral("été"), QSize(120, 40)));
}

TEST_F(MetafileTest, PlaceableMetafileDrawsItsBitmaps) {
    TWmfBuilder wmf(0, 0, 40, 20, 96);
    wmf.StretchDib(0, 0, 40, 20, Quarters(4, 2));
    Load("dib.wmf", wmf.Finish());
    const QImage drawn = Rendered();
    EXPECT_EQ(drawn.pixel(5, 5), kRed);
    EXPECT_EQ(drawn.pixel(35, 5), qRgb(0, 255, 0));
    EXPECT_EQ(drawn.pixel(5, 15), qRgb(0, 0, 255));
    EXPECT_EQ(drawn.pixel(35, 15), kWhite);
}

TEST_F(MetafileTest, PiesAndChordsRunCounterClockwiseFromStartToEnd) {
    // The quarter from 3 o'clock to 12 o'clock of the circle in 0..100: a pie fills the
    // top-right quarter; a chord only the part beyond the line between the two ends.
    TWmfBuilder wmf(0, 0, 200, 100, 96);
    wmf.Pen(5, 0, 0).SolidBrush(kRed).Select(0).Select(1);
    wmf.Record(0x081A, {0, 50, 50, 100, 100, 100, 0, 0});
    wmf.Record(0x0830, {0, 150, 50, 200, 100, 200, 0, 100});
    Load("arcs.wmf", wmf.Finish());
    const QImage drawn = Rendered();
    EXPECT_EQ(drawn.pixel(70, 30), kRed);
    EXPECT_EQ(drawn.pixel(55, 45), kRed);
    EXPECT_EQ(drawn.pixel(30, 30), kWhite);
    EXPECT_EQ(drawn.pixel(70, 70), kWhite);
    EXPECT_EQ(drawn.pixel(180, 20), kRed);
    EXPECT_EQ(drawn.pixel(155, 45), kWhite); // inside the quarter, short of the chord
}

// Found by fuzzing: a bitmap of more than 65535 pixels a side (which no 16-bit source
// rectangle can reach) made libpng complain on standard error when the picture kept it.
TEST_F(MetafileTest, BitmapsTooWideForTheRecordsAreNotDrawn) {
    TWmfBuilder wmf(0, 0, 20, 20, 96);
    wmf.StretchDibDeclared(2000000, 1, 6000000);
    ::testing::internal::CaptureStderr();
    Load("wide.wmf", wmf.Finish());
    const QImage drawn = Rendered();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(CountNear(drawn, drawn.rect(), kWhite, 0), 400);
}

TEST_F(MetafileTest, UnknownRecordsAreSkipped) {
    TWmfBuilder wmf(0, 0, 20, 20, 96);
    wmf.Record(0x7777, {1, 2, 3}).Pen(5, 0, 0).SolidBrush(kRed).Select(0).Select(1);
    wmf.Rectangle(0, 0, 20, 20);
    Load("unknown.wmf", wmf.Finish());
    EXPECT_EQ(CountNear(Rendered(), QRect(0, 0, 20, 20), kRed, 0), 400);
}

struct BadMetafileCase {
    const char* Name;
    QByteArray Bytes;
    friend void PrintTo(const BadMetafileCase& c, std::ostream* os) { *os << c.Name; }
};

class BadMetafileTest : public ReaderTest, public ::testing::WithParamInterface<BadMetafileCase> {};

TEST_P(BadMetafileTest, IsRefusedAsDamaged) {
    EXPECT_EQ(LoadError("bad.wmf", GetParam().Bytes), "Metafile is not valid");
}

QByteArray RecordLongerThanFile() {
    QByteArray bytes = TWmfBuilder(0, 0, 20, 20, 96).Rectangle(0, 0, 5, 5).Finish();
    bytes[40] = 100; // the rectangle's size in words, past the end of the file
    return bytes;
}

QByteArray PolygonWithMorePointsThanItsRecord() {
    return TWmfBuilder(0, 0, 20, 20, 96).Record(0x0324, {1000, 0, 0, 5, 5}).Finish();
}

QByteArray RecordShorterThanItsHeader() {
    QByteArray bytes = TWmfBuilder(0, 0, 20, 20, 96).Rectangle(0, 0, 5, 5).Finish();
    bytes[40] = 2;
    return bytes;
}

QByteArray TextLongerThanItsRecord() {
    return TWmfBuilder(0, 0, 20, 20, 96).Record(0x0521, {200, 0x4141, 0, 0}).Finish();
}

QByteArray EnhancedWithoutEnd() {
    const QByteArray emf = TEmfBuilder(1000, 1000).Rectangle(0, 0, 5, 5).Finish();
    return emf.left(emf.size() - 20);
}

QByteArray EnhancedRecordPastTheEnd() {
    QByteArray emf = TEmfBuilder(1000, 1000).Rectangle(0, 0, 5, 5).Finish();
    emf[108 + 4] = 0x40; // the rectangle's size
    emf[108 + 5] = 0x01;
    return emf;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadMetafileTest,
    ::testing::Values(
        BadMetafileCase{"WrongChecksum", TWmfBuilder(0, 0, 20, 20, 96).BreakChecksum().Finish()},
        BadMetafileCase{"WrongKey", QByteArray(200, '\x01')},
        BadMetafileCase{"ZeroUnitsPerInch", TWmfBuilder(0, 0, 20, 20, 0).Finish()},
        BadMetafileCase{"HeaderOnly", TWmfBuilder(0, 0, 20, 20, 96).Finish().left(30)},
        BadMetafileCase{"RecordLongerThanFile", RecordLongerThanFile()},
        BadMetafileCase{"RecordShorterThanItsHeader", RecordShorterThanItsHeader()},
        BadMetafileCase{"PolygonWithMorePointsThanItsRecord", PolygonWithMorePointsThanItsRecord()},
        BadMetafileCase{"TextLongerThanItsRecord", TextLongerThanItsRecord()},
        BadMetafileCase{"WithoutPlaceableHeaderOrWindow",
                        TWmfBuilder(0, 0, 20, 20, 96).Rectangle(0, 0, 5, 5).Finish().mid(22)},
        BadMetafileCase{"EnhancedWithoutEnd", EnhancedWithoutEnd()},
        BadMetafileCase{"EnhancedRecordPastTheEnd", EnhancedRecordPastTheEnd()}),
    [](const auto& info) { return std::string(info.param.Name); });

std::uint32_t Packed16(int x, int y) {
    return static_cast<std::uint16_t>(x) | (std::uint32_t{static_cast<std::uint16_t>(y)} << 16);
}

struct PolylineCase {
    const char* Name;
    std::uint32_t Type;
    bool Wide;
    bool FromCurrent;
    friend void PrintTo(const PolylineCase& c, std::ostream* os) { *os << c.Name; }
};

class OpenPolylineTest : public ReaderTest, public ::testing::WithParamInterface<PolylineCase> {};

// A "V" from 10, 10 down to 50, 90 and up to 90, 10: nothing joins its two ends.
TEST_P(OpenPolylineTest, StaysOpen) {
    const PolylineCase& c = GetParam();
    std::vector<QPoint> points = {{10, 10}, {50, 90}, {90, 10}};
    TEmfBuilder emf = EmfAt96(5000, 3000);
    if (c.FromCurrent) {
        emf.Record(27, {10, 10}); // EMR_MOVETOEX
        points.erase(points.begin());
    }
    std::vector<std::uint32_t> params = {0, 0, 100, 100, static_cast<std::uint32_t>(points.size())};
    for (const QPoint& p : points) {
        if (c.Wide) {
            params.push_back(static_cast<std::uint32_t>(p.x()));
            params.push_back(static_cast<std::uint32_t>(p.y()));
        } else {
            params.push_back(Packed16(p.x(), p.y()));
        }
    }
    Load("v.emf", emf.Record(c.Type, params).Finish());
    const QImage drawn = Rendered();
    EXPECT_GT(CountDark(drawn, QRect(10, 10, 81, 81)), 100);
    EXPECT_EQ(CountDark(drawn, QRect(20, 8, 61, 5)), 0);
}

INSTANTIATE_TEST_SUITE_P(Records, OpenPolylineTest,
                         ::testing::Values(PolylineCase{"Polyline", 4, true, false},
                                           PolylineCase{"Polyline16", 87, false, false},
                                           PolylineCase{"PolylineTo", 6, true, true},
                                           PolylineCase{"PolylineTo16", 89, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Bitmaps are combined with what lies under them (yellow) and the brush (magenta) as their raster
// operation says; the bitmap is cyan.
TEST_F(MetafileTest, BitmapRecordsApplyTheirRasterOperation) {
    constexpr QRgb kYellow = qRgb(255, 255, 0), kMagenta = qRgb(255, 0, 255),
                   kCyan = qRgb(0, 255, 255);
    const struct {
        const char* Name;
        std::uint32_t Rop;
        QRgb Expected;
    } cases[] = {
        {"SRCCOPY", 0x00CC0020, kCyan},
        {"SRCPAINT", 0x00EE0086, qRgb(255, 255, 255)},
        {"SRCAND", 0x008800C6, qRgb(0, 255, 0)},
        {"SRCINVERT", 0x00660046, qRgb(255, 0, 255)},
        {"SRCERASE", 0x00440328, qRgb(0, 0, 255)},
        {"NOTSRCCOPY", 0x00330008, qRgb(255, 0, 0)},
        {"NOTSRCERASE", 0x001100A6, qRgb(0, 0, 0)},
        {"MERGECOPY", 0x00C000CA, qRgb(0, 0, 255)},
        {"MERGEPAINT", 0x00BB0226, kYellow},
        {"PATCOPY", 0x00F00021, kMagenta},
        {"PATPAINT", 0x00FB0A09, qRgb(255, 255, 255)},
        {"PATINVERT", 0x005A0049, kCyan},
        {"DSTINVERT", 0x00550009, qRgb(0, 0, 255)},
        {"BLACKNESS", 0x00000042, qRgb(0, 0, 0)},
        {"WHITENESS", 0x00FF0062, qRgb(255, 255, 255)},
    };
    QImage cyan(4, 4, QImage::Format_RGB32);
    cyan.fill(kCyan);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEmfBuilder emf = EmfAt96(5000, 3000);
        emf.SolidBrush(1, kYellow).Select(1).Rectangle(0, 0, 100, 100);
        emf.SolidBrush(2, kMagenta).Select(2).StretchImage(20, 20, 40, 40, cyan, c.Rop);
        Load("rop.emf", emf.Finish());
        EXPECT_EQ(CountNear(Rendered(), QRect(20, 20, 40, 40), c.Expected, 0), 40 * 40);
        EXPECT_EQ(Rendered().pixel(70, 70), kYellow);

        TWmfBuilder wmf(0, 0, 100, 100, 96);
        wmf.SolidBrush(kYellow).Select(0).Rectangle(0, 0, 100, 100);
        wmf.SolidBrush(kMagenta).Select(1).StretchDib(20, 20, 40, 40, cyan, c.Rop);
        Load("rop.wmf", wmf.Finish());
        EXPECT_EQ(CountNear(Rendered(), QRect(20, 20, 40, 40), c.Expected, 0), 40 * 40);
        EXPECT_EQ(Rendered().pixel(70, 70), kYellow);
    }
}

// An escapement of INT_MIN tenths of a degree turns the text as its remainder of a full turn does.
TEST_F(MetafileTest, AnyFontEscapementTurnsTheTextByItsRemainderOfAFullTurn) {
    const auto text = [&](std::int32_t escapement) {
        QByteArray emf = EmfAt96(5000, 3000)
                             .Font(1, -24, "IPAGothic")
                             .Select(1)
                             .TextOut(90, 50, QStringLiteral("日本"))
                             .Finish();
        for (int i = 0; i < 4; ++i) // the font record's escapement
            emf[108 + 20 + i] =
                static_cast<char>((static_cast<std::uint32_t>(escapement) >> (8 * i)) & 0xFF);
        Load("turned.emf", emf);
        return Rendered();
    };
    const QImage turned = text(-848); // INT_MIN % 3600
    EXPECT_GT(CountDark(turned, turned.rect()), 40);
    EXPECT_NE(turned, text(0));
    EXPECT_EQ(text(std::numeric_limits<std::int32_t>::min()), turned);
}

// Found by fuzzing: a pattern brush whose RLE bitmap holds colour indices past its two-colour
// table made Qt read past the table while filling. Such indices are black.
TEST_F(MetafileTest, PatternBrushIndicesPastTheColourTableAreBlack) {
    QByteArray dib;
    for (const std::uint32_t v : {40u, 8u, 8u})
        for (int i = 0; i < 4; ++i)
            dib.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    dib.append(QByteArray("\x01\x00\x08\x00\x01\x00\x00\x00", 8)); // planes, 8 bits, BI_RLE8
    dib.append(QByteArray(12, '\0'));
    dib.append(QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8)); // 2 colours used
    dib.append(QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8)); // red, green
    for (int row = 0; row < 8; ++row)
        dib.append(
            QByteArray(row % 2 ? "\x04\xC8\x04\x01\x00\x00" : "\x08\xC8\x00\x00", row % 2 ? 6 : 4));
    dib.append(QByteArray("\x00\x01", 2));
    TWmfBuilder wmf(0, 0, 40, 40, 96);
    wmf.RecordBytes(0x0142, QByteArray("\x05\x00\x00\x00", 4) + dib).Select(0);
    wmf.Pen(5, 0, 0).Select(1).Rectangle(0, 0, 40, 40);
    Load("pattern.wmf", wmf.Finish());
    const QImage drawn = Rendered();
    // Every other row holds four pixels past the table, then four green ones.
    EXPECT_EQ(CountNear(drawn, drawn.rect(), qRgb(0, 0, 0), 0) +
                  CountNear(drawn, drawn.rect(), qRgb(0, 255, 0), 0),
              40 * 40);
    EXPECT_EQ(CountNear(drawn, drawn.rect(), qRgb(0, 255, 0), 0), 40 * 40 / 4);
}

// Found by fuzzing: a 4096 x 4096 RLE pattern whose codes end at once (its pixels unset, past the
// two-colour table), filled with, crashed in Qt's raster threads.
TEST_F(MetafileTest, PatternBrushOfUnsetPixelsFills) {
    QByteArray dib;
    for (const std::uint32_t v : {40u, 4096u, 4096u})
        for (int i = 0; i < 4; ++i)
            dib.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    dib.append(QByteArray("\x01\x00\x08\x00\x01\x00\x00\x00", 8)); // planes, 8 bits, BI_RLE8
    dib.append(QByteArray(12, '\0'));
    dib.append(QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8)); // 2 colours used
    dib.append(QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\x01", 10));
    TWmfBuilder wmf(0, 0, 400, 400, 96);
    wmf.RecordBytes(0x0142, QByteArray("\x05\x00\x00\x00", 4) + dib).Select(0);
    for (int i = 0; i < 20; ++i)
        wmf.Rectangle(0, 0, 400, 400);
    EXPECT_EQ(LoadError("pattern.wmf", wmf.Finish()), "");
}

// Without the placeable header (as LibreOffice writes some), the window the records set is the
// picture, a logical unit a pixel.
TEST_F(MetafileTest, AWindowsMetafileWithoutThePlaceableHeaderIsItsWindow) {
    TWmfBuilder wmf(0, 0, 1, 1, 96);
    wmf.WindowOrigin(-20, 10).WindowExtent(200, 100);
    wmf.Pen(5, 0, 0).SolidBrush(kRed).Select(0).Select(1).Rectangle(80, 60, 180, 110);
    Load("plain.wmf", wmf.Finish().mid(22));
    EXPECT_EQ(QSize(Picture.Width(), Picture.Height()), QSize(200, 100));
    const QImage drawn = Rendered();
    EXPECT_EQ(CountNear(drawn, QRect(100, 50, 100, 50), kRed, 0), 100 * 50);
    EXPECT_EQ(CountNear(drawn, QRect(0, 0, 100, 100), kWhite, 0), 100 * 100);
    EXPECT_EQ(CountNear(drawn, QRect(100, 0, 100, 50), kWhite, 0), 100 * 50);
}

} // namespace
