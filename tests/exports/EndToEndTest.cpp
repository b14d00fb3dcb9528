// The real program, started with no display and no Qt platform chosen.
#include "AppRun.h"
#include "TextExport.h"
#include "TextWrap.h"

#include "ShiftJis.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the program as a child process through RunProgram, in a temporary folder, and judges it by
// its exit status, its two output streams and what it leaves in the folder. Where a reference is
// needed, RunInProcess takes the same request inside the test's own process and the two results
// have to agree. LoadedLibraries wraps RunProgram and also tells which shared libraries were
// loaded, so a test can show which path through the program ran as well as what it wrote.
// FolderContents turns a folder into one string, so that two runs' files can be compared at once.
TEST(Program, ExportsWithoutADisplay) {
    QTemporaryDir dir;
    // Bare file names, so both exports land in the child's working folder, the one listed below.
    const TRunResult run = RunProgram({"--text", "sheet.txt", "--text-encoding", "cp932", "--png",
                                       "calendar.png", "--info", "--start-month", "4"},
                                      dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The whole list is compared, so a third entry left beside the two exports fails as well.
    EXPECT_EQ(Entries(dir.path()), QStringList({"calendar.png", "sheet.txt"}));

    // The same as in-process.
    QTemporaryDir here;
    // Full paths here, because this run shares the test process's working folder. The standard
    // output of both runs is compared below, so it has to be the same for either spelling of the
    // names.
    const QString text = here.filePath("sheet.txt");
    const QString png = here.filePath("calendar.png");
    const TRunResult reference = RunInProcess(
        {"--text", text, "--text-encoding", "cp932", "--png", png, "--info", "--start-month", "4"});
    ASSERT_EQ(reference.Status, kExitOk);
    EXPECT_EQ(run.Out, reference.Out);
    EXPECT_EQ(ReadFile(dir.filePath("sheet.txt")), ReadFile(text));
    EXPECT_EQ(ReadFile(dir.filePath("calendar.png")), ReadFile(png));
}

// Without an export option the program wants its window. With no display it has to fail with one
// line that names a way out: a virtual display, or the options that work without one.
TEST(Program, WindowWithoutADisplaySaysSo) {
    QTemporaryDir dir;
    const TRunResult run = RunProgram({"--count", "3"}, dir.path());
    EXPECT_EQ(run.Status, kExitFailure) << run.Err;
    // Exactly one newline: neither a second line nor an unfinished one passes.
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(run.Err.rfind("calendarx: no display is available", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("xvfb-run"), std::string::npos);
    for (const char* option : {"--text", "--png", "--pdf", "--svg", "--info", "--list-holidays"})
        EXPECT_NE(run.Err.find(option), std::string::npos) << option;
    EXPECT_EQ(run.Out, "");
}

// The sheet text is asked for together with the picture, although only the picture is too large.
// The empty folder at the end shows that one failing export keeps the other from being written
// too.
TEST(Program, TooLargeAPictureFailsAndWritesNothing) {
    QTemporaryDir dir;
    // 144 is the largest count accepted, and the day sizes and gaps are at their upper limits of
    // 10, so the command line itself is valid. The failure is therefore kExitFailure from the
    // drawing, not the usage error of the tests below.
    const TRunResult run = RunProgram(
        {"--day-w", "10",  "--day-h", "10",           "--gap-h", "10",       "--gap-w", "10",
         "--col-b", "12",  "--row-b", "12",           "--col-c", "12",       "--row-c", "12",
         "--count", "144", "--png",   "calendar.png", "--text",  "sheet.txt"},
        dir.path());
    EXPECT_EQ(run.Status, kExitFailure);
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_EQ(run.Err.rfind("calendarx: The picture is too large: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find(" x "), std::string::npos) << run.Err;
    EXPECT_EQ(Entries(dir.path()), QStringList());
}

// Each kind of bad command line: exit 2, one line naming the option, the value and what is
// accepted, and no file written.
TEST(Program, BadCommandLinesExitTwoAndWriteNothing) {
    struct Case {
        QStringList arguments;
        std::vector<std::string> said;
    };
    // Most values lie just past a limit, such as 13 for 1..12 or 2147483648, one more than a
    // 32-bit integer holds. The upper limit of --start-point is RowB x ColB: 4 x 3 gives 12 by
    // default, --row-b 2 lowers it to 2 x 3 = 6 so that 7 is refused, and 2 x 5 = 10 refuses 11. A
    // value of -1 is read as a number and refused by its range, while --info after --count is not
    // taken as its value.
    const Case cases[] = {
        {{"--count", "200"}, {"--count", "'200'", "1..144"}},
        {{"--count", "0"}, {"--count", "'0'", "1..144"}},
        {{"--count", "abc"}, {"--count", "'abc' is not an integer", "1..144"}},
        {{"--count", ""}, {"--count", "'' is not an integer", "1..144"}},
        {{"--count=12 "}, {"--count", "'12 ' is not an integer"}},
        {{"--start-month", "13"}, {"--start-month", "'13'", "1..12"}},
        {{"--col-c", "$D"}, {"--col-c", "'$D' (13)", "1..12"}},
        {{"--day-w", "2"}, {"--day-w", "'2'", "3..10"}},
        {{"--day-h", "11"}, {"--day-h", "'11'", "1..10"}},
        {{"--gap-h", "-1"}, {"--gap-h", "'-1'", "0..10"}},
        {{"--gap-w", "1.5"}, {"--gap-w", "'1.5' is not an integer", "0..10"}},
        {{"--start-year", "2147483648"},
         {"--start-year", "'2147483648' is out of range", "-2147483648..2147483647"}},
        {{"--start-point", "13"}, {"--start-point", "'13'", "1..12", "RowB 4 x ColB 3"}},
        {{"--start-point", "7", "--row-b", "2"}, {"--start-point", "'7'", "1..6"}},
        {{"--row-b", "2", "--col-b", "5", "--start-point", "11"},
         {"--start-point", "'11'", "1..10"}},
        {{"--font-size", "0"}, {"--font-size", "'0'", "4..200"}},
        {{"--font-size", "big"}, {"--font-size", "'big' is not an integer", "4..200"}},
        {{"--text-encoding", "latin1"},
         {"--text-encoding", "'latin1'",
          "utf-8, utf8, cp932, sjis, shift_jis, shift-jis, windows-31j"}},
        {{"--count"}, {"--count needs a value", "1..144"}},
        {{"--count", "--info"}, {"--count needs a value", "1..144"}},
        {{"--", "--info"}, {"unexpected argument '--info'"}},
        {{"--lines=1"}, {"--lines takes no value"}},
        {{"--no-count", "3"}, {"unknown option '--no-count'"}},
        {{"--colour"}, {"unknown option '--colour'"}},
        {{"2025", "1", "3"}, {"unexpected argument '3'"}},
        {{"--paper", "A3"}, {"--paper has no effect without --pdf"}},
        {{"--pdf", "calendar.png"}, {"--pdf", "'calendar.png' names a PNG file"}},
        {{"--png", "-", "--info"}, {"--png -", "--info", "standard output"}},
    };
    // One folder serves all the cases: no case may write anything, so it stays empty from one to
    // the next.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Exports first, so that an option missing its value can come last.
        const QStringList arguments =
            QStringList{"--text", "sheet.txt", "--png", "calendar.png"} + c.arguments;
        const TRunResult run = RunProgram(arguments, dir.path());
        ExpectRefused(run, c.said, dir.path());
    }
}

// HelpText() is evaluated in the test's process and the help in the child, so the comparison holds
// only while both speak the same language.
TEST(Program, HelpListsTheOptions) {
    QTemporaryDir dir;
    const TRunResult run = RunProgram({"--help"}, dir.path());
    EXPECT_EQ(run.Status, kExitOk);
    EXPECT_EQ(run.Out, HelpText());
    EXPECT_EQ(run.Err, "");
}

// The command line's messages and help follow the locale; the texts of the window's own
// conversion ("は整数ではありません") are the same words in both.
TEST(Program, SpeaksJapaneseUnderAJapaneseLocale) {
    QTemporaryDir dir;
    const std::pair<QString, std::string> cases[] = {
        {"C", "calendarx: --count: 'abc' is not an integer (accepted: 1..144)\n"},
        {"ja_JP.UTF-8", "calendarx: --count: 'abc' は整数ではありません (有効な値: 1..144)\n"},
    };
    // The whole message is compared, so the option, the quoted value and the range have to stay
    // the same in both languages, and only the words around them change.
    for (const auto& [locale, message] : cases) {
        SCOPED_TRACE(locale.toStdString());
        const TRunResult run =
            RunProgram({"--count", "abc", "--info"}, dir.path(), {}, {{"LANG", locale}});
        EXPECT_EQ(run.Status, kExitUsage);
        EXPECT_EQ(run.Err, message);
    }
    const TRunResult help = RunProgram({"--help"}, dir.path(), {}, {{"LANG", "ja_JP.UTF-8"}});
    ASSERT_EQ(help.Status, kExitOk);
    EXPECT_TRUE(help.Out.rfind("使い方: calendarx ", 0) == 0) << help.Out;
    // The limit is 80 columns as DisplayWidth counts them, not bytes: a kana or kanji takes three
    // bytes in UTF-8, so a byte count would reject lines that fit.
    for (const QString& line : QString::fromStdString(help.Out).split('\n'))
        EXPECT_LE(DisplayWidth(line.toStdString()), 80) << line.toStdString();
}

namespace {

// The libraries the program loaded for these arguments, run in `folder` (one of its own when
// none is given), as the dynamic loader reports them, and what it wrote on standard output.
std::pair<QStringList, TRunResult> LoadedLibraries(const QStringList& arguments,
                                                   QString folder = {}) {
    // This folder is removed when the function returns. A caller that wants to look at files the
    // program wrote has to pass a folder of its own.
    QTemporaryDir dir;
    if (folder.isEmpty()) folder = dir.path();
    // With LD_DEBUG=files the dynamic loader reports each file it loads on standard error, mixed
    // with the program's own messages, so the loop below has to separate the two.
    TRunResult run = RunProgram(arguments, folder, {}, {{"LD_DEBUG", "files"}});
    QStringList libraries;
    std::string messages;
    for (const QString& line : QString::fromStdString(run.Err).split('\n')) {
        const qsizetype at = line.indexOf(QLatin1String("file="));
        // A report reads like "file=libQt6Core.so.6 [0];  needed by ...", and the name is what
        // stands between "file=" and the next space. Only dependencies are "needed by" something.
        // A module opened at run time is reported in other words and is not listed, but the
        // libraries it depends on are.
        if (at >= 0 && line.contains(QLatin1String("needed by")))
            libraries.append(line.mid(at + 5).section(QLatin1Char(' '), 0, 0));
        else if (!line.contains(QLatin1String("\t")) && !line.isEmpty())
            messages += line.toStdString() + "\n";
    }
    // Err now holds the program's own lines only, so callers can compare it with a run that had no
    // loader reports. Lines with a tab count as the loader's, and empty lines are dropped: a
    // message that had either would not come through whole.
    run.Err = messages;
    return {libraries, run};
}

} // namespace

// The sheet text alone, --help, --version and a refused command line start on the C++ library:
// no Qt and no fontconfig; anything that draws loads the Qt part.
TEST(Program, TextHelpAndVersionStartWithoutQt) {
    // The refused command line is among these because its message, too, has to be written without
    // Qt.
    const QStringList quick[] = {
        {"--version"},
        {"--help"},
        {"--text", "-", "2027"},
        {"--text", "-", "--count", "144", "--row-b", "4", "--col-b", "3", "--row-c", "3", "--col-c",
         "4", "--text-encoding", "cp932", "--bold", "--font-size", "20"},
        {"--count", "abc"},
        {"--list-holidays", "2019"},
        {"--list-holidays", "--holidays", "history", "--json", "1970", "--count", "24"},
        {"--list-holidays", "--days", QStringLiteral(CALENDARX_TEST_DATA) + "/days/closed.txt",
         "2027"},
        {"--text", "-", "--days", QStringLiteral(CALENDARX_TEST_DATA) + "/days/syukujitsu-sjis.csv",
         "2027"},
    };
    for (const QStringList& arguments : quick) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto [libraries, run] = LoadedLibraries(arguments);
        // Without this check an empty list, for instance from a loader that ignores LD_DEBUG,
        // would pass the loop below without testing anything.
        EXPECT_FALSE(libraries.isEmpty()) << "the loader said nothing";
        for (const QString& library : libraries) {
            // Matching the beginning of the name covers every Qt 6 library and any version suffix.
            EXPECT_FALSE(library.startsWith(QLatin1String("libQt6"))) << library.toStdString();
            EXPECT_FALSE(library.startsWith(QLatin1String("libfontconfig")))
                << library.toStdString();
        }
        // A run that reports success has to have written something. The refused --count abc prints
        // nothing here but passes, because its status is not kExitOk.
        EXPECT_FALSE(run.Out.empty() && run.Status == kExitOk);
    }
    // The counterpart of the list above: it shows that the detection does find Qt when Qt is
    // loaded. The second case asks for sheet text only, yet naming a font is enough to need the Qt
    // part.
    for (const QStringList& arguments :
         {QStringList{"--info"}, QStringList{"--text", "-", "--font", "IPAGothic"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto [libraries, run] = LoadedLibraries(arguments);
        EXPECT_EQ(run.Status, kExitOk) << run.Err;
        EXPECT_TRUE(libraries.contains(QStringLiteral("libQt6Gui.so.6")));
    }
}

// The sheet text written without Qt is the text of the engine that the window runs, warnings
// included.
TEST(Program, TextWithoutQtIsTheEnginesText) {
    // Layouts away from the defaults: the full 144 months, a start inside the block, zero gaps, a
    // negative year, a five-digit year, and bare numbers in place of options.
    const QStringList layouts[] = {
        {"--count", "1"},
        {"--start-year", "2027", "--count", "144", "--row-b", "4", "--col-b", "3", "--row-c", "3",
         "--col-c", "4"},
        {"--start-point", "5", "--count", "24", "--col-c", "2"},
        {"--count", "13", "--text-encoding", "sjis"},
        {"--day-h", "3", "--day-w", "6", "--gap-h", "0", "--gap-w", "0", "--lines",
         "--no-sunday-red"},
        {"--start-year", "-3", "--start-month", "11"},
        {"--start-year", "12345", "--row-b", "1", "--col-b", "1", "--count", "2"},
        {"4", "2031", "--row-c", "2"},
    };
    for (const QStringList& layout : layouts) {
        const QStringList arguments = QStringList{"--text", "-"} + layout;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto [libraries, run] = LoadedLibraries(arguments);
        // Shows that the child took the path without Qt. Otherwise the comparison below would set
        // the Qt part against itself and prove nothing.
        EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Core.so.6")));
        const TRunResult engine = RunInProcess(arguments);
        EXPECT_EQ(run.Status, engine.Status);
        EXPECT_EQ(run.Out, engine.Out);
        EXPECT_EQ(run.Err, engine.Err);
    }
}

// The holiday list, and the sheet text with days files, written without Qt are what the Qt part
// writes, byte for byte, messages and status included; what the program cannot do exactly without
// Qt (an iCalendar file, text whose conversion might differ) it leaves to the Qt part.
TEST(Program, HolidaysWithoutQtAreTheQtPartsHolidays) {
    QTemporaryDir dir;
    const QString days = QStringLiteral(CALENDARX_TEST_DATA "/days/");
    const QString utf8Text = days + "closed.txt";
    const QString sjisText = dir.filePath("closed-sjis.txt");
    // Made from the UTF-8 file by conversion, so both files hold the same days and differ only in
    // encoding.
    WriteFile(sjisText,
              QByteArray::fromStdString(UnicodeToSjis(QString::fromUtf8(ReadFile(utf8Text)))));
    const QString badDate = dir.filePath("bad.txt");
    // 2027 is not a leap year, so February 29 does not exist. The bytes after the date are not
    // UTF-8 either, as 0x8B cannot begin a character there.
    WriteFile(badDate, "2027-02-29 \x8B\x78\x93\xFA\n");
    const QString badLine = dir.filePath("bad-utf8.txt");
    // The first line starts with a real date and the second has none, so a complaint has to come
    // from the second line of a file that begins well.
    WriteFile(badLine, "2027-01-05 \xE4\xBC\x91\xE6\xA5\xAD\xE6\x97\xA5 x y z\nnot a day\n");
    const QString badName = dir.filePath("bad-name.txt");
    // A line of more than the 40 characters a message shows.
    const QString longName =
        QStringLiteral("夏季休業の始まりから終わりまでの長い長い名前の日々、") +
        QStringLiteral("八月の十三日から十六日まで、そして年末年始の休み");
    WriteFile(badName, QByteArray::fromStdString(UnicodeToSjis(longName)));
    const QString cutAtEnd = dir.filePath("cut.txt");
    // 0xE4 opens a three-byte UTF-8 character, but the file ends after its second byte.
    WriteFile(cutAtEnd, "2027-01-05 \xE4\xBC");
    struct Case {
        QStringList arguments;
        bool qtPart; // left to the Qt part
    };
    const Case cases[] = {
        {{"--list-holidays", "2019"}, false},
        {{"--list-holidays", "2019", "--json"}, false},
        {{"--list-holidays", "2019", "--text-encoding", "cp932"}, false},
        {{"--list-holidays", "--holidays", "history", "1948", "--count", "36"}, false},
        {{"--list-holidays", "--holidays", "history", "1989", "--json", "--count", "12"}, false},
        {{"--list-holidays", "2030", "--start-month", "4", "--count", "5", "--row-c", "1"}, false},
        {{"--list-holidays", "2027", "--days", utf8Text}, false},
        {{"--list-holidays", "2027", "--days", utf8Text, "--json"}, false},
        {{"--list-holidays", "2027", "--days", sjisText, "--json"}, false},
        {{"--list-holidays", "2027", "--days", sjisText, "--text-encoding", "sjis"}, false},
        {{"--list-holidays", "2027", "--days", days + "closed-utf8.csv", "--json"}, false},
        {{"--list-holidays", "2027", "--holidays", "history", "--days",
          days + "syukujitsu-sjis.csv", "--days", utf8Text},
         false},
        {{"--list-holidays", "2027", "--days", badDate}, false},
        {{"--list-holidays", "2027", "--days", badLine, "--json"}, false},
        {{"--list-holidays", "2027", "--days", badName}, false},
        {{"--text", "-", "2027", "--days", sjisText}, false},
        {{"--text", "-", "2027", "--holidays", "history", "--text-encoding", "cp932"}, false},
        {{"--text", "-", "2027", "--days", badDate}, false},
        {{"--list-holidays", "2027", "--style", "japanese", "--week-start", "monday",
          "--year-title", "era", "--month-title", "kanji", "--count", "24", "--col-c", "2"},
         false},
        {{"--list-holidays", "2019", "--notes", "--day-h", "3", "--json", "--count", "3"}, false},
        {{"--text", "-", "2019", "--days", sjisText, "--style", "japanese", "--week-start",
          "monday", "--year-title", "both", "--month-title", "kanji", "--text-encoding", "cp932"},
         false},
        {{"--text", "-", "2027", "--days", sjisText, "--notes", "--day-h", "3"}, false},
        {{"--text", "-", "2019", "--holidays", "history", "--notes", "--day-h", "2", "--day-w", "9",
          "--week-start", "monday"},
         false},
        {{"--list-holidays", "2027", "--days", days + "company.ics", "--json"}, false},
        {{"--text", "-", "2027", "--days", days + "company.ics"}, false},
        {{"--list-holidays", "2027", "--days", dir.filePath("missing.txt")}, false},
        {{"--list-holidays", "2027", "--days", dir.path()}, false},
        {{"--list-holidays", "2027", "--days", cutAtEnd}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto [libraries, run] = LoadedLibraries(c.arguments);
        EXPECT_EQ(libraries.contains(QStringLiteral("libQt6Core.so.6")), c.qtPart);
        // libical (and ICU) only for an iCalendar file, from a module of its own.
        if (!c.qtPart) {
            // An equality, so it fails both ways: company.ics has to bring libical in, and
            // closed.txt must not.
            EXPECT_EQ(libraries.contains(QStringLiteral("libical.so.3")),
                      c.arguments.join(' ').contains(QLatin1String(".ics")));
        }
        // Both runs get identical arguments, paths included, so messages that name a file agree as
        // they stand. Sharing the folder does no harm, since these commands only read from it.
        const TRunResult qt = RunInProcess(c.arguments);
        EXPECT_EQ(run.Status, qt.Status);
        EXPECT_EQ(run.Out, qt.Out);
        EXPECT_EQ(run.Err, qt.Err);
        // Two silent runs would agree as well, so each case has to produce output or a message.
        EXPECT_FALSE(run.Out.empty() && run.Err.empty());
    }
}

namespace {

// What a folder holds: each entry's name, kind and permissions, a link's target, a file's bytes.
std::string FolderContents(const QString& folder) {
    std::string contents;
    for (const QString& name : Entries(folder)) {
        const QFileInfo entry(QDir(folder).filePath(name));
        contents += name.toStdString() + " " + std::to_string(entry.permissions().toInt()) + ": ";
        // The link test has to come first, since isDir() and reading both follow a link and would
        // describe its target. The target is written relative to the folder: a link to real.txt
        // gives "-> real.txt" in either folder, where the absolute paths would differ.
        if (entry.isSymLink())
            contents += "-> " + QDir(folder).relativeFilePath(entry.symLinkTarget()).toStdString();
        else if (entry.isDir())
            contents += "folder";
        else
            contents += ReadFile(entry.filePath()).toStdString();
        contents += "\n";
    }
    return contents;
}

} // namespace

// The sheet text written into a file without Qt is the file that the Qt part writes, as it writes
// it: a regular file replaced whole (keeping its permissions, through a link to it), refusals and
// warnings said in the same words. A name that is not UTF-8, which Qt reads otherwise, is left to
// the Qt part before anything is said or written.
TEST(Program, TextFileWithoutQtIsTheQtPartsFile) {
    struct Case {
        const char* name;
        QStringList arguments; // FILE stands for "file" in the run's folder
        // A plain function pointer, so the lambdas in the table cannot capture anything; they get
        // the folder as their argument.
        void (*prepare)(const QDir& folder);
    };
    // The loop calls prepare for every case without testing it for null, so a case with nothing to
    // set up still needs a function.
    const auto nothing = [](const QDir&) {};
    const Case cases[] = {
        {"new", {"--text", "FILE", "--count", "1"}, nothing},
        {"cp932", {"--text", "FILE", "--text-encoding", "cp932", "--count", "2"}, nothing},
        {"months left out", {"--text", "FILE", "--count", "13"}, nothing},
        {"replaced",
         {"--text", "FILE", "--count", "1"},
         [](const QDir& folder) {
             // The old content and the permissions 0640, unlike the 0644 that a umask of 022 gives
             // a new file, make it visible whether the text was replaced and the permissions were
             // kept.
             WriteFile(folder.filePath("file"), "old\n");
             QFile::setPermissions(folder.filePath("file"),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
         }},
        {"through a link",
         {"--text", "FILE", "--count", "1"},
         [](const QDir& folder) {
             // If the link itself were replaced, "file" would become a regular file and real.txt
             // would still say "old". The link's target is a bare name, so it resolves inside
             // whichever folder it was made in.
             WriteFile(folder.filePath("real.txt"), "old\n");
             QFile::link("real.txt", folder.filePath("file"));
         }},
        {"a folder",
         {"--text", "FILE", "--count", "1"},
         [](const QDir& folder) { folder.mkdir("file"); }},
        {"no such folder", {"--text", "FILE/sheet.txt", "--count", "1"}, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each run, prepared alike, so that neither run finds the other's file
        // already there.
        QTemporaryDir program, qt;
        c.prepare(QDir(program.path()));
        c.prepare(QDir(qt.path()));
        const auto in = [&c](const QString& folder) {
            QStringList arguments = c.arguments;
            // Replaces the word inside an argument too: "FILE/sheet.txt" becomes a path below
            // "file", which does not exist in that case.
            arguments.replaceInStrings("FILE", folder + "/file");
            return arguments;
        };
        const auto [libraries, run] = LoadedLibraries(in(program.path()), program.path());
        EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Core.so.6")));
        const TRunResult reference = RunInProcess(in(qt.path()));
        EXPECT_EQ(run.Status, reference.Status);
        // Messages may name the file by its full path, and the two folders differ, so each run's
        // own folder is replaced by DIR before comparing.
        EXPECT_EQ(QString::fromStdString(run.Err).replace(program.path(), "DIR"),
                  QString::fromStdString(reference.Err).replace(qt.path(), "DIR"));
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(FolderContents(program.path()), FolderContents(qt.path()));
        // Guards against two runs that both did nothing. Where the parent folder is missing
        // nothing is written, so there a message is required.
        EXPECT_FALSE(Entries(program.path()).isEmpty() && run.Err.empty());
    }
    // A name that is not UTF-8 (which no argument of QProcess can be).
    QTemporaryDir dir;
    // The parsed command line goes straight to RunWithoutQt in this process, which is how the raw
    // bytes reach it unchanged.
    const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>{
        "--text", QFile::encodeName(dir.path()).toStdString() + "/\x8E\xCA", "--count", "1"});
    TStringSink out;
    std::ostringstream err;
    // An empty optional, in place of an exit status, is the sign that the request is left to the
    // Qt part. The Qt part would then run it from the start, so any output by now would appear
    // beside its own.
    EXPECT_EQ(RunWithoutQt(commandLine, out, err), std::nullopt);
    EXPECT_EQ(out.Text() + err.str(), "");
    EXPECT_EQ(Entries(dir.path()), QStringList());
}
