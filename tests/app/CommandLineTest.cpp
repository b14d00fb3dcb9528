// Parsing: defaults, the window's number conversion, and that the command line accepts exactly
// what the calendar's setters accept.
#include "CommandLine.h"

#include "CalendarProperties.h"
#include "CalendarX.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// The list holds no program name: its first entry is already an option or operand. An
// ECommandLineError passes through to the test.
TCommandLine Parse(std::initializer_list<const char*> arguments) {
    QStringList list;
    for (const char* argument : arguments)
        list.append(QString::fromUtf8(argument));
    return ParseCommandLine(list);
}

} // namespace

TEST(CommandLine, DefaultsAreTheWindowsInitialSettingsAndTextBoxFont) {
    const TCommandLine c = Parse({});
    // Switches are kept in the same Settings array as the numbers, as 1 for on and 0 for off.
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
    EXPECT_EQ(c.Font.Name(), QStringLiteral("ＭＳ ゴシック"));
    // A negative height gives the character size in pixels, so -16 is the font size 16 that the
    // help text names as the default.
    EXPECT_EQ(c.Font.Height(), -16);
    EXPECT_EQ(c.Font.Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(c.Font.Color(), clWindowText);
    EXPECT_EQ(c.Font.Style(), 0);
    // No output was asked for, so there is nothing to export.
    EXPECT_FALSE(c.Exports());
    EXPECT_FALSE(c.Help);
}

TEST(CommandLine, ValuesUseTheWindowsNumberConversion) {
    // All seven spell twelve. A leading space or plus sign is accepted, a leading zero does not
    // mean octal (012 is 12, not 10), and $, x or 0X starts a hexadecimal number, where C is 12.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12}, {" 12", 12}, {"+12", 12}, {"012", 12}, {"$C", 12}, {"x0c", 12}, {"0XC", 12},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Parse({"--count", text}).Settings[cpCount], value);
        // The attached form must convert the same way as the separate one. The temporary string
        // lives until the whole expression ends, so the pointer stays valid while Parse reads it.
        EXPECT_EQ(Parse({(std::string("--count=") + text).c_str()}).Settings[cpCount], value);
    }
    EXPECT_EQ(Parse({"--start-year", "-5"}).Settings[cpStartYear], -5);
    // All 32 bits set is -1 in a signed 32-bit setting, so hexadecimal can spell a negative value
    // without a minus sign.
    EXPECT_EQ(Parse({"--start-year", "$FFFFFFFF"}).Settings[cpStartYear], -1);
}

TEST(CommandLine, SwitchesFontAndExports) {
    // Many options on one line, some of them contradicting or repeating an earlier one, to show
    // that each lands in its own field and that the later one wins.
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
    // --no-holiday-red came first and --holiday-red after it, so the switch ends up on.
    EXPECT_EQ(c.Settings[cpHolidayRed], 1);
    EXPECT_EQ(c.Settings[cpCalendarOnly], 0);
    EXPECT_EQ(c.Settings[cpCount], 7); // the last one given
    EXPECT_EQ(c.Font.Name(), QStringLiteral("IPAPGothic"));
    // The size goes through the same number conversion: $18 is 1 x 16 + 8 = 24, stored as the
    // negative pixel height.
    EXPECT_EQ(c.Font.Height(), -24);
    EXPECT_TRUE(c.Font.Bold());
    // Choosing another family changes the name but leaves the default charset in place.
    EXPECT_EQ(c.Font.Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(c.TextFile, QStringLiteral("-"));
    EXPECT_EQ(c.TextEncoding, TTextEncoding::Cp932);
    EXPECT_EQ(c.PngFile, QStringLiteral("out.png"));
    // --text and --png make this an exporting command line without --info; the last line shows
    // that --info alone is enough too.
    EXPECT_FALSE(c.Info);
    EXPECT_TRUE(c.Exports());
    EXPECT_TRUE(Parse({"--info"}).Exports());
}

// StartPoint runs from 1 to RowB x ColB, and it is judged against the grid of the whole command
// line. 144 fits 12 x 12 although the default grid has only 12 places, so a check made while
// --start-point is being read would wrongly refuse it.
TEST(CommandLine, StartPointIsBoundByRowBAndColBOfTheSameCommandLine) {
    // Either order: the page grid the setter will find is the one asked for.
    EXPECT_EQ(
        Parse({"--start-point", "144", "--row-b", "12", "--col-b", "12"}).Settings[cpStartPoint],
        144);
    // 2 x 2 gives four places: 4 is the last of them, and 5 below is one too many.
    EXPECT_EQ(Parse({"--row-b", "2", "--col-b", "2", "--start-point", "4"}).Settings[cpStartPoint],
              4);
    EXPECT_THROW(Parse({"--start-point", "5", "--row-b", "2", "--col-b", "2"}), ECommandLineError);
    // Against the defaults 4 x 3 when neither is given.
    EXPECT_EQ(Parse({"--start-point", "12"}).Settings[cpStartPoint], 12);
    // 13 is one past the 4 x 3 = 12 default places. In the last case --row-b 1 leaves 1 x 3 = 3
    // places, too few for 12.
    EXPECT_THROW(Parse({"--start-point", "13"}), ECommandLineError);
    // Lowering the grid below a given StartPoint is refused too.
    EXPECT_THROW(Parse({"--start-point", "12", "--row-b", "1"}), ECommandLineError);
}

// The command line must not drift from the setters: for every numeric setting, a value parses
// exactly when a calendar holding the same RowB and ColB would accept it.
TEST(CommandLine, AcceptsExactlyWhatTheSettersAccept) {
    // The values crowd around the limits the grids below produce: 9, 10, 11 around 2 x 5 = 10; 11,
    // 12, 13 around 4 x 3 = 12; 143, 144, 145 around 12 x 12 = 144. The two ends of the 32-bit
    // range are tried as well.
    const std::int32_t values[] = {INT32_MIN, -1, 0,  1,  2,   3,   5,   6,    9,        10,
                                   11,        12, 13, 20, 143, 144, 145, 2024, INT32_MAX};
    const std::pair<std::int32_t, std::int32_t> grids[] = {{4, 3}, {1, 1}, {2, 5}, {12, 12}};
    for (const auto& [rowB, colB] : grids) {
        // The calendar gets the same grid as the command line, because what a setter accepts can
        // depend on RowB and ColB.
        TCalendarX calendar;
        calendar.SetRowB(rowB);
        calendar.SetColB(colB);
        for (const TWindowSetting& setting : WindowSettings) {
            // Switches take no number. RowB and ColB are already on the command line as the grid;
            // giving either again would change the parsed grid while the calendar kept the old
            // one.
            if (setting.IsSwitch() || setting.Property == cpRowB || setting.Property == cpColB)
                continue;
            for (const std::int32_t value : values) {
                SCOPED_TRACE(std::string(setting.Option) + " " + std::to_string(value) +
                             " with RowB " + std::to_string(rowB) + " x ColB " +
                             std::to_string(colB));
                // The value is an argument of its own. -1 and INT32_MIN begin with a single dash,
                // which still counts as a value and not as an option.
                const QStringList arguments = {QStringLiteral("--row-b"),
                                               QString::number(rowB),
                                               QStringLiteral("--col-b"),
                                               QString::number(colB),
                                               QStringLiteral("--") +
                                                   QString::fromUtf8(setting.Option),
                                               QString::number(value)};
                bool parsed = true;
                try {
                    ParseCommandLine(arguments);
                } catch (const ECommandLineError&) {
                    parsed = false;
                }
                // Comparing the two answers catches drift both ways: a value the parser lets
                // through and the setter refuses, and the reverse.
                EXPECT_EQ(parsed, PropertyAccepts(calendar, setting.Property, value));
            }
        }
    }
}

TEST(CommandLine, HelpListsEveryOptionWithItsDefault) {
    EXPECT_TRUE(Parse({"--help"}).Help);
    // -h counts after other options too, and the valid --count before it does not hide it.
    EXPECT_TRUE(Parse({"--count", "5", "-h"}).Help);
    const std::string help = HelpText();
    for (const TWindowSetting& setting : WindowSettings) {
        SCOPED_TRACE(std::string(setting.Option));
        const std::string option = std::string(setting.Option);
        // The space at the end keeps an option from being found inside a longer one that starts
        // with the same letters.
        const std::string expected =
            setting.IsSwitch() ? "--[no-]" + option + " " : "--" + option + " N ";
        const auto at = help.find(expected);
        // This has to stop the test: substr below throws when its start is npos.
        ASSERT_NE(at, std::string::npos);
        // Cut at the end of the line, so the default must stand beside its own option and cannot
        // be borrowed from another one.
        const std::string line = help.substr(at, help.find('\n', at) - at);
        const std::string fallback = setting.IsSwitch() ? (setting.InitiallyTicked ? "on" : "off")
                                                        : std::string(setting.InitialText);
        EXPECT_NE(line.find("(default " + fallback + ")"), std::string::npos) << line;
    }
    // Options outside the WindowSettings table, so they are listed by hand. The last entry is the
    // line for the bare double dash; its newline and the spaces around it keep it from matching an
    // ordinary option.
    for (const char* option :
         {"--font FAMILY", "--font-size PIXELS", "--[no-]bold", "--text FILE", "--text-encoding",
          "--png FILE", "--info", "--help", "--version", "\n  --  "})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // What limits Count, and what --no-calendar-only draws on.
    EXPECT_NE(help.find("Count is bounded by the places of the sheet"), std::string::npos);
    EXPECT_NE(help.find("105 x 105"), std::string::npos);
    for (const char* encoding : {"utf8", "sjis", "shift_jis", "shift-jis", "windows-31j"})
        EXPECT_NE(help.find(encoding), std::string::npos) << encoding;
    EXPECT_NE(help.find("(default ＭＳ ゴシック)"), std::string::npos);
    EXPECT_NE(help.find("4..200 (default 16)"), std::string::npos);
    EXPECT_NE(help.find("(default utf-8)"), std::string::npos);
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
        // Each spelling is tried after both encodings. If a name were accepted but ignored, the
        // earlier encoding would remain and one of the two checks would fail.
        EXPECT_EQ(Parse({"--text-encoding", "cp932", "--text-encoding", name}).TextEncoding,
                  encoding);
        EXPECT_EQ(Parse({"--text-encoding", "utf-8", "--text-encoding", name}).TextEncoding,
                  encoding);
    }
    // Near misses are refused, not guessed: shiftjis has no separator and 932 no prefix. An empty
    // name is an error too and does not fall back to the default.
    for (const char* name : {"shiftjis", "utf-16", "euc-jp", "932", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Parse({"--text-encoding", name}), ECommandLineError);
    }
}

TEST(CommandLine, OptionsEndAtDoubleDashAndValuesAreNotOptions) {
    // A double dash with nothing behind it is allowed.
    EXPECT_EQ(Parse({"--count", "3", "--"}).Settings[cpCount], 3);
    // Behind the double dash everything is an operand, even the name of a known option or a second
    // double dash, and none of these operands is a picture.
    EXPECT_THROW(Parse({"--", "--count", "3"}), ECommandLineError);
    EXPECT_THROW(Parse({"--", "-h"}), ECommandLineError);
    EXPECT_THROW(Parse({"--", "--"}), ECommandLineError);

    // An option where a value belongs: the value is missing, whatever follows.
    for (const char* next : {"--info", "--", "--png"}) {
        SCOPED_TRACE(next);
        try {
            Parse({"--count", next});
            // Without this, a command line that parsed would throw nothing and the test would pass
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const ECommandLineError& e) {
            // The whole message is compared, so the option, the placeholder and the range must all
            // be right. 144 is the 12 x 12 grid's number of places.
            EXPECT_EQ(std::string(e.what()), "--count needs a value (N: 1..144)");
        }
    }
    // Attached, a value may begin with --; a single dash is a value.
    EXPECT_EQ(Parse({"--text=--sheet.txt"}).TextFile, QStringLiteral("--sheet.txt"));
    EXPECT_EQ(Parse({"--text", "-"}).TextFile, QStringLiteral("-"));
    EXPECT_EQ(Parse({"--start-year", "-5"}).Settings[cpStartYear], -5);
}

TEST(CommandLine, BoldVersionAndHelp) {
    EXPECT_FALSE(Parse({"--bold", "--no-bold"}).Font.Bold());
    EXPECT_TRUE(Parse({"--no-bold", "--bold"}).Font.Bold());
    // A switch takes no attached value, not even 1.
    EXPECT_THROW(Parse({"--no-bold=1"}), ECommandLineError);

    EXPECT_TRUE(Parse({"--version"}).Version);
    // Asking for the version is not an export, unlike --info.
    EXPECT_FALSE(Parse({"--version"}).Exports());
    EXPECT_THROW(Parse({"--version=2"}), ECommandLineError);
    const std::string version = VersionText();
    EXPECT_EQ(version.rfind("calendarx ", 0), 0u);
    EXPECT_EQ(version.back(), '\n');
    // One newline in all, and the check above finds it at the end, so the text is a single
    // complete line.
    EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 1);
}

// --png writes PNG whatever the name says; a name that promises another picture format is
// refused, naming both.
TEST(CommandLine, PngNameMustNotPromiseAnotherFormat) {
    // The last extension decides, in either case: a.png.jpg is refused as JPEG, while a.jpg.png in
    // the accepted list below passes.
    const std::pair<const char*, const char*> refused[] = {
        {"a.jpg", "JPEG"}, {"a.JPEG", "JPEG"},   {"a.gif", "GIF"},   {"dir/a.bmp", "BMP"},
        {"a.tif", "TIFF"}, {"a.tiff", "TIFF"},   {"a.webp", "WebP"}, {"a.png.jpg", "JPEG"},
        {"a.ico", "icon"}, {"a.jxl", "JPEG XL"},
    };
    for (const auto& [name, format] : refused) {
        SCOPED_TRACE(name);
        try {
            Parse({"--png", name});
            ADD_FAILURE() << "parsed";
        } catch (const ECommandLineError& e) {
            EXPECT_EQ(std::string(e.what()), "--png: '" + std::string(name) + "' names a " +
                                                 format +
                                                 " file, but --png writes PNG; give the name "
                                                 "the extension .png");
        }
    }
    // Names that promise no other picture format: no extension at all, one that is not a
    // picture's, standard output, or an extension that belongs to the folder, as in
    // pictures.jpg/a.
    for (const char* name : {"a.png", "A.PNG", "calendar", "-", "a.jpg.png", "pictures.jpg/a",
                             "/dev/stdout", "a.txt"}) {
        SCOPED_TRACE(name);
        // The name is kept as given; no .png is added to it.
        EXPECT_EQ(Parse({"--png", name}).PngFile, QString::fromUtf8(name));
    }
}

// An operand that is a picture opens as --underlay does (a desktop passes the file so); digits
// alone and other words stay unexpected.
TEST(CommandLine, APictureOperandIsTheUnderlay) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("photo-without-extension");
    // Opening for writing creates the file, and it stays empty. With no extension to go by, it is
    // still taken as a picture below, while photo, which does not exist, is refused.
    QFile(plain).open(QIODevice::WriteOnly);
    // A file named 2025 here: still a year, not a picture.
    QFile(dir.filePath("2025")).open(QIODevice::WriteOnly);
    const QString here = QDir::currentPath();
    // The relative name 2025 finds its file only from this directory. The working directory
    // belongs to the whole process, so it is put back at the end for the tests that follow.
    QDir::setCurrent(dir.path());
    for (const QString& operand :
         {QStringLiteral("photo.JPG"), QStringLiteral("missing.gif"), QStringLiteral("a.png"),
          plain, QStringLiteral("--ticket.jpg")}) {
        SCOPED_TRACE(operand.toStdString());
        // An operand that begins with two dashes would be read as an option, so it has to come
        // after a bare double dash.
        const QStringList arguments = operand.startsWith(QLatin1String("--"))
                                          ? QStringList{"--lines", "--", operand}
                                          : QStringList{"--lines", operand};
        const TCommandLine commandLine = ParseCommandLine(arguments);
        // photo.JPG, missing.gif and a.png were never created, so a picture's extension is enough
        // for parsing, whatever its case.
        EXPECT_EQ(commandLine.Underlay, operand);
        // This setting is 1 by default and --lines does not touch it, so the 0 comes from the
        // operand.
        EXPECT_EQ(commandLine.Settings[cpCalendarOnly], 0);
        EXPECT_FALSE(commandLine.Exports());
    }
    for (const QString& operand : {QStringLiteral("2025"), QStringLiteral("photo")}) {
        SCOPED_TRACE(operand.toStdString());
        EXPECT_THROW(ParseCommandLine({operand}), ECommandLineError);
    }
    QDir::setCurrent(here);
}
