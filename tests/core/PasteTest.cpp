// PasteText and PasteLines: overwriting text at a (1-based column, 0-based row) position,
// cut at the ends of lines and lists, never lengthening a line nor adding one.
#include "TextPaste.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Lets the tables hold plain vectors. Lines are added in order, and an empty vector gives a list
// without lines, as the "empty target" cases need.
TStringList ListOf(const Lines& lines) {
    TStringList list;
    for (const std::string& line : lines)
        list.Add(line);
    return list;
}

// No character occurs twice in these three lines of eight, so a wrong byte in a result shows the
// row and column it came from.
const Lines kTarget = {"abcdefgh", "12345678", "ABCDEFGH"};

TEST(PasteText, OverwritesWithinOneLine) {
    struct Case {
        const char* name;
        std::string text;
        Lines target;
        TPoint at;
        Lines expected;
    };
    // The point is column, then row: {4, 1} is the fourth byte of the second line, so "XY" turns
    // "12345678" into "123XY678". Columns count bytes: at column 8 one byte is left, and of the
    // two-byte character only \x93 is written. A start outside the line or the list changes
    // nothing, up to INT_MIN and INT_MAX, where arithmetic on the position could overflow.
    const Case cases[] = {
        {"start of line", "XY", kTarget, {1, 0}, {"XYcdefgh", "12345678", "ABCDEFGH"}},
        {"middle", "XY", kTarget, {4, 1}, {"abcdefgh", "123XY678", "ABCDEFGH"}},
        {"exact fit at the end", "XY", kTarget, {7, 2}, {"abcdefgh", "12345678", "ABCDEFXY"}},
        {"cut at the line end", "XYZ", kTarget, {7, 0}, {"abcdefXY", "12345678", "ABCDEFGH"}},
        {"longer than the line",
         "0123456789",
         kTarget,
         {1, 0},
         {"01234567", "12345678", "ABCDEFGH"}},
        {"last byte only", "XY", kTarget, {8, 1}, {"abcdefgh", "1234567X", "ABCDEFGH"}},
        {"two-byte character cut",
         "\x93\xFA",
         kTarget,
         {8, 0},
         {"abcdefg\x93", "12345678", "ABCDEFGH"}},
        {"spaces overwrite", "  ", kTarget, {2, 0}, {"a  defgh", "12345678", "ABCDEFGH"}},
        {"empty text", "", kTarget, {1, 0}, kTarget},
        {"column 0", "XY", kTarget, {0, 0}, kTarget},
        {"negative column", "XY", kTarget, {-1, 0}, kTarget},
        {"most negative column", "XY", kTarget, {INT_MIN, 0}, kTarget},
        {"negative row", "XY", kTarget, {1, -1}, kTarget},
        {"row past the last line", "XY", kTarget, {1, 3}, kTarget},
        {"largest row", "XY", kTarget, {1, INT_MAX}, kTarget},
        {"column past the line end", "XY", kTarget, {9, 0}, kTarget},
        {"largest column", "XY", kTarget, {INT_MAX, 0}, kTarget},
        {"empty target", "XY", {}, {1, 0}, {}},
        {"empty line", "XY", {"", "ab"}, {1, 0}, {"", "ab"}},
        {"short line among long ones", "XYZ", {"abcdefgh", "ab"}, {2, 1}, {"abcdefgh", "aX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PasteText changes the list in place, so a case needs its own copy, or it would see the
        // text pasted by the one before.
        TStringList target = ListOf(c.target);
        PasteText(c.text, &target, c.at);
        // Comparing the whole list also catches a line added, lengthened or touched by mistake.
        EXPECT_EQ(target.Lines(), c.expected);
    }
    PasteText("XY", nullptr, {1, 0}); // no target: nothing happens
}

TEST(PasteLines, OverwritesConsecutiveLines) {
    struct Case {
        const char* name;
        Lines source;
        Lines target;
        TPoint at;
        Lines expected;
    };
    // Source line n goes to row at.Y + n and is cut by that target line's own length: from column
    // 2, "XYZ" gives "aX" in "ab" but "aXYZ" in "abcd". An empty source line changes nothing yet
    // takes up its row, so the next one still lands a row further down.
    const Case cases[] = {
        {"block inside", {"XY", "ZW"}, kTarget, {3, 1}, {"abcdefgh", "12XY5678", "ABZWEFGH"}},
        {"lines past the last are dropped",
         {"XY", "ZW", "UV"},
         kTarget,
         {1, 2},
         {"abcdefgh", "12345678", "XYCDEFGH"}},
        {"cut at the right",
         {"WXYZ", "STUV"},
         kTarget,
         {6, 0},
         {"abcdeWXY", "12345STU", "ABCDEFGH"}},
        {"source lines of different lengths",
         {"X", "", "0123456789"},
         kTarget,
         {2, 0},
         {"aXcdefgh", "12345678", "A0123456"}},
        {"column past the line ends", {"XY", "ZW"}, kTarget, {9, 0}, kTarget},
        {"column 0", {"XY"}, kTarget, {0, 0}, kTarget},
        {"negative row", {"XY", "ZW"}, kTarget, {1, -1}, kTarget},
        {"row past the last line", {"XY"}, kTarget, {1, 3}, kTarget},
        {"empty source", {}, kTarget, {1, 0}, kTarget},
        {"empty target", {"XY"}, {}, {1, 0}, {}},
        {"shorter target lines", {"XYZ", "XYZ"}, {"ab", "abcd"}, {2, 0}, {"aX", "aXYZ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TStringList source = ListOf(c.source);
        TStringList target = ListOf(c.target);
        PasteLines(&source, &target, c.at);
        EXPECT_EQ(target.Lines(), c.expected);
    }

    const TStringList source = ListOf({"XY"});
    TStringList target = ListOf(kTarget);
    // Without a source the target must come through unchanged.
    PasteLines(nullptr, &target, {1, 0});
    EXPECT_EQ(target.Lines(), kTarget);
    PasteLines(&source, nullptr, {1, 0}); // no target: nothing happens
}

} // namespace
