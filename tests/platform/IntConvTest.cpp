/*
 * Checks that texts and raw bytes become 32-bit integers by the same rule, and that integers
 * become decimal text. Each row of a table goes through both TryStrToInt and TryBytesToInt, which
 * must give the row's value or, for a refused text, nullopt. StrToInt is tested separately, as it
 * throws with a message where the others return nullopt.
 */
#include "IntConv.h"
#include "Exceptions.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct ConvCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// Leading spaces are skipped, trailing ones refused, and a sign goes with decimal digits only.
// Hexadecimal digits fill the 32 bits, so $FFFFFFFF is -1, while $100000000 needs a 33rd bit and
// is refused.
const ConvCase kCases[] = {
    {"5", 5},
    {" 5", 5},
    {"   -7", -7},
    {"012", 12},
    {"+12", 12},
    {"$C", 12},
    {"x1F", 31},
    {"X1f", 31},
    {"0x10", 16},
    {"0X10", 16},
    {"$00000000FF", 255},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"0", 0},
    {"-0", 0},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"5 ", std::nullopt},
    {"1.5", std::nullopt},
    {"abc", std::nullopt},
    {"\t5", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"-$1", std::nullopt},
    {"+0x1", std::nullopt},
    {"$100000000", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"1e3", std::nullopt},
    {"0x1G", std::nullopt},
};

class ConversionRule : public ::testing::TestWithParam<ConvCase> {};

} // namespace

// Texts from the window's edits and bytes of the holiday rules follow one rule.
TEST_P(ConversionRule, TextAndBytes) {
    const ConvCase& c = GetParam();
    EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.text)), c.value);
    EXPECT_EQ(TryBytesToInt(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(StrToInt, ConversionRule, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // The index keeps names unique when texts differ only in characters
                             // dropped below: "   -7" at index 2 becomes Case2_7.
                             std::string name = "Case" + std::to_string(info.index) + "_";
                             for (const char* p = info.param.text; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(StrToInt, BytesAboveAsciiAreNoDigits) {
    EXPECT_EQ(TryBytesToInt("\xB1"), std::nullopt);      // half-width katakana
    EXPECT_EQ(TryBytesToInt("1\x82\x4F"), std::nullopt); // a full-width zero in Shift-JIS
    // The explicit length keeps the NUL in the view; without it the text would end after the 1 and
    // convert.
    EXPECT_EQ(TryBytesToInt(std::string_view("1\0", 2)), std::nullopt);
}

TEST(StrToInt, FullWidthDigitsAreNotDigits) {
    EXPECT_EQ(TryStrToInt(QStringLiteral("１２")), std::nullopt);
}

TEST(StrToInt, MessageQuotesTheText) {
    for (const char* text : {"abc", "", "1.5"}) {
        try {
            StrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' は整数ではありません");
        }
    }
    EXPECT_EQ(StrToInt(QStringLiteral(" $C")), 12);
}

TEST(IntToStr, Decimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(IntToStr(2025), "2025");
}
