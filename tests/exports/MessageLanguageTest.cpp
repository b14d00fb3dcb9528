// The real program says each thing in one language: its own words, Qt's and the C library's,
// as the locale variables choose; and what a file holds reaches the terminal written out.
#include "AppRun.h"

#include "SystemErrors.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A folder holding the ja_JP.UTF-8 locale for LOCPATH, made with localedef where the system
// has none; empty when the system has one; nothing when neither can be had.
std::optional<QString> JapaneseLocaleFolder(const QTemporaryDir& dir) {
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    if (list.waitForFinished() && QString::fromLocal8Bit(list.readAllStandardOutput())
                                      .split(QLatin1Char('\n'))
                                      .contains(QStringLiteral("ja_JP.utf8")))
        return QString();
    const QString folder = dir.filePath(QStringLiteral("locales"));
    QDir().mkpath(folder);
    QProcess make;
    make.start(QStringLiteral("localedef"),
               {QStringLiteral("-i"), QStringLiteral("ja_JP"), QStringLiteral("-f"),
                QStringLiteral("UTF-8"), folder + QStringLiteral("/ja_JP.UTF-8")});
    if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit ||
        make.exitCode() != 0)
        return std::nullopt;
    return folder;
}

struct TSaid {
    const char* Name;
    QStringList Arguments; // %D stands for the test's folder
    TProgramOutput Output;
    std::string English; // the whole of standard error; %D as above
    std::string Japanese;
};

} // namespace

// Refusals whose reason is the C library's (through Qt's file classes or strerror, in the part
// of the program with Qt and in the part without) are one sentence in one language.
TEST(ProgramLanguage, EverySentenceIsInOneLanguage) {
    if (CLibraryTranslation("Is a directory", "ja").empty())
        GTEST_SKIP() << "the C library has no Japanese catalog here (package libc-l10n)";
    QTemporaryDir dir;
    const std::optional<QString> locales = JapaneseLocaleFolder(dir);
    WriteFile(dir.filePath("days.txt"), "2027-01-01 x\n2027-02-30 y\n");

    const TEnvironment english[] = {
        {{"LANG", "C"}},
        {{"LC_ALL", "C"}, {"LANGUAGE", "ja"}},
        {{"LC_ALL", "POSIX"}, {"LANGUAGE", "ja"}},
        {{"LC_ALL", "C.UTF-8"}},
        {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en"}},
        {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "C"}},
        {{"LC_ALL", ""}, {"LANG", "C.UTF-8"}, {"LANGUAGE", ""}},
    };
    std::vector<TEnvironment> japanese = {
        // gettext reads LANGUAGE under C.UTF-8, and so the C library's messages are Japanese.
        {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "ja"}},
        // Japanese whether or not the C library has the locale.
        {{"LANG", "ja_JP.UTF-8"}},
        {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}},
        {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
        {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}},
    };
    if (locales && !locales->isEmpty())
        japanese.push_back({{"LANG", "ja_JP.UTF-8"}, {"LOCPATH", *locales}});

    const TSaid cases[] = {
        {"a folder that is not there",
         {"--png", "/nonexistent/folder/x.png"},
         {},
         "calendarx: cannot write '/nonexistent/folder/x.png': No such file or directory\n",
         "calendarx: '/nonexistent/folder/x.png' に書き込めません: "
         "そのようなファイルやディレクトリはありません\n"},
        {"a folder to write",
         {"--png", "%D"},
         {},
         "calendarx: cannot write '%D': Is a directory\n",
         "calendarx: '%D' に書き込めません: ディレクトリです\n"},
        {"a full standard output, without Qt",
         {"--text", "-"},
         {QStringLiteral("/dev/full")},
         "calendarx: standard output: No space left on device\n",
         "calendarx: 標準出力: デバイスに空き領域がありません\n"},
        {"a days file not there",
         {"--days", "%D/none.txt", "--text", "-"},
         {},
         "calendarx: --days %D/none.txt: cannot be read: No such file or directory\n",
         "calendarx: --days %D/none.txt: 読めません: "
         "そのようなファイルやディレクトリはありません\n"},
        {"a days file that is a folder",
         {"--days", "%D", "--list-holidays"},
         {},
         "calendarx: --days %D: cannot be read: file to open is a directory\n",
         "calendarx: --days %D: 読めません: ディレクトリを開こうとしました\n"},
        {"a date that does not exist, without Qt",
         {"--days", "days.txt", "--text", "-"},
         {},
         "calendarx: --days days.txt:2: '2027-02-30' is not a date\n",
         "calendarx: --days days.txt:2: '2027-02-30' は存在しない日付です\n"},
        {"a date that does not exist, in the Qt part",
         {"--days", "days.txt", "--png", "x.png"},
         {},
         "calendarx: --days days.txt:2: '2027-02-30' is not a date\n",
         "calendarx: --days days.txt:2: '2027-02-30' は存在しない日付です\n"},
    };
    const auto withFolder = [&](std::string text) {
        const std::string folder = dir.path().toStdString();
        for (std::size_t at = text.find("%D"); at != std::string::npos; at = text.find("%D"))
            text.replace(at, 2, folder);
        return text;
    };
    for (const TSaid& c : cases) {
        QStringList arguments;
        for (const QString& argument : c.Arguments)
            arguments.append(QString(argument).replace(QStringLiteral("%D"), dir.path()));
        for (const auto& [environments, expected] :
             {std::pair{std::vector<TEnvironment>(std::begin(english), std::end(english)),
                        c.English},
              std::pair{japanese, c.Japanese}}) {
            for (const TEnvironment& environment : environments) {
                std::string variables;
                for (const auto& [name, value] : environment)
                    variables += name.toStdString() + "=" + value.toStdString() + " ";
                SCOPED_TRACE(variables + c.Name);
                const TRunResult run = RunProgram(arguments, dir.path(), c.Output, environment);
                EXPECT_NE(run.Status, kExitOk);
                EXPECT_EQ(run.Err, withFolder(expected));
            }
        }
    }
}

// The control characters of a days file's line and of a file's name are written out, in either
// part of the program and either language; nothing below a space but the line's end reaches
// the terminal.
TEST(ProgramLanguage, ControlCharactersFromFilesAreWrittenOut) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("days.txt"), "2027-01-01 x\n\x1b[31mred\a\n");
    const QString strangeName = QStringLiteral("days\x1b]0;title\a\t.txt");
    WriteFile(dir.filePath(strangeName), "2027-13-01 x\n");
    struct Case {
        QStringList Arguments;
        TEnvironment Environment;
        std::string Err;
    };
    const Case cases[] = {
        {{"--days", "days.txt", "--text", "-"},
         {},
         "calendarx: --days days.txt:2: '\\x1b[31mred\\x07' is neither YYYY-MM-DD nor MM-DD\n"},
        {{"--days", "days.txt", "--png", "x.png"},
         {},
         "calendarx: --days days.txt:2: '\\x1b[31mred\\x07' is neither YYYY-MM-DD nor MM-DD\n"},
        {{"--days", "days.txt", "--text", "-"},
         {{"LANG", "ja_JP.UTF-8"}},
         "calendarx: --days days.txt:2: '\\x1b[31mred\\x07' は YYYY-MM-DD でも MM-DD "
         "でもありません\n"},
        {{"--days", strangeName, "--list-holidays"},
         {},
         "calendarx: --days days\\x1b]0;title\\x07\\t.txt:1: '2027-13-01' is not a date\n"},
        {{"--days", strangeName, "--info"},
         {},
         "calendarx: --days days\\x1b]0;title\\x07\\t.txt:1: '2027-13-01' is not a date\n"},
        {{"--png", "/nonexistent/\x1b[2J.png"},
         {},
         "calendarx: cannot write '/nonexistent/\\x1b[2J.png': No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TRunResult run = RunProgram(c.Arguments, dir.path(), {}, c.Environment);
        EXPECT_NE(run.Status, kExitOk);
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(std::count_if(run.Err.begin(), run.Err.end(),
                                [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }),
                  1);
    }
}
