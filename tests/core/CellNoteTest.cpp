// The notes under a day's number: each text wrapped over the lines it needs in whole
// characters, the one the lines cannot hold ending in …, the fields in the order asked; and the
// list of fields as the command line and the settings spell it.
#include "CellNote.h"
#include "MonthDays.h"
#include "Sjis.h"

#include <gtest/gtest.h>

namespace {

// November 2025 (Saturday the 1st), with names on the 3rd and the almanac of the 3rd.
TMonthDays Month(const std::vector<std::string>& names, const TDayAlmanac& almanac) {
    static std::vector<std::string> kept;
    kept = names;
    TMonthDays days;
    days.Start(2025, 11, 30, 7);
    for (const std::string& name : kept)
        days.Add({.Day = 3, .Name = name});
    days.SetAlmanac(3, almanac);
    return days;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "|") + line;
    return text;
}

TEST(CellNote, WrapsOverTheFreeLinesThenCutsWithAnEllipsis) {
    const TDayAlmanac almanac{.Rokuyo = Sjis("仏滅"), .Lunar = Sjis("旧9/14")};
    struct Case {
        std::vector<const char*> names;
        const char* fields;
        std::size_t columns, lines;
        const char* expected; // lines separated by |
    };
    const Case cases[] = {
        // Fits on one line, as the notes always were.
        {{"文化の日"}, "holiday", 9, 3, "文化の日"},
        // Wraps between whole characters: 7 columns hold three kanji, not four.
        {{"勤労感謝の日"}, "holiday", 7, 3, "勤労感|謝の日"},
        {{"勤労感謝の日"}, "holiday", 4, 3, "勤労|感謝|の日"},
        // No line left for the rest: … in place of the last character that fits.
        {{"勤労感謝の日"}, "holiday", 4, 2, "勤労|感…"},
        {{"即位礼正殿の儀"}, "holiday", 9, 1, "即位礼…"},
        // No room for a character and the mark: cut as it is.
        {{"文化の日"}, "holiday", 3, 1, "文"},
        // Too narrow for one character: nothing.
        {{"文化の日"}, "holiday", 1, 2, ""},
        // Each name in order takes the lines it needs; one after the last line is left out.
        {{"元日", "休業日"}, "holiday", 9, 3, "元日|休業日"},
        {{"勤労感謝の日", "休業日"}, "holiday", 7, 2, "勤労感|謝の日"},
        {{"勤労感謝の日", "休業日"}, "holiday", 7, 3, "勤労感|謝の日|休業日"},
        // Fields in the order asked; one the day lacks takes no line.
        {{"文化の日"}, "rokuyo,holiday,lunar", 9, 3, "仏滅|文化の日|旧9/14"},
        {{"文化の日"}, "sekki,moon,lunar", 9, 3, "旧9/14"},
        {{}, "holiday,rokuyo", 9, 3, "仏滅"},
        // Single-byte text wraps by the column.
        {{"Open day 1"}, "holiday", 4, 3, "Open| day| 1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const char* name : c.names)
            names.push_back(Sjis(name));
        const TMonthDays days = Month(names, almanac);
        const std::vector<std::string> lines =
            CellNoteLines(days, 3, *NoteFieldsNamed(c.fields), c.columns, c.lines);
        EXPECT_EQ(Joined(lines), Sjis(c.expected))
            << c.fields << " " << c.columns << "x" << c.lines;
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), c.columns);
        EXPECT_LE(lines.size(), c.lines);
    }
    // A day without an almanac shows its names alone.
    TMonthDays bare;
    bare.Start(2025, 11, 30, 7);
    EXPECT_EQ(Joined(CellNoteLines(bare, 3, *NoteFieldsNamed("rokuyo,lunar"), 9, 3)), "");
}

TEST(CellNote, FieldListsAsSpelled) {
    const std::pair<const char*, const char*> cases[] = {
        {"holiday", "holiday"},
        {"holiday,rokuyo,lunar,sekki,zassetsu,moon", "holiday,rokuyo,lunar,sekki,zassetsu,moon"},
        {"moon,holiday", "moon,holiday"},
        {"rokuyo,rokuyo,lunar,rokuyo", "rokuyo,lunar"},
    };
    for (const auto& [text, spelled] : cases) {
        const auto fields = NoteFieldsNamed(text);
        ASSERT_TRUE(fields) << text;
        EXPECT_EQ(NoteFieldsName(*fields), spelled);
    }
    for (const char* refused : {"", "holidays", "holiday,", ",rokuyo", "Rokuyo", "holiday rokuyo"})
        EXPECT_FALSE(NoteFieldsNamed(refused)) << refused;
    EXPECT_FALSE(NoteFieldsNamed("holiday")->NeedsAlmanac());
    EXPECT_TRUE(NoteFieldsNamed("holiday,moon")->NeedsAlmanac());
    EXPECT_EQ(*NoteFieldsNamed("holiday"), TNoteFields::Holidays());
}

} // namespace

// A name's control characters (an iCalendar line end, a tab, U+001A) are spaces in its cell: the
// text's lines stay whole.
TEST(CellNote, ControlCharactersAreSpaces) {
    TMonthDays days;
    days.Start(2027, 1, 31, 6);
    days.Add({5, TDayKind::User, "d\ne\tf\x1A\x7F"});
    const std::vector<std::string> lines = CellNoteLines(days, 5, TNoteFields::Holidays(), 4, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"d e ", "f  "}));
}
