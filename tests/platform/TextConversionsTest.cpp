// The C library's conversions (TextConversions.h), which the program uses without Qt, give what
// Qt's converters give, or refuse (EUnsureConversion) and leave the run to the Qt part.
#include "TextConversions.h"
#include "ShiftJis.h"

#include <QString>
#include <QStringDecoder>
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

std::string QtUtf8ToSjis(std::string_view utf8) {
    return UnicodeToSjis(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string QtSjisToUtf8(std::string_view sjis) { return SjisToUnicode(sjis).toStdString(); }

// Each conversion of the C library equals Qt's or raises EUnsureConversion; counts the refusals.
void ExpectAgreement(const std::string& bytes, int& refused) {
    SCOPED_TRACE(QByteArray::fromStdString(bytes).toHex().toStdString());
    try {
        EXPECT_EQ(CLibraryIsUtf8(bytes), QtIsUtf8(bytes));
    } catch (const EUnsureConversion&) {
        ++refused;
    }
    try {
        EXPECT_EQ(CLibraryUtf8ToSjis(bytes), QtUtf8ToSjis(bytes));
    } catch (const EUnsureConversion&) {
        ++refused;
    }
    try {
        EXPECT_EQ(CLibrarySjisToUtf8(bytes), QtSjisToUtf8(bytes));
    } catch (const EUnsureConversion&) {
        ++refused;
    }
}

} // namespace

TEST(TextConversions, AgreeWithQtOnTheTextCalendarsHold) {
    const std::vector<std::string> texts = {"",
                                            "2027-08-13 closed",
                                            "夏季休業",
                                            "元日",
                                            "成人の日",
                                            "振替休日",
                                            "国民の休日",
                                            "スポーツの日",
                                            "天皇誕生日",
                                            "①②③ ⅠⅡ ㈱ ～ ￥ ＼ ｱｲｳ 髙 﨑",
                                            std::string("\xEF\xBB\xBF") + "date,name",
                                            "tab\there",
                                            "line\r\n",
                                            "\xF0\x9F\x8E\x8D"};
    int refused = 0;
    for (const std::string& text : texts) {
        ExpectAgreement(text, refused);
        // The same text in Shift-JIS, as a days file may hold it.
        ExpectAgreement(QtUtf8ToSjis(text), refused);
    }
    for (const char* name : {"夏季休業", "元日", "①②③ ⅠⅡ ㈱ ～ ￥ ＼ ｱｲｳ 髙 﨑"}) {
        EXPECT_EQ(CLibraryUtf8ToSjis(name), QtUtf8ToSjis(name)) << name;
        EXPECT_EQ(CLibrarySjisToUtf8(QtUtf8ToSjis(name)), name);
    }
}

TEST(TextConversions, RefuseWhereTheyMightDifferFromQt) {
    // Control characters Qt exchanges, a character cut at the end, characters Shift-JIS lacks or
    // maps one way only, bytes that start no character.
    for (const std::string& utf8 :
         {std::string("a\x1A"), std::string("\x7F"), std::string("\xE5\xA4"),
          std::string("\xC2\xA5"), std::string("\xE2\x80\x94"), std::string("\xF0\x9F\x8E\x8D")})
        EXPECT_THROW(CLibraryUtf8ToSjis(utf8), EUnsureConversion) << utf8;
    EXPECT_THROW(CLibraryIsUtf8("\xE5\xA4"), EUnsureConversion);
    // ASCII alone passes as it is, as SjisToUnicode passes it.
    EXPECT_EQ(CLibrarySjisToUtf8("\x1C"), QtSjisToUtf8("\x1C"));
    for (const std::string& sjis :
         {std::string("\x1C\x93\xFA"), std::string("\x80"), std::string("\x93")})
        EXPECT_THROW(CLibrarySjisToUtf8(sjis), EUnsureConversion)
            << QByteArray::fromStdString(sjis).toHex().toStdString();
}

// Random bytes, and random characters of the planes Shift-JIS draws from: the C library agrees
// with Qt wherever it does not refuse.
TEST(TextConversions, AgreeWithQtOrRefuseOnRandomText) {
    std::mt19937 random(20261223);
    int refused = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 8);
        for (int i = 0; i < length; ++i)
            bytes += static_cast<char>(random() % 256);
        ExpectAgreement(bytes, refused);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(static_cast<char16_t>(random() % 2 ? 0x3000 + random() % 0x7000
                                                             : 0x20 + random() % 0x2000));
        ExpectAgreement(text.toStdString(), refused);
        ExpectAgreement(UnicodeToSjis(text), refused);
    }
    // Most Shift-JIS and UTF-8 text converts without the Qt part.
    EXPECT_LT(refused, 20000 * 9 / 2);
}
