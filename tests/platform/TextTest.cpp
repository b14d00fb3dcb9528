/*
 * Tests the conversion between lines and CR LF text in TStringList, and between CP932 bytes and
 * Unicode, against literal expected values.
 */
#include "ShiftJis.h"
#include "StringList.h"

#include <gtest/gtest.h>

TEST(StringList, TextJoinsWithCrLfAfterEveryLine) {
    TStringList list;
    list.Add("a");
    list.Add("");
    list.Add("a");
    EXPECT_EQ(list.Text(), "a\r\n\r\na\r\n");
}

// A final CR LF ends the last line instead of starting an empty one, so "a\r\nb\r\n" gives two
// lines and "\r\n" gives one empty line.
TEST(StringList, SetTextSplitsAtCrLfOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"0101", {"0101"}},
        {"0101\r\n01M2", {"0101", "01M2"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\rc", {"a\nb\rc"}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList list;
        // Must be gone afterwards: SetText replaces the lines, even when the new text is empty.
        list.Add("old");
        list.SetText(c.text);
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

TEST(ShiftJis, WeekdayHeadsRoundTrip) {
    // Two bytes a character, 14 for the 7 heads.
    const std::string bytes = "\x93\xFA\x8C\x8E\x89\xCE\x90\x85\x96\xD8\x8B\xE0\x93\x79";
    const QString text = QStringLiteral("日月火水木金土");
    EXPECT_EQ(SjisToUnicode(bytes), text);
    EXPECT_EQ(UnicodeToSjis(text), bytes);
    EXPECT_EQ(SjisToUnicode(" 12 "), QStringLiteral(" 12 "));
    // CP932 rather than strict Shift-JIS: NEC and IBM extensions decode.
    EXPECT_EQ(SjisToUnicode("\x87\x40"), QStringLiteral("①"));
}
