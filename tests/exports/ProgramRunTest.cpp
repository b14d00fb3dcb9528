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
    int Status = 0;
    std::string Err = {}; // all of standard error
    TPrepared Prepared = TPrepared::Nothing;
    TProgramOutput Output = {};
    // What these arguments write to standard output in-process must arrive: in "target" when
    // one is prepared, else in the output file when it is in the run's folder (after kOld when
    // appending), else on standard output.
    std::optional<QStringList> SameAs = std::nullopt;
    std::string OutContains = {}; // standard output holds this
    QStringList Entries = {};     // the run's folder afterwards
};

void PrintTo(const TProgramCase& c, std::ostream* os) { *os << c.Name; }

const std::string kFullOutput = "calendarx: standard output: No space left on device\n";

const TProgramCase kCases[] = {
    // Targets that are not regular files are written in place.
    {.Name = "TextIntoFifo",
     .Arguments = {"--text", "target", "--count", "1"},
     .Status = 0,
     .Err = "",
     .Prepared = TPrepared::Fifo,
     .SameAs = QStringList{"--text", "-", "--count", "1"},
     .Entries = {"target"}},
    {.Name = "PngIntoFifo",
     .Arguments = {"--png", "target"},
     .Status = 0,
     .Err = "",
     .Prepared = TPrepared::Fifo,
     .SameAs = QStringList{"--png", "-"},
     .Entries = {"target"}},
    {.Name = "TextToDevStdoutPipe",
     .Arguments = {"--text", "/dev/stdout", "--count", "1"},
     .Status = 0,
     .Err = "",
     .SameAs = QStringList{"--text", "-", "--count", "1"}},
    {.Name = "PngToProcSelfFd",
     .Arguments = {"--png", "/proc/self/fd/1"},
     .Status = 0,
     .Err = "",
     .SameAs = QStringList{"--png", "-"}},
    {.Name = "DevStdoutAppendsToTheFileOfStdout",
     .Arguments = {"--text", "/dev/stdout", "--count", "1"},
     .Status = 0,
     .Err = "",
     .Output = {.File = "out.txt", .Append = true},
     .SameAs = QStringList{"--text", "-", "--count", "1"},
     .Entries = {"out.txt"}},
    {.Name = "CharacterDeviceStays",
     .Arguments = {"--png", "target", "--text", "sheet.txt"},
     .Status = 0,
     .Err = "",
     .Prepared = TPrepared::NullDevice,
     .Entries = {"sheet.txt", "target"}},
    {.Name = "FailingDeviceWritesNoFile",
     .Arguments = {"--text", "target", "--png", "calendar.png"},
     .Status = 1,
     .Err = "calendarx: cannot write 'target': No space left on device\n",
     .Prepared = TPrepared::FullDevice,
     .Entries = {"target"}},
    {.Name = "LinkToRegularFileReplacesTarget",
     .Arguments = {"--text", "target", "--count", "1"},
     .Status = 0,
     .Err = "",
     .Prepared = TPrepared::LinkToFile,
     .SameAs = QStringList{"--text", "-", "--count", "1"},
     .Entries = {"real.txt", "target"}},
    // Standard output is checked to the close.
    {.Name = "TextToFullStdout",
     .Arguments = {"--text", "-"},
     .Status = 1,
     .Err = kFullOutput,
     .Output = {.File = "/dev/full"}},
    {.Name = "PngToFullStdout",
     .Arguments = {"--png", "-"},
     .Status = 1,
     .Err = kFullOutput,
     .Output = {.File = "/dev/full"}},
    {.Name = "HelpToFullStdout",
     .Arguments = {"--help"},
     .Status = 1,
     .Err = kFullOutput,
     .Output = {.File = "/dev/full"}},
    {.Name = "InfoToClosedStdout",
     .Arguments = {"--info"},
     .Status = 1,
     .Err = "calendarx: standard output: Bad file descriptor\n",
     .Output = {.Closed = true}},
    {.Name = "FilesWaitForStdout",
     .Arguments = {"--text", "sheet.txt", "--png", "-"},
     .Status = 1,
     .Err = kFullOutput,
     .Output = {.File = "/dev/full"}},
    // What was drawn otherwise than asked is said, and the run still succeeds.
    {.Name = "MonthsBeyondOnePage",
     .Arguments = {"--start-year", "2026", "--count", "24", "--info"},
     .Status = 0,
     .Err = "calendarx: 12 of the 24 months do not fit in 1 page of 4 x 3; add pages with --col-c "
            "or --row-c\n",
     .OutContains = "{\"RCount\": 12, \"Placed\": 12, "},
    {.Name = "MonthsBeyondTwoPagesFromPlace5",
     .Arguments = {"--start-point", "5", "--count", "24", "--col-c", "2", "--info"},
     .Status = 0,
     .Err = "calendarx: 4 of the 24 months do not fit in 2 pages of 4 x 3 starting at place 5; add "
            "pages with --col-c or --row-c\n",
     .OutContains = "{\"RCount\": 24, \"Placed\": 20, "},
    {.Name = "OneMonthBeyond",
     .Arguments = {"--count", "13", "--text", "sheet.txt"},
     .Status = 0,
     .Err = "calendarx: 1 of the 13 months does not fit in 1 page of 4 x 3; add pages with --col-c "
            "or --row-c\n",
     .Entries = {"sheet.txt"}},
    {.Name = "AllMonthsFit",
     .Arguments = {"--count", "24", "--row-c", "2", "--info"},
     .Status = 0,
     .Err = "",
     .OutContains = "{\"RCount\": 24, \"Placed\": 24, "},
    {.Name = "UnknownFont",
     .Arguments = {"--font", "NoSuchFont", "--info"},
     .Status = 0,
     .Err = "calendarx: font 'NoSuchFont' is not installed; using IPAGothic\n",
     .OutContains = "\"Font\": \"IPAGothic\"}"},
    {.Name = "WindowsFontNameIsNotUnknown",
     .Arguments = {"--font", "ＭＳ Ｐゴシック", "--info"},
     .Status = 0,
     .Err = "",
     .OutContains = "\"Font\": \"IPAPGothic\"}"},
    {.Name = "AsciiWindowsFontNameIsNotUnknown",
     .Arguments = {"--font", "MS Mincho", "--info"},
     .Status = 0,
     .Err = "",
     .OutContains = "\"Font\": \"IPAMincho\"}"},
    {.Name = "NoPictureToDrawOver",
     .Arguments = {"--no-calendar-only", "--png", "calendar.png"},
     .Status = 0,
     .Err = "calendarx: --no-calendar-only: there is no picture to draw over, so the pages go on "
            "the blank 105 x 105 picture the calendar starts with\n",
     .Entries = {"calendar.png"}},
    {.Name = "QuietWithoutRuntimeDir",
     .Arguments = {"--text", "sheet.txt", "--png", "calendar.png", "--info"},
     .Status = 0,
     .Err = "",
     .OutContains = "\"Placed\": 12",
     .Entries = {"calendar.png", "sheet.txt"}},
    // Two exports into one file, and a picture name that promises another format.
    {.Name = "TwoOutputsOneFile",
     .Arguments = {"--png", "x", "--text", "x"},
     .Status = 2,
     .Err = "calendarx: --text 'x' and --png 'x' write to the same file; give each its own\n"},
    {.Name = "TwoSpellingsOneFile",
     .Arguments = {"--png", "x", "--text", "./x"},
     .Status = 2,
     .Err = "calendarx: --text './x' and --png 'x' write to the same file; give each its own\n"},
    {.Name = "LinkAndItsTarget",
     .Arguments = {"--png", "real.txt", "--text", "target"},
     .Status = 2,
     .Err = "calendarx: --text 'target' and --png 'real.txt' write to the same file; give each its "
            "own\n",
     .Prepared = TPrepared::LinkToFile,
     .Entries = {"real.txt", "target"}},
    {.Name = "DevStdoutAndInfo",
     .Arguments = {"--text", "/dev/stdout", "--info"},
     .Status = 2,
     .Err =
         "calendarx: --text '/dev/stdout' and --info write to the same file; give each its own\n"},
    {.Name = "JpegName",
     .Arguments = {"--png", "calendar.jpg"},
     .Status = 2,
     .Err = "calendarx: --png: 'calendar.jpg' names a JPEG file, but --png writes PNG; give the "
            "name the extension .png\n"},
    {.Name = "TiffName",
     .Arguments = {"--png", "calendar.TIFF"},
     .Status = 2,
     .Err = "calendarx: --png: 'calendar.TIFF' names a TIFF file, but --png writes PNG; give the "
            "name the extension .png\n"},
    // Options.
    {.Name = "EncodingSjis",
     .Arguments = {"--text", "-", "--text-encoding", "sjis", "--count", "1"},
     .Status = 0,
     .Err = "",
     .SameAs = QStringList{"--text", "-", "--text-encoding", "cp932", "--count", "1"}},
    {.Name = "EncodingWindows31j",
     .Arguments = {"--text", "-", "--text-encoding", "Windows-31J", "--count", "1"},
     .Status = 0,
     .Err = "",
     .SameAs = QStringList{"--text", "-", "--text-encoding", "cp932", "--count", "1"}},
    {.Name = "EncodingUtf8",
     .Arguments = {"--text", "-", "--text-encoding", "UTF8", "--count", "1"},
     .Status = 0,
     .Err = "",
     .SameAs = QStringList{"--text", "-", "--count", "1"}},
    {.Name = "Version",
     .Arguments = {"--version"},
     .Status = 0,
     .Err = "",
     .OutContains = "calendarx "},
    {.Name = "DoubleDashEndsOptions",
     .Arguments = {"--info", "--", "--count", "3"},
     .Status = 2,
     .Err = "calendarx: unexpected argument '--count' (see --help)\n"},
    {.Name = "NothingAfterDoubleDash",
     .Arguments = {"--count", "3", "--text", "-", "--"},
     .Status = 0,
     .Err = "",
     .SameAs = QStringList{"--count", "3", "--text", "-"}},
    {.Name = "MissingValue",
     .Arguments = {"--count", "--info"},
     .Status = 2,
     .Err = "calendarx: --count needs a value (N: 1..144)\n"},
};

class ProgramRun : public testing::TestWithParam<TProgramCase> {};

bool IsRoot() { return geteuid() == 0; }

// Reads a FIFO to its end on a thread of its own. The test holds the FIFO open for writing too
// until the program has ended, so that the reader neither waits for a writer nor sees the end
// early, and is let go even when the program never opens the FIFO.
class TFifoReader {
  public:
    explicit TFifoReader(const QString& path)
        : FHolder(open(QFile::encodeName(path).constData(), O_RDWR)),
          FReader(open(QFile::encodeName(path).constData(), O_RDONLY)), FThread([this] {
              char buffer[65536];
              for (ssize_t n; FReader >= 0 && (n = read(FReader, buffer, sizeof buffer)) > 0;)
                  FData.append(buffer, n);
          }) {}

    QByteArray Finish() {
        if (FHolder >= 0) close(FHolder);
        FThread.join();
        if (FReader >= 0) close(FReader);
        return FData;
    }

  private:
    int FHolder;
    int FReader;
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

    // An output file without a folder goes into the run's.
    TProgramOutput output = c.Output;
    const bool outputInFolder = !output.File.isEmpty() && QDir::isRelativePath(output.File);
    if (outputInFolder) {
        output.File = dir.filePath(output.File);
        if (output.Append) WriteFile(output.File, kOld);
    }

    std::optional<TFifoReader> reader;
    if (c.Prepared == TPrepared::Fifo) reader.emplace(target);
    const TRunResult run = RunProgram(c.Arguments, dir.path(), output);
    const QByteArray fromFifo = reader ? reader->Finish() : QByteArray();

    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_EQ(run.Err, c.Err);
    if (c.Status != 0 && output.File.isEmpty() && !output.Closed) {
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
            if (outputInFolder) {
                EXPECT_EQ(ReadFile(output.File).toStdString(),
                          (output.Append ? kOld.toStdString() : "") + reference.Out);
            } else {
                EXPECT_EQ(run.Out, reference.Out);
            }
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
