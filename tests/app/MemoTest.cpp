// The text box: the underline of its font goes under the words, not under the blanks, so that
// the blank lines of a sheet stay blank.
#include "Memo.h"

#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// The underlined ranges of each line, as start and length.
std::vector<std::vector<std::pair<int, int>>> Underlined(const TMemo& memo) {
    std::vector<std::vector<std::pair<int, int>>> lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        std::vector<std::pair<int, int>> ranges;
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.fontUnderline()) ranges.emplace_back(range.start, range.length);
        lines.push_back(ranges);
    }
    return lines;
}

} // namespace

TEST(Memo, UnderlinesTheWordsNotTheBlanks) {
    TMemo memo;
    TFont font;
    font.SetStyle(fsUnderline);
    memo.SetFont(font);
    memo.setPlainText(QStringLiteral("  1  22 日\n      \n月\n"));
    EXPECT_FALSE(memo.font().underline());
    using Ranges = std::vector<std::pair<int, int>>;
    const std::vector<Ranges> expected = {{{2, 1}, {5, 2}, {8, 1}}, {}, {{0, 1}}, {}};
    EXPECT_EQ(Underlined(memo), expected);

    // What the user types is underlined as it comes; without the style, nothing is.
    memo.appendPlainText(QStringLiteral(" new"));
    EXPECT_EQ(Underlined(memo).back(), (Ranges{{1, 3}}));
    font.SetStyle(0);
    memo.SetFont(font);
    for (const Ranges& line : Underlined(memo))
        EXPECT_TRUE(line.empty());
}
