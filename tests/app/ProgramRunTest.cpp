// The real program over a table of command lines: exit status, the whole of standard error, what
// arrives where the output went, and the folder it ran in afterwards. Every run has no display
// and no XDG_RUNTIME_DIR, so a quiet standard error also shows that Qt's start-up notices stay
// out of it.
#include "AppRun.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace {

// What the file "target" in the run's folder is before the run.
enum class TPrepared {
    Nothing,
    Fifo,       // read to the end by the test while the program runs
    NullDevice, // a character device of the test's own (the null device's numbers); root only
    FullDevice, // likewise the full device, on which every write fails; root only
    LinkToFile, // a symbolic link to "real.txt", which holds kOld
};

const QByteArray kOld = "old contents\n";

struct TProgramCase {
    const char* Name;
    QStringList Arguments;
    int Status;
    std::string Err; // all of standard error
    TPrepared Prepared = TPrepared::Nothing;
    TProgramOutput Output = {};
    // What these arguments write to standard output in-process must arrive: in "target" when
    // one is prepared, on standard output otherwise.
    std::optional<QStringList> SameAs = std::nullopt;
    std::string OutContains = {}; // standard output holds this
    QStringList Entries = {};     // the run's folder afterwards
};

void PrintTo(const TProgramCase& c, std::ostream* os) { *os << c.Name; }

const std::string kFullOutput = "calendarx: standard output: No space left on device\n";

const TProgramCase kCases[] = {
    // Targets that are not regular files are written in place.
    {"TextIntoFifo",
     {"--text", "target", "--count", "1"},
     0,
     "",
     TPrepared::Fifo,
     {},
     QStringList{"--text", "-", "--count", "1"},
     {},
     {"target"}},
    {"PngIntoFifo",
     {"--png", "target"},
     0,
     "",
     TPrepared::Fifo,
     {},
     QStringList{"--png", "-"},
     {},
     {"target"}},
    {"TextToDevStdoutPipe",
     {"--text", "/dev/stdout", "--count", "1"},
     0,
     "",
     TPrepared::Nothing,
     {},
     QStringList{"--text", "-", "--count", "1"}},
    {"PngToProcSelfFd",
     {"--png", "/proc/self/fd/1"},
     0,
     "",
     TPrepared::Nothing,
     {},
     QStringList{"--png", "-"}},
    {"CharacterDeviceStays",
     {"--png", "target", "--text", "sheet.txt"},
     0,
     "",
     TPrepared::NullDevice,
     {},
     std::nullopt,
     {},
     {"sheet.txt", "target"}},
    {"FailingDeviceWritesNoFile",
     {"--text", "target", "--png", "calendar.png"},
     1,
     "calendarx: cannot write 'target': No space left on device\n",
     TPrepared::FullDevice,
     {},
     std::nullopt,
     {},
     {"target"}},
    {"LinkToRegularFileReplacesTarget",
     {"--text", "target", "--count", "1"},
     0,
     "",
     TPrepared::LinkToFile,
     {},
     QStringList{"--text", "-", "--count", "1"},
     {},
     {"real.txt", "target"}},

    // Standard output is checked to the close.
    {"TextToFullStdout", {"--text", "-"}, 1, kFullOutput, TPrepared::Nothing, {"/dev/full"}},
    {"PngToFullStdout", {"--png", "-"}, 1, kFullOutput, TPrepared::Nothing, {"/dev/full"}},
    {"HelpToFullStdout", {"--help"}, 1, kFullOutput, TPrepared::Nothing, {"/dev/full"}},
    {"InfoToClosedStdout",
     {"--info"},
     1,
     "calendarx: standard output: Bad file descriptor\n",
     TPrepared::Nothing,
     {{}, true}},
    {"FilesWaitForStdout",
     {"--text", "sheet.txt", "--png", "-"},
     1,
     kFullOutput,
     TPrepared::Nothing,
     {"/dev/full"}},

    // What was drawn otherwise than asked is said, and the run still succeeds.
    {"MonthsBeyondOnePage",
     {"--start-year", "2026", "--count", "24", "--info"},
     0,
     "calendarx: 12 of the 24 months do not fit in 1 page of 4 x 3; add pages with --col-c or "
     "--row-c\n",
     TPrepared::Nothing,
     {},
     std::nullopt,
     "{\"RCount\": 12, \"Placed\": 12, "},
    {"MonthsBeyondTwoPagesFromPlace5",
     {"--start-point", "5", "--count", "24", "--col-c", "2", "--info"},
     0,
     "calendarx: 4 of the 24 months do not fit in 2 pages of 4 x 3 starting at place 5; add "
     "pages with --col-c or --row-c\n",
     TPrepared::Nothing,
     {},
     std::nullopt,
     "{\"RCount\": 24, \"Placed\": 20, "},
    {"OneMonthBeyond",
     {"--count", "13", "--text", "sheet.txt"},
     0,
     "calendarx: 1 of the 13 months does not fit in 1 page of 4 x 3; add pages with --col-c or "
     "--row-c\n",
     TPrepared::Nothing,
     {},
     std::nullopt,
     {},
     {"sheet.txt"}},
    {"AllMonthsFit",
     {"--count", "24", "--row-c", "2", "--info"},
     0,
     "",
     TPrepared::Nothing,
     {},
     std::nullopt,
     "{\"RCount\": 24, \"Placed\": 24, "},
    {"UnknownFont",
     {"--font", "NoSuchFont", "--info"},
     0,
     "calendarx: font 'NoSuchFont' is not installed; using IPAGothic\n",
     TPrepared::Nothing,
     {},
     std::nullopt,
     "\"Font\": \"IPAGothic\"}"},
    {"WindowsFontNameIsNotUnknown",
     {"--font", "ＭＳ Ｐゴシック", "--info"},
     0,
     "",
     TPrepared::Nothing,
     {},
     std::nullopt,
     "\"Font\": \"IPAPGothic\"}"},
    {"NoPictureToDrawOver",
     {"--no-calendar-only", "--png", "calendar.png"},
     0,
     "calendarx: --no-calendar-only: there is no picture to draw over, so the pages go on the "
     "blank 105 x 105 picture the calendar starts with\n",
     TPrepared::Nothing,
     {},
     std::nullopt,
     {},
     {"calendar.png"}},
    {"QuietWithoutRuntimeDir",
     {"--text", "sheet.txt", "--png", "calendar.png", "--info"},
     0,
     "",
     TPrepared::Nothing,
     {},
     std::nullopt,
     "\"Placed\": 12",
     {"calendar.png", "sheet.txt"}},

    // Two exports into one file, and a picture name that promises another format.
    {"TwoOutputsOneFile",
     {"--png", "x", "--text", "x"},
     2,
     "calendarx: --text 'x' and --png 'x' write to the same file; give each its own\n"},
    {"TwoSpellingsOneFile",
     {"--png", "x", "--text", "./x"},
     2,
     "calendarx: --text './x' and --png 'x' write to the same file; give each its own\n"},
    {"LinkAndItsTarget",
     {"--png", "real.txt", "--text", "target"},
     2,
     "calendarx: --text 'target' and --png 'real.txt' write to the same file; give each its "
     "own\n",
     TPrepared::LinkToFile,
     {},
     std::nullopt,
     {},
     {"real.txt", "target"}},
    {"DevStdoutAndInfo",
     {"--text", "/dev/stdout", "--info"},
     2,
     "calendarx: --text '/dev/stdout' and --info write to the same file; give each its own\n"},
    {"JpegName",
     {"--png", "calendar.jpg"},
     2,
     "calendarx: --png: 'calendar.jpg' names a JPEG file, but --png writes PNG; give the name the "
     "extension .png\n"},
    {"TiffName",
     {"--png", "calendar.TIFF"},
     2,
     "calendarx: --png: 'calendar.TIFF' names a TIFF file, but --png writes PNG; give the name "
     "the extension .png\n"},

    // Options.
    {"EncodingSjis",
     {"--text", "-", "--text-encoding", "sjis", "--count", "1"},
     0,
     "",
     TPrepared::Nothing,
     {},
     QStringList{"--text", "-", "--text-encoding", "cp932", "--count", "1"}},
    {"EncodingWindows31j",
     {"--text", "-", "--text-encoding", "Windows-31J", "--count", "1"},
     0,
     "",
     TPrepared::Nothing,
     {},
     QStringList{"--text", "-", "--text-encoding", "cp932", "--count", "1"}},
    {"EncodingUtf8",
     {"--text", "-", "--text-encoding", "UTF8", "--count", "1"},
     0,
     "",
     TPrepared::Nothing,
     {},
     QStringList{"--text", "-", "--count", "1"}},
    {"Version", {"--version"}, 0, "", TPrepared::Nothing, {}, std::nullopt, VersionText()},
    {"DoubleDashEndsOptions",
     {"--info", "--", "--count", "3"},
     2,
     "calendarx: unexpected argument '--count' (see --help)\n"},
    {"NothingAfterDoubleDash",
     {"--count", "3", "--text", "-", "--"},
     0,
     "",
     TPrepared::Nothing,
     {},
     QStringList{"--count", "3", "--text", "-"}},
    {"MissingValue", {"--count", "--info"}, 2, "calendarx: --count needs a value (N: 1..144)\n"},
};

class ProgramRun : public testing::TestWithParam<TProgramCase> {};

bool IsRoot() { return geteuid() == 0; }

// Reads a FIFO to its end on a thread of its own.
class TFifoReader {
  public:
    explicit TFifoReader(const QString& path)
        : FPath(path), FThread([this] {
              const int descriptor = open(QFile::encodeName(FPath).constData(), O_RDONLY);
              if (descriptor < 0) return;
              char buffer[65536];
              for (ssize_t n; (n = read(descriptor, buffer, sizeof buffer)) > 0;)
                  FData.append(buffer, n);
              close(descriptor);
          }) {}

    // Once the program has ended: a reader still waiting for a writer is let go.
    QByteArray Finish() {
        const int descriptor = open(QFile::encodeName(FPath).constData(), O_WRONLY | O_NONBLOCK);
        if (descriptor >= 0) close(descriptor);
        FThread.join();
        return FData;
    }

  private:
    QString FPath;
    QByteArray FData;
    std::thread FThread;
};

mode_t KindOf(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

} // namespace

TEST_P(ProgramRun, Case) {
    const TProgramCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("target");
    const QByteArray targetPath = QFile::encodeName(target);

    mode_t kind = 0;
    switch (c.Prepared) {
    case TPrepared::Nothing:
        break;
    case TPrepared::Fifo:
        ASSERT_EQ(mkfifo(targetPath.constData(), 0600), 0);
        kind = S_IFIFO;
        break;
    case TPrepared::NullDevice:
    case TPrepared::FullDevice: {
        if (!IsRoot()) GTEST_SKIP() << "making a device needs root";
        const dev_t device = c.Prepared == TPrepared::NullDevice ? makedev(1, 3) : makedev(1, 7);
        if (mknod(targetPath.constData(), S_IFCHR | 0600, device) != 0)
            GTEST_SKIP() << "cannot make a device here";
        const int probe = open(targetPath.constData(), O_WRONLY);
        if (probe < 0) GTEST_SKIP() << "devices cannot be opened here";
        close(probe);
        kind = S_IFCHR;
        break;
    }
    case TPrepared::LinkToFile:
        WriteFile(dir.filePath("real.txt"), kOld);
        ASSERT_TRUE(QFile::link("real.txt", target));
        kind = S_IFLNK;
        break;
    }

    std::optional<TFifoReader> reader;
    if (c.Prepared == TPrepared::Fifo) reader.emplace(target);
    const TRunResult run = RunProgram(c.Arguments, dir.path(), c.Output);
    const QByteArray fromFifo = reader ? reader->Finish() : QByteArray();

    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_EQ(run.Err, c.Err);
    if (c.Status != 0 && c.Output.File.isEmpty() && !c.Output.Closed) {
        EXPECT_EQ(run.Out, "");
    }
    if (!c.OutContains.empty()) {
        EXPECT_NE(run.Out.find(c.OutContains), std::string::npos) << run.Out;
    }
    if (c.SameAs) {
        const TRunResult reference = RunInProcess(*c.SameAs);
        ASSERT_EQ(reference.Status, 0) << reference.Err;
        ASSERT_FALSE(reference.Out.empty());
        switch (c.Prepared) {
        case TPrepared::Fifo:
            EXPECT_EQ(fromFifo.toStdString(), reference.Out);
            break;
        case TPrepared::LinkToFile:
            EXPECT_EQ(ReadFile(dir.filePath("real.txt")).toStdString(), reference.Out);
            break;
        default:
            EXPECT_EQ(run.Out, reference.Out);
        }
    }
    EXPECT_EQ(Entries(dir.path()), c.Entries);
    // Nothing prepared is replaced, and a failed run leaves the regular file as it was.
    if (kind != 0) {
        EXPECT_EQ(KindOf(target), kind);
    }
    if (c.Prepared == TPrepared::LinkToFile && c.Status != 0) {
        EXPECT_EQ(ReadFile(dir.filePath("real.txt")), kOld);
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TProgramCase>& info) {
                             return std::string(info.param.Name);
                         });
