// --holidays, --days, --list-holidays and --json: parsing, the listing in each encoding, --info,
// and days files that are refused before anything is written.
#include "AppRun.h"

#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Exercises the holiday options at three depths: the command line is parsed alone, the listing is
// compared as text from runs inside the test process, and the real program is run in a folder
// where files and exit matter. Expected listings are mostly whole strings, so order, separators
// and line ends are fixed along with names and dates. Days files come either from the test data,
// through the path built here, or from a temporary folder each test fills before its run.
QString Fixture(const char* name) { return QStringLiteral(CALENDARX_TEST_DATA "/days/") + name; }

TEST(HolidayOptions, Parsing) {
    const TCommandLine c = ParseCommandLine(QStringList{
        "--holidays", "HISTORY", "--days", "b.ics", "--days=a.csv", "--list-holidays", "--json"});
    EXPECT_EQ(c.Holidays.Law, THolidayLaw::History);
    // Both spellings, a separate value and one after an equals sign, add to the same list, and the
    // order of the command line is kept.
    EXPECT_EQ(c.Holidays.DaysFiles, (std::vector<std::string>{"b.ics", "a.csv"}));
    EXPECT_TRUE(c.Holidays.List);
    EXPECT_TRUE(c.Holidays.Json);
    // The listing counts as an export by itself; neither --text nor --png is given here.
    EXPECT_TRUE(c.Exports());
    EXPECT_EQ(ParseCommandLine(QStringList{}).Holidays.Law, THolidayLaw::BuiltIn);

    const std::pair<QStringList, const char*> refused[] = {
        {{"--holidays", "1948"},
         "--holidays: '1948' is not accepted (accepted: built-in, history)"},
        {{"--holidays"}, "--holidays needs a value (LAW)"},
        {{"--json"}, "--json has no effect without --list-holidays or --list-almanac"},
        {{"--list-holidays=yes"}, "--list-holidays takes no value"},
        {{"--list-holidays", "--text", "-"},
         "--text - and --list-holidays both write to standard output"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(Refusal(arguments), message);
    }
}

TEST(HolidayOptions, ListingInEachEncodingAndAsJson) {
    // Two months are asked for, but December 2025 adds no line. 23 November 2025 is a Sunday,
    // hence the substitute on Monday the 24th.
    const TRunResult utf8 = RunInProcess(
        {"--list-holidays", "--start-year", "2025", "--start-month", "11", "--count", "2"});
    EXPECT_EQ(utf8.Status, 0);
    EXPECT_EQ(utf8.Err, "");
    EXPECT_EQ(utf8.Out, "2025-11-03\t文化の日\tnational\n"
                        "2025-11-23\t勤労感謝の日\tnational\n"
                        "2025-11-24\t振替休日\tsubstitute\n");

    const TRunResult cp932 =
        RunInProcess({"--list-holidays", "--text-encoding", "sjis", "--start-year", "2025",
                      "--start-month", "11", "--count", "1"});
    // Thirteen bytes are ten of the date, one tab and the two of the first kanji in CP932, so the
    // encoding is checked at the byte level.
    EXPECT_EQ(cp932.Out.substr(0, 13), "2025-11-03\t\x95\xB6");
    // In this encoding lines end in CR LF, while the UTF-8 listing above ends them in LF alone.
    EXPECT_NE(cp932.Out.find("substitute\r\n"), std::string::npos);

    const TRunResult json =
        RunInProcess({"--list-holidays", "--json", "--holidays", "history", "--start-year", "2019",
                      "--start-month", "5", "--count", "1", "--days", Fixture("closed.txt")});
    // JSON keeps one entry for each source, so 1 May appears twice, unlike the joined line of the
    // tab-separated list. 2 May is a holiday because it lies between two others, and 6 May because
    // 5 May 2019 is a Sunday.
    EXPECT_EQ(json.Out,
              "[\n"
              " {\"date\": \"2019-05-01\", \"name\": \"即位の日\", \"kind\": \"one-off\", "
              "\"source\": \"history\"},\n"
              " {\"date\": \"2019-05-01\", \"name\": \"創立記念日\", \"kind\": \"user\", "
              "\"source\": \"" +
                  Fixture("closed.txt").toStdString() +
                  "\"},\n"
                  " {\"date\": \"2019-05-02\", \"name\": \"国民の休日\", \"kind\": \"citizens\", "
                  "\"source\": \"history\"},\n"
                  " {\"date\": \"2019-05-03\", \"name\": \"憲法記念日\", \"kind\": \"national\", "
                  "\"source\": \"history\"},\n"
                  " {\"date\": \"2019-05-04\", \"name\": \"みどりの日\", \"kind\": \"national\", "
                  "\"source\": \"history\"},\n"
                  " {\"date\": \"2019-05-05\", \"name\": \"こどもの日\", \"kind\": \"national\", "
                  "\"source\": \"history\"},\n"
                  " {\"date\": \"2019-05-06\", \"name\": \"振替休日\", \"kind\": \"substitute\", "
                  "\"source\": \"history\"}\n"
                  "]\n");
    // June has no national holiday, so the result does not hang on the current year; an empty
    // listing is still a valid JSON array.
    EXPECT_EQ(RunInProcess({"--list-holidays", "--json", "--start-month", "6", "--count", "1"}).Out,
              "[]\n");
}

TEST(HolidayOptions, InfoNamesTheHolidaySourceWhenOneIsChosen) {
    const TRunResult history =
        RunInProcess({"--info", "--holidays", "history", "--days", Fixture("company.ics")});
    // The text searched for runs to the closing brace and line end, so these two keys must be the
    // last of the object.
    EXPECT_NE(history.Out.find(", \"Holidays\": \"history\", \"DaysFiles\": [\"" +
                               Fixture("company.ics").toStdString() + "\"]}\n"),
              std::string::npos)
        << history.Out;
    const TRunResult builtIn = RunInProcess({"--info"});
    EXPECT_EQ(builtIn.Out.find("Holidays"), std::string::npos);
}

TEST(HolidayOptions, BadDaysFilesAreRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    // The run gets an empty folder apart from bad.txt, so anything found there afterwards came
    // from the program.
    const QString folder = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    WriteFile(bad, "2027-01-01 ok\n2027-02-30 nothing\n");
    const std::pair<QString, std::vector<std::string>> cases[] = {
        {bad, {"--days " + bad.toStdString() + ":2: '2027-02-30' is not a date"}},
        {dir.filePath(QStringLiteral("missing.ics")), {"missing.ics: cannot be read"}},
    };
    for (const auto& [file, said] : cases) {
        SCOPED_TRACE(file.toStdString());
        ExpectRefused(
            RunProgram({"--days", file, "--text", "sheet.txt", "--png", "sheet.png"}, folder), said,
            folder);
    }
}

// One line a day in the tab-separated list: the names of every source joined, the kind the
// colour of the day; control characters in names are spaces there, escapes in the JSON.
TEST(HolidayOptions, OneLineADayWithTheNamesOfEverySource) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("a.txt"));
    // The \x1A stands before further lines: the entry "c" after it must still be read.
    WriteFile(text, "2027-01-01 \xE4\xBC\x91\xE6\xA5\xAD\n2027-01-05 a\tb\x1A\n2027-01-05 c\n");
    const QString calendar = dir.filePath(QStringLiteral("b.ics"));
    // The name 休業 on 1 January repeats the one in a.txt, and the \n inside the second SUMMARY is
    // iCalendar's escape for a line break.
    WriteFile(calendar, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270101\r\n"
                        "SUMMARY:\xE4\xBC\x91\xE6\xA5\xAD\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
                        "DTSTART;VALUE=DATE:20270105\r\nSUMMARY:d\\ne\r\nEND:VEVENT\r\n"
                        "END:VCALENDAR\r\n");
    const QStringList arguments = {"--list-holidays", "--count", "1",      "2027",
                                   "--days",          text,      "--days", calendar};
    // On 1 January the repeated name is written once and the kind user wins over national. On 5
    // January the tab and \x1A each become a space, which leaves two before the slash.
    EXPECT_EQ(RunInProcess(arguments).Out, "2027-01-01\t元日 / 休業\tuser\n"
                                           "2027-01-05\ta b  / c / d e\tuser\n"
                                           "2027-01-11\t成人の日\tnational\n");
    const std::string json = RunInProcess(QStringList(arguments) << "--json").Out;
    EXPECT_NE(json.find("\"name\": \"a\\u0009b\\u001a\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"name\": \"d\\u000ae\""), std::string::npos) << json;
}

// A named pipe has its bytes once: the program reads each days file once, whichever part runs.
TEST(HolidayOptions, DaysFromANamedPipeInEitherPart) {
    const QStringList runs[] = {
        {"--list-holidays", "--count", "1", "2027"},
        {"--text", "-", "--notes", "--day-h", "2", "--count", "1", "2027"},
        // --verbose runs the Qt part.
        {"--list-holidays", "--count", "1", "2027", "--verbose"},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QTemporaryDir dir;
        const std::string pipe = dir.filePath(QStringLiteral("days.txt")).toStdString();
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // The writer waits for the reader, writes and goes, as `echo ... > pipe` does.
        std::thread writer([&pipe] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            int file = -1;
            // Opening a pipe for writing without blocking fails with ENXIO until a reader has it
            // open. Trying again every 5 ms, for 20 seconds at most, keeps the join below from
            // hanging when the program never opens the pipe.
            while ((file = open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (file < 0) return;
            const std::string line = "2027-01-05 PP\n";
            EXPECT_EQ(write(file, line.data(), line.size()), static_cast<ssize_t>(line.size()));
            // Closing the only writing end gives the reader its end of file.
            close(file);
        });
        const TRunResult run = RunProgram(QStringList(arguments) << "--days"
                                                                 << "days.txt",
                                          dir.path());
        // The thread uses the pipe's path by reference and must end before that string goes;
        // destroying a thread not yet joined would also terminate the test program.
        writer.join();
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_NE(run.Out.find("PP"), std::string::npos) << run.Out << run.Err;
    }
}

} // namespace
