// Parsing: defaults, the window's number conversion, and that the command line accepts exactly
// what the calendar's setters accept.
#include "CommandLine.h"
#include "AppRun.h"
#include "CommandLineRequests.h"

#include "CalendarProperties.h"
#include "CalendarX.h"
#include "TextWrap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// Turns the literals of a test into the strings the parser takes, so the tables below can hold
// plain braced lists.
std::vector<std::string> List(const std::vector<const char*>& arguments) {
    return {arguments.begin(), arguments.end()};
}

// Puts one space between arguments and none before the first; it serves only to name the case in a
// failure's trace.
std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

// Leaves the parser's current year at its default and lets ECommandLineError through, which the
// tests of refusals rely on.
TCommandLine Parse(std::initializer_list<const char*> arguments) {
    return ParseCommandLine(List(arguments));
}

} // namespace

TEST(CommandLine, DefaultsAreTheWindowsInitialSettingsAndTextBoxFont) {
    const TCommandLine c = Parse({});
    // The values are written out rather than read from the settings table, so a change of an
    // initial text there is noticed here.
    const std::map<TCalendarProperty, std::int32_t> expected = {
        {cpStartYear, 2025}, {cpStartMonth, 1}, {cpStartPoint, 1}, {cpCount, 12},
        {cpColB, 3},         {cpRowB, 4},       {cpColC, 1},       {cpRowC, 1},
        {cpDayH, 1},         {cpDayW, 3},       {cpGapH, 1},       {cpGapW, 2},
        {cpLines, 0},        {cpSundayRed, 1},  {cpHolidayRed, 1}, {cpCalendarOnly, 1},
    };
    for (const auto& [property, value] : expected) {
        SCOPED_TRACE(std::string(CalendarProperties[property].Name));
        EXPECT_EQ(c.Settings[property], value);
    }
    const TFont font = RequestedFont(c.Font);
    EXPECT_EQ(font.Name(), QStringLiteral("ＭＳ ゴシック"));
    // A negative height is the size of the characters themselves, without the leading above them;
    // 16 pixels are held as -16.
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(font.Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Style(), 0);
    // With nothing to export the window opens, so an empty command line must not count as an
    // export.
    EXPECT_FALSE(c.Exports());
    EXPECT_FALSE(c.Help);
}

TEST(CommandLine, ValuesUseTheWindowsNumberConversion) {
    // A leading zero doesn't mean octal: 012 is twelve, not ten. Hexadecimal is marked by $, x or
    // 0x in either case, and a leading blank or plus sign is taken.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12}, {" 12", 12}, {"+12", 12}, {"012", 12}, {"$C", 12}, {"x0c", 12}, {"0XC", 12},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Parse({"--count", text}).Settings[cpCount], value);
        // The joined string is a temporary, but it lives to the end of the full expression, so the
        // pointer is good while the parser reads it.
        EXPECT_EQ(Parse({(std::string("--count=") + text).c_str()}).Settings[cpCount], value);
    }
    EXPECT_EQ(Parse({"--start-year", "-5"}).Settings[cpStartYear], -5);
    // Eight hexadecimal digits fill all 32 bits, and with the top one set the number is read as
    // negative.
    EXPECT_EQ(Parse({"--start-year", "$FFFFFFFF"}).Settings[cpStartYear], -1);
}

TEST(CommandLine, SwitchesFontAndExports) {
    // Settings given twice are in the list on purpose: the red of holidays is turned off and on
    // again, the count is 5 and then 7, and the later one must win. The font's size uses the same
    // number conversion, so $18 is 24 pixels.
    const TCommandLine c = Parse({"--lines",
                                  "--no-sunday-red",
                                  "--no-holiday-red",
                                  "--holiday-red",
                                  "--no-calendar-only",
                                  "--font",
                                  "IPAPGothic",
                                  "--font-size",
                                  "$18",
                                  "--bold",
                                  "--text",
                                  "-",
                                  "--text-encoding",
                                  "CP932",
                                  "--png",
                                  "out.png",
                                  "--count",
                                  "5",
                                  "--count",
                                  "7"});
    EXPECT_EQ(c.Settings[cpLines], 1);
    EXPECT_EQ(c.Settings[cpSundayRed], 0);
    EXPECT_EQ(c.Settings[cpHolidayRed], 1);
    EXPECT_EQ(c.Settings[cpCalendarOnly], 0);
    EXPECT_EQ(c.Settings[cpCount], 7); // the last one given
    const TFont font = RequestedFont(c.Font);
    EXPECT_EQ(font.Name(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(font.Height(), -24);
    EXPECT_TRUE(font.Bold());
    EXPECT_EQ(font.Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(c.TextFile, "-");
    EXPECT_EQ(c.TextEncoding, TTextEncoding::Cp932);
    EXPECT_EQ(c.PngFile, "out.png");
    EXPECT_FALSE(c.Info);
    EXPECT_TRUE(c.Exports());
    EXPECT_TRUE(Parse({"--info"}).Exports());
}

TEST(CommandLine, StartPointIsBoundByRowBAndColBOfTheSameCommandLine) {
    // Either order: the page grid the setter will find is the one asked for.
    EXPECT_EQ(
        Parse({"--start-point", "144", "--row-b", "12", "--col-b", "12"}).Settings[cpStartPoint],
        144);
    EXPECT_EQ(Parse({"--row-b", "2", "--col-b", "2", "--start-point", "4"}).Settings[cpStartPoint],
              4);
    EXPECT_THROW(Parse({"--start-point", "5", "--row-b", "2", "--col-b", "2"}), ECommandLineError);
    // Against the defaults 4 x 3 when neither is given.
    EXPECT_EQ(Parse({"--start-point", "12"}).Settings[cpStartPoint], 12);
    EXPECT_THROW(Parse({"--start-point", "13"}), ECommandLineError);
    // Lowering the grid below a given StartPoint is refused too.
    EXPECT_THROW(Parse({"--start-point", "12", "--row-b", "1"}), ECommandLineError);
}

// The command line must not drift from the setters: for every numeric setting, a value parses
// exactly when a calendar holding the same RowB and ColB would accept it.
TEST(CommandLine, AcceptsExactlyWhatTheSettersAccept) {
    // Picked around the limits: both sides of 0, 1, 10, 12 and 144, and the ends of the 32-bit
    // range.
    const std::int32_t values[] = {INT32_MIN, -1, 0,  1,  2,   3,   5,   6,    9,        10,
                                   11,        12, 13, 20, 143, 144, 145, 2024, INT32_MAX};
    // The grids give StartPoint a limit of 12, 1, 10 and 144, each of which has its neighbors
    // among the values above.
    const std::pair<std::int32_t, std::int32_t> grids[] = {{4, 3}, {1, 1}, {2, 5}, {12, 12}};
    for (const auto& [rowB, colB] : grids) {
        // A fresh calendar for each grid, holding what the command line below asks for, so both
        // sides judge StartPoint by the same limit.
        TCalendarX calendar;
        calendar.SetRowB(rowB);
        calendar.SetColB(colB);
        for (const TWindowSetting& setting : WindowSettings) {
            // Switches take no value, and RowB and ColB are already given in each command line: a
            // second one would replace the grid that the calendar was set to.
            if (setting.IsSwitch() || setting.Property == cpRowB || setting.Property == cpColB)
                continue;
            for (const std::int32_t value : values) {
                SCOPED_TRACE(std::string(setting.Option) + " " + std::to_string(value) +
                             " with RowB " + std::to_string(rowB) + " x ColB " +
                             std::to_string(colB));
                const std::vector<std::string> arguments = {"--row-b",
                                                            std::to_string(rowB),
                                                            "--col-b",
                                                            std::to_string(colB),
                                                            "--" + std::string(setting.Option),
                                                            std::to_string(value)};
                bool parsed = true;
                try {
                    ParseCommandLine(arguments);
                } catch (const ECommandLineError&) {
                    parsed = false;
                }
                // Compared both ways: a value the setter takes must parse, and one it refuses must
                // not.
                EXPECT_EQ(parsed, PropertyAccepts(calendar, setting.Property, value));
            }
        }
    }
}

TEST(CommandLine, HelpListsEveryOptionWithItsDefault) {
    EXPECT_TRUE(Parse({"--help"}).Help);
    EXPECT_TRUE(Parse({"--count", "5", "-h"}).Help);
    const std::string help = HelpText();
    for (const TWindowSetting& setting : WindowSettings) {
        SCOPED_TRACE(std::string(setting.Option));
        const std::string option = std::string(setting.Option);
        // The blank at the end keeps a name from matching as the start of a longer option's name.
        const std::string expected =
            setting.IsSwitch() ? "--[no-]" + option + " " : "--" + option + " N ";
        const auto at = help.find(expected);
        ASSERT_NE(at, std::string::npos);
        // The option's help up to the next option, on one line.
        const std::string entry =
            QString::fromStdString(help.substr(at, help.find("\n  --", at) - at))
                .simplified()
                .toStdString();
        // StartYear is the exception, having two defaults: an export starts in the current year,
        // the window in 2025.
        const std::string fallback = setting.IsSwitch() ? (setting.InitiallyTicked ? "on" : "off")
                                     : setting.Property == cpStartYear
                                         ? "this year; the window 2025"
                                         : std::string(setting.InitialText);
        EXPECT_NE(entry.find("(default " + fallback + ")"), std::string::npos) << entry;
    }
    // The options that don't come from the settings table, so the loop above can't cover them.
    for (const char* option : {"--font FAMILY", "--font-size PIXELS", "--[no-]bold", "--text FILE",
                               "--text-encoding", "--png FILE", "--info", "-h, --help", "--version",
                               "--underlay FILE", "--pdf FILE", "--paper NAME", "--dpi N",
                               "--pdf-pages", "--svg FILE", "--line-width MM", "[[MONTH] YEAR]"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    for (const char* encoding : {"utf8", "sjis", "shift_jis", "shift-jis", "windows-31j"})
        EXPECT_NE(help.find(encoding), std::string::npos) << encoding;
    EXPECT_NE(help.find("(default ＭＳ ゴシック)"), std::string::npos);
    EXPECT_NE(help.find("4..200 (default 16)"), std::string::npos);
    EXPECT_NE(help.find("(default utf-8)"), std::string::npos);
    // Neither the engine's names nor a wrong default encoding.
    EXPECT_EQ(help.find("105 x 105"), std::string::npos);
    EXPECT_EQ(help.find("Shift-JIS text"), std::string::npos);
}

// The first paragraph names every option that writes and exits without a display.
TEST(CommandLine, HelpsFirstParagraphNamesEveryExport) {
    const std::string help = HelpText();
    // The paragraph ends at the first empty line.
    const std::string first = help.substr(0, help.find("\n\n"));
    for (const char* option : {"--text", "--png", "--pdf", "--svg", "--info", "--list-holidays"})
        EXPECT_NE(first.find(option), std::string::npos) << option << " in " << first;
}

// An 80-column terminal shows every line whole; the groups come in their order.
TEST(CommandLine, HelpFitsEightyColumnsInGroups) {
    const QStringList lines = QString::fromStdString(HelpText()).split('\n');
    // Measured in terminal columns and not in characters, since the help has Japanese font names
    // in it, whose characters are two columns wide.
    for (const QString& line : lines)
        EXPECT_LE(DisplayWidth(line.toStdString()), 80) << line.toStdString();
    // Starting at -1 makes a missing title fail too: indexOf gives -1 for it, which isn't above
    // the start or any earlier place. The title must be a whole line, as indexOf on a list
    // compares entire entries.
    qsizetype previous = -1;
    for (const char* title :
         {"Layout:", "Switches:", "Font (of the text and the picture):", "Picture:",
          "Output (no display needed):", "Printing (no display needed):", "Information:"}) {
        const qsizetype at = lines.indexOf(QString::fromUtf8(title));
        EXPECT_GT(at, previous) << title;
        previous = at;
    }
}

TEST(CommandLine, TextWrapCountsWideCharactersTwice) {
    using TLines = std::vector<std::string>;
    // Six wide characters and one blank: 6 x 2 + 1 = 13.
    EXPECT_EQ(DisplayWidth("ＭＳ ゴシック"), 13);
    EXPECT_EQ(WrapText("aaa bbb ccc", 7), TLines({"aaa bbb", "ccc"}));
    // Japanese breaks between characters, never before closing punctuation.
    EXPECT_EQ(WrapText("日本語の文です。", 14), TLines({"日本語の文で", "す。"}));
    EXPECT_EQ(WrapText("月の数（既定値 12）", 10), TLines({"月の数（既", "定値 12）"}));
    // An opening bracket after 月の数 would need columns 7 and 8, so it moves to the next line
    // together with what it opens. The last line is exactly 7: 2 + 1 + 2 + 2.
    EXPECT_EQ(WrapText("月の数（既定値 12）", 7), TLines({"月の数", "（既定", "値 12）"}));
    // A word longer than the line keeps a line of its own.
    EXPECT_EQ(WrapText("a --text-encoding b", 6), TLines({"a", "--text-encoding", "b"}));
    // UTF-8 back and forth, and a stray byte as one replacement character.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("日 a 𠮷")), "日 a 𠮷");
    // 0xFF can't occur in UTF-8; it is replaced by itself and the letter before it is kept.
    EXPECT_EQ(DecodeUtf8("a\xFF"), std::u32string(U"a\uFFFD"));
}

TEST(CommandLine, EncodingSpellingsIgnoreCase) {
    const std::pair<const char*, TTextEncoding> cases[] = {
        {"utf-8", TTextEncoding::Utf8},        {"UTF-8", TTextEncoding::Utf8},
        {"utf8", TTextEncoding::Utf8},         {"Utf8", TTextEncoding::Utf8},
        {"cp932", TTextEncoding::Cp932},       {"CP932", TTextEncoding::Cp932},
        {"sjis", TTextEncoding::Cp932},        {"SJIS", TTextEncoding::Cp932},
        {"shift_jis", TTextEncoding::Cp932},   {"Shift_JIS", TTextEncoding::Cp932},
        {"shift-jis", TTextEncoding::Cp932},   {"windows-31j", TTextEncoding::Cp932},
        {"Windows-31J", TTextEncoding::Cp932},
    };
    for (const auto& [name, encoding] : cases) {
        SCOPED_TRACE(name);
        // Each spelling is tried after cp932 and again after utf-8. A name that was accepted but
        // had no effect would leave the earlier encoding standing and fail one of the two.
        EXPECT_EQ(Parse({"--text", "-", "--text-encoding", "cp932", "--text-encoding", name})
                      .TextEncoding,
                  encoding);
        EXPECT_EQ(Parse({"--text", "-", "--text-encoding", "utf-8", "--text-encoding", name})
                      .TextEncoding,
                  encoding);
    }
    // Near misses: a spelling without its separator, the bare number of the code page, other
    // encodings and an empty name are refused rather than guessed at.
    for (const char* name : {"shiftjis", "utf-16", "euc-jp", "932", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Parse({"--text", "-", "--text-encoding", name}), ECommandLineError);
    }
}

TEST(CommandLine, OptionsEndAtDoubleDashAndValuesAreNotOptions) {
    EXPECT_EQ(Parse({"--count", "3", "--"}).Settings[cpCount], 3);
    // After the double dash, arguments are operands even when they look like options, and --count
    // is neither a number nor a picture. That holds for -h and for a second double dash as well.
    EXPECT_THROW(Parse({"--", "--count", "3"}), ECommandLineError);
    EXPECT_THROW(Parse({"--", "-h"}), ECommandLineError);
    EXPECT_THROW(Parse({"--", "--"}), ECommandLineError);

    // An option where a value belongs: the value is missing, whatever follows.
    for (const char* next : {"--info", "--", "--png"}) {
        // The first of these is a real option, the second the end of options and the third an
        // option that itself lacks a value; the message is about --count each time.
        SCOPED_TRACE(next);
        EXPECT_EQ(Refusal(List({"--count", next})), "--count needs a value (N: 1..144)");
    }
    // Attached, a value may begin with --; a single dash is a value.
    EXPECT_EQ(Parse({"--text=--sheet.txt"}).TextFile, "--sheet.txt");
    EXPECT_EQ(Parse({"--text", "-"}).TextFile, "-");
    // A single dash followed by a number is no option here, for otherwise years before 0 could
    // only be given attached.
    EXPECT_EQ(Parse({"--start-year", "-5"}).Settings[cpStartYear], -5);
}

TEST(CommandLine, BoldVersionAndHelp) {
    // As with the other switches, the one given last decides.
    EXPECT_FALSE(Parse({"--bold", "--no-bold"}).Font.Bold);
    EXPECT_TRUE(Parse({"--no-bold", "--bold"}).Font.Bold);
    EXPECT_THROW(Parse({"--no-bold=1"}), ECommandLineError);

    EXPECT_TRUE(Parse({"--version"}).Version);
    // Asking for the version is no export, though it too ends without a window.
    EXPECT_FALSE(Parse({"--version"}).Exports());
    EXPECT_THROW(Parse({"--version=2"}), ECommandLineError);
    // The GNU layout: name and version, copyright, licence, the free-software lines; then Qt.
    const QStringList lines = QString::fromStdString(VersionText()).split('\n');
    // Lines are indexed below, so a shorter text must end the test here.
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("calendarx ")) << lines[0].toStdString();
    // The name and its blank are 10 characters; what follows must be the bare version, with no
    // further word on the line.
    EXPECT_FALSE(lines[0].mid(10).contains(' ')) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Copyright (C) ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("License ")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "This is free software: you are free to change and redistribute it.");
    EXPECT_EQ(lines[4], "There is NO WARRANTY, to the extent permitted by law.");
    // qVersion() gives the Qt the test runs with, not the one it was built with.
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Qt ") + qVersion()));
}

// --png writes PNG and --pdf PDF whatever the name says; a name that promises another format
// is refused, naming both.
TEST(CommandLine, ExportNameMustNotPromiseAnotherFormat) {
    struct Case {
        const char* Option;
        const char* Name;
        const char* Format;
    };
    // Only the last extension counts, in either case: a.png.jpg is refused as a JPEG, while
    // a.jpg.png is taken below.
    const Case refused[] = {
        {"--png", "a.jpg", "JPEG"},    {"--png", "a.JPEG", "JPEG"},    {"--png", "a.gif", "GIF"},
        {"--png", "dir/a.bmp", "BMP"}, {"--png", "a.tif", "TIFF"},     {"--png", "a.tiff", "TIFF"},
        {"--png", "a.webp", "WebP"},   {"--png", "a.png.jpg", "JPEG"}, {"--png", "a.ico", "icon"},
        {"--png", "a.jxl", "JPEG XL"}, {"--png", "a.pdf", "PDF"},      {"--pdf", "a.png", "PNG"},
        {"--pdf", "a.JPG", "JPEG"},    {"--pdf", "a.svg", "SVG"},
    };
    for (const auto& [option, name, format] : refused) {
        SCOPED_TRACE(std::string(option) + " " + name);
        // The rest of the message follows from the option itself: --png gives the extension png
        // and the format PNG.
        const std::string extension = std::string(option).substr(2);
        const std::string written = QString::fromStdString(extension).toUpper().toStdString();
        std::string expected = std::string(option) + ": '" + name + "' names a ";
        expected += std::string(format) + " file, but " + option + " writes " + written;
        expected += "; give the name the extension ." + extension;
        EXPECT_EQ(Refusal(List({option, name})), expected);
    }
    // Names that promise no other format: none at all, a dot only in the directory's name, a
    // device, standard output, and an extension such as .txt that stands for no picture.
    for (const char* name : {"a.png", "A.PNG", "calendar", "-", "a.jpg.png", "pictures.jpg/a",
                             "/dev/stdout", "a.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Parse({"--png", name}).PngFile, name);
    }
    EXPECT_EQ(Parse({"--pdf", "A.PDF"}).Print.PdfFile, "A.PDF");
}

// [[MONTH] YEAR] as cal takes them; an export without a year starts in the current one, the
// window in its own.
TEST(CommandLine, MonthAndYearOperands) {
    struct Case {
        std::vector<const char*> Arguments;
        std::int32_t Year;
        std::int32_t Month;
    };
    // A single number is the YEAR; with two, the first is the MONTH, so 12 1 means December of the
    // year 1. The rows without a year give 2031 when something is exported and 2025 otherwise,
    // also when only the month or a switch is set.
    const Case cases[] = {
        {{"2027"}, 2027, 1},
        {{"4", "2027"}, 2027, 4},
        {{"12", "1"}, 1, 12},
        {{"--count", "3", "--", "2030"}, 2030, 1},
        {{"--start-month", "6", "2030"}, 2030, 6},
        {{"--text", "-"}, 2031, 1},
        {{"--info", "--start-month", "3"}, 2031, 3},
        {{"--info", "2000"}, 2000, 1},
        {{"--info", "--start-year", "1999"}, 1999, 1},
        {{}, 2025, 1},
        {{"--lines"}, 2025, 1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> arguments = List(c.Arguments);
        SCOPED_TRACE(Joined(arguments));
        // 2031 stands in for the current year, so the result doesn't depend on the day the test
        // runs and can't be mistaken for the window's 2025.
        const TCommandLine parsed = ParseCommandLine(arguments, 2031);
        EXPECT_EQ(parsed.Settings[cpStartYear], c.Year);
        EXPECT_EQ(parsed.Settings[cpStartMonth], c.Month);
    }
}

// Each refusal is one line in the command line's own words: what was given, what is accepted.
TEST(CommandLine, RefusalsSayWhatWasWrong) {
    // Text that is no number and a number that doesn't fit are told apart. A hexadecimal value is
    // repeated in decimal, $C8 as 200, if it fits 32 bits; $100000000 needs 33 and is shown only
    // as it was given. A year or month given both as an operand and as an option is refused, not
    // settled by the order.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--count", "abc"}, "--count: 'abc' is not an integer (accepted: 1..144)"},
        {{"--count", "99999999999"}, "--count: '99999999999' is out of range (accepted: 1..144)"},
        {{"--start-year", "2147483648"},
         "--start-year: '2147483648' is out of range (accepted: -2147483648..2147483647)"},
        {{"--start-year", "$100000000"},
         "--start-year: '$100000000' is out of range (accepted: -2147483648..2147483647)"},
        {{"--count", "$C8"}, "--count: '$C8' (200) is out of range (accepted: 1..144)"},
        {{"--dpi", "abc", "--pdf", "a.pdf"}, "--dpi: 'abc' is not an integer (accepted: 72..1200)"},
        {{"13", "2027"}, "MONTH: '13' is out of range (accepted: 1..12)"},
        {{"99999999999"}, "YEAR: '99999999999' is out of range (accepted: 0..2147483647)"},
        {{"1", "2", "3"}, "unexpected argument '3' (see --help)"},
        {{"photo"}, "unexpected argument 'photo' (see --help)"},
        {{"-5"}, "unknown option '-5' (see --help)"},
        {{"2027", "--start-year", "2028"},
         "YEAR '2027' and --start-year both give the year of the first month"},
        {{"--start-month", "2", "3", "2027"},
         "MONTH '3' and --start-month both give the month of the first month"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(Joined(List(arguments)));
        // The whole text is compared, so a changed word or accepted range in a message shows up
        // here.
        EXPECT_EQ(Refusal(List(arguments)), message);
    }
}

// Grid lines have a width only where they are drawn.
TEST(CommandLine, LineWidthWithoutLinesIsRefused) {
    EXPECT_EQ(Refusal(List({"--line-width", "0.5", "--pdf", "a.pdf"})),
              "--line-width has no effect without --lines");
    // Refusal answers "parsed" for a command line that is accepted. --lines may come after the
    // width, so the two are matched only once everything is read.
    EXPECT_EQ(Refusal(List({"--line-width", "0.5", "--pdf", "a.pdf", "--lines"})), "parsed");
    EXPECT_EQ(Refusal(List({"--pdf", "a.pdf"})), "parsed");
}

// An option that would change nothing is refused rather than ignored.
TEST(CommandLine, OptionsWithoutTheirExportAreRefused) {
    // Another export doesn't help: --dpi goes with --pdf alone, and is refused beside --png as it
    // is with no export at all.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--paper", "A3"}, "--paper has no effect without --pdf"},
        {{"--dpi", "600", "--png", "a.png"}, "--dpi has no effect without --pdf"},
        {{"--margin", "5", "--text", "-"}, "--margin has no effect without --pdf"},
        {{"--orientation", "landscape"}, "--orientation has no effect without --pdf"},
        {{"--pdf-pages", "--info"}, "--pdf-pages has no effect without --pdf"},
        {{"--line-width", "0.5", "--lines", "--svg", "a.svg"},
         "--line-width has no effect without --pdf"},
        {{"--text-encoding", "sjis", "--png", "a.png"},
         "--text-encoding has no effect without --text"},
    };
    for (const auto& [arguments, message] : cases) {
        std::vector<std::string> list = List(arguments);
        SCOPED_TRACE(Joined(list));
        EXPECT_EQ(Refusal(list), message);
        // With their export they are taken.
        list.emplace_back(std::string(message).find("--pdf") != std::string::npos ? "--pdf"
                                                                                  : "--text");
        list.emplace_back("out.pdf");
        EXPECT_NO_THROW(ParseCommandLine(list));
    }
}

// Each paper name reaches the PDF writer as its page size, and the command line's own sizes
// (for the margin check) are the writer's.
TEST(CommandLine, PapersAreTheWritersPageSizes) {
    // The names are taken in either case, and B5 and B4 mean the JIS sizes, which are larger than
    // the ISO sizes of the same names.
    const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
        {"A5", QPageSize::A5},       {"a4", QPageSize::A4},    {"A3", QPageSize::A3},
        {"B5", QPageSize::JisB5},    {"B4", QPageSize::JisB4}, {"letter", QPageSize::Letter},
        {"Legal", QPageSize::Legal},
    };
    for (const auto& [name, id] : papers) {
        SCOPED_TRACE(name);
        const TPrintRequest request = Parse({"--pdf", "a.pdf", "--paper", name}).Print.Settings;
        EXPECT_EQ(RequestedPrintSettings(request).Paper, id);
        const QSizeF size = QPageSize(id).size(QPageSize::Millimeter);
        // The parser keeps sizes of its own, so they are held against Qt's in millimetres; if they
        // drifted apart, a margin could pass the check and not fit the page.
        EXPECT_DOUBLE_EQ(PaperSize(request.Paper).Width, size.width());
        EXPECT_DOUBLE_EQ(PaperSize(request.Paper).Height, size.height());
    }
    EXPECT_EQ(RequestedPrintSettings(
                  Parse({"--pdf", "a.pdf", "--orientation", "landscape"}).Print.Settings)
                  .Orientation,
              TPrintOrientation::Landscape);
}

// An operand that is a picture opens as --underlay does (a desktop passes the file so); digits
// alone and other words stay unexpected.
TEST(CommandLine, APictureOperandIsTheUnderlay) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("photo-without-extension");
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. Its
    // name has no extension, so only its being there can tell it from an ordinary word.
    QFile(plain).open(QIODevice::WriteOnly);
    // A file named 2025 here: still a year, not a picture.
    QFile(dir.filePath("2025")).open(QIODevice::WriteOnly);
    const QString here = QDir::currentPath();
    // Relative names must be looked up in this directory, or the file named 2025 would not be in
    // the way of the year. The directory holds for the whole process, so it is set back at the end
    // for the tests that follow.
    QDir::setCurrent(dir.path());
    // The names with an extension don't exist here and are taken all the same: a picture is known
    // by its extension, in either case, or by being an existing file.
    for (const QString& operand :
         {QStringLiteral("photo.JPG"), QStringLiteral("missing.gif"), QStringLiteral("a.png"),
          plain, QStringLiteral("--ticket.jpg")}) {
        SCOPED_TRACE(operand.toStdString());
        // A name that begins with two dashes is an operand only behind the double dash.
        const QStringList arguments = operand.startsWith(QLatin1String("--"))
                                          ? QStringList{"--lines", "--", operand}
                                          : QStringList{"--lines", operand};
        const TCommandLine commandLine = ParseCommandLine(arguments);
        EXPECT_EQ(commandLine.Underlay, operand.toStdString());
        // CalendarOnly is on by default and would leave the picture out, so naming a picture must
        // turn it off.
        EXPECT_EQ(commandLine.Settings[cpCalendarOnly], 0);
        EXPECT_FALSE(commandLine.Exports());
    }
    const TCommandLine year = ParseCommandLine(QStringList{"2025"});
    EXPECT_EQ(year.Settings[cpStartYear], 2025);
    EXPECT_FALSE(year.Underlay);
    // No file has this name and it has no extension, so it stays an unexpected word. The second
    // picture below is refused too, as there is one underlay.
    EXPECT_THROW(ParseCommandLine(QStringList{"photo"}), ECommandLineError);
    EXPECT_THROW(ParseCommandLine(QStringList{"a.jpg", "b.jpg"}), ECommandLineError);
    QDir::setCurrent(here);
}
