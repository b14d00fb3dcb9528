// The core's code page 932 table (TextConversions.h) converts as Qt's own converters do, which
// the window has always used, except for the control characters 0x1A, 0x1C and 0x7F, which
// stand for themselves (ICU's table behind Qt exchanges them).
#include "TextConversions.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

bool QtIsUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

std::string QtEncode(const QString& text) {
    QStringEncoder encoder("CP932");
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

QString QtDecode(std::string_view sjis) {
    QStringDecoder decoder("CP932");
    return decoder.decode(QByteArrayView(sjis.data(), static_cast<qsizetype>(sjis.size())));
}

std::string QtUtf8ToSjis(std::string_view utf8) {
    return QtEncode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

bool HasExchangedControl(std::string_view text) {
    return text.find_first_of("\x1A\x1C\x7F") != std::string_view::npos;
}

std::u16string Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

std::string Hex(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex(' ').toStdString();
}

// Every conversion of `bytes`, taken as UTF-8 and as CP932, equals Qt's.
void ExpectAsQt(std::string_view bytes) {
    SCOPED_TRACE(Hex(bytes));
    EXPECT_EQ(IsUtf8(bytes), QtIsUtf8(bytes));
    if (HasExchangedControl(bytes)) return;
    EXPECT_EQ(Utf8ToSjis(bytes), QtUtf8ToSjis(bytes));
    // Without those bytes, a U+001A from Qt is a byte that starts no character, as here.
    const QString decoded = QtDecode(bytes);
    EXPECT_EQ(SjisToUtf8(bytes), decoded.toStdString());
    EXPECT_EQ(SjisToUtf16(bytes), Utf16(decoded));
}

} // namespace

// Every single byte and every pair of bytes; every code point of the basic plane and a sample of
// the others.
TEST(TextConversions, EveryByteAndCodePointAsQt) {
    for (int first = 0; first < 256; ++first) {
        ExpectAsQt(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second)
            ExpectAsQt(std::string{static_cast<char>(first), static_cast<char>(second)});
    }
    for (char32_t cp = 0; cp <= 0x10FFFF; cp += cp < 0x10000 ? 1 : 97) {
        if ((cp >= 0xD800 && cp < 0xE000) || cp == 0x1A || cp == 0x1C || cp == 0x7F) continue;
        const QString text =
            cp > 0xFFFF ? QString::fromUcs4(&cp, 1) : QString(QChar(static_cast<char16_t>(cp)));
        ASSERT_EQ(Utf16ToSjis(Utf16(text)), QtEncode(text)) << std::hex << unsigned(cp);
        ASSERT_EQ(Utf8ToSjis(text.toStdString()), QtEncode(text)) << std::hex << unsigned(cp);
    }
}

// The controls stand for themselves both ways; the rest of a text still converts as Qt's.
TEST(TextConversions, ControlsStandForThemselves) {
    EXPECT_EQ(Utf8ToSjis("a\x1A\x1C\x7F\xE6\x97\xA5"), "a\x1A\x1C\x7F\x93\xFA");
    EXPECT_EQ(SjisToUtf8("a\x1A\x1C\x7F\x93\xFA"), "a\x1A\x1C\x7F\xE6\x97\xA5");
    EXPECT_EQ(Utf16ToSjis(u"\x1A\x65E5"), "\x1A\x93\xFA");
    // A byte that starts no character, a pair that names none, a lead byte at the end.
    EXPECT_EQ(SjisToUtf8("\x80\x85\x40\x93"), "\x1A\xEF\xBF\xBD");
    EXPECT_EQ(SjisToUtf8("\x81\x20"), "\x1A ");
    // Surrogates without their pair, as Qt's encoder takes a QString.
    EXPECT_EQ(Utf16ToSjis(u"\xDC00"
                          u"A"),
              "\xFC\xFC"
              "A");
    EXPECT_EQ(Utf16ToSjis(u"A\xD800"), "A");
    EXPECT_EQ(Utf16ToSjis(u"\xD800"
                          u"A"),
              "\xFC\xFC"
              "A");
}

// Random bytes, random characters of the planes Shift-JIS draws from, and their Shift-JIS.
TEST(TextConversions, RandomTextAsQt) {
    std::mt19937 random(20261223);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 8);
        for (int i = 0; i < length; ++i)
            bytes += static_cast<char>(random() % 256);
        ExpectAsQt(bytes);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(static_cast<char16_t>(random() % 2 ? 0x3000 + random() % 0x7000
                                                             : 0x20 + random() % 0x2000));
        ExpectAsQt(text.toStdString());
        ExpectAsQt(QtEncode(text));
        if (text.contains(QChar(0x1A)) || text.contains(QChar(0x1C)) || text.contains(QChar(0x7F)))
            continue;
        EXPECT_EQ(Utf16ToSjis(Utf16(text)), QtEncode(text));
    }
}

TEST(TextConversions, WholeUtf8ForFileNames) {
    EXPECT_TRUE(IsWholeUtf8("/tmp/\xE6\x97\xA5.txt"));
    EXPECT_FALSE(IsWholeUtf8("/tmp/\xE6\x97"));
    EXPECT_TRUE(IsUtf8("/tmp/\xE6\x97"));
    EXPECT_FALSE(IsWholeUtf8("/tmp/\x93\xFA.txt"));
}
