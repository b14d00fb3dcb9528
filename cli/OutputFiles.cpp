#include "OutputFiles.h"

#include "Messages.h"
#include "OutputTarget.h"

#include "Exceptions.h"
#include "SystemErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries at a free temporary name before giving up.
constexpr int kNameTries = 100;

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw Exception(
        Message(QT_TRANSLATE_NOOP("CommandLine", "cannot write %1: %2"), {Quoted(path), reason}));
}

[[noreturn]] void FailWithErrno(const std::string& path) { Fail(path, SystemErrorText(errno)); }

// `path` and a dot and six random letters or digits.
std::string TemporaryName(const std::string& path) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = path + ".";
    for (int i = 0; i < 6; ++i)
        name += kLetters[pick(random)];
    return name;
}

// A regular file's new contents, written beside it and put in its place by Commit, whole. Until
// then it is a file without a name (or, where the file system has none such, under a temporary
// name), which the destructor removes.
class TStagedFile {
  public:
    explicit TStagedFile(const TOutputTarget& target) : FPath(target.Path), FFinal(target.Final) {}
    TStagedFile(const TStagedFile&) = delete;
    TStagedFile& operator=(const TStagedFile&) = delete;
    ~TStagedFile();

    void Write(std::string_view data);
    void Commit();

  private:
    void Open(bool exists);
    void Link();

    std::string FPath; // as given, for messages
    std::string FFinal;
    std::string FTemporary; // the named temporary file, if any
    int FDescriptor = -1;
};

// The replaced file's permissions, with the owner's also granting what this user may do with it
// (as QSaveFile has always given them).
mode_t ReplacedPermissions(const std::string& path, const struct stat& existing) {
    mode_t mode = existing.st_mode & 0777;
    if (access(path.c_str(), R_OK) == 0) mode |= S_IRUSR;
    if (access(path.c_str(), W_OK) == 0) mode |= S_IWUSR;
    if (access(path.c_str(), X_OK) == 0) mode |= S_IXUSR;
    return mode;
}

void TStagedFile::Write(std::string_view data) {
    if (FDescriptor >= 0) {
        if (!WriteAll(FDescriptor, data)) FailWithErrno(FPath);
        return;
    }
    struct stat existing {};
    const bool exists = stat(FFinal.c_str(), &existing) == 0;
    if (exists && access(FFinal.c_str(), W_OK) != 0)
        Fail(FPath, Message(QT_TRANSLATE_NOOP("CommandLine", "Existing file %1 is not writable"),
                            {FPath}));
    Open(exists);
    // A file without a name takes permissions only once it is open. Its owner and group, where
    // this process may give them (root; its own group), before the mode, which a change of owner
    // may clear.
    if (exists) {
        if (fchown(FDescriptor, existing.st_uid, existing.st_gid) != 0)
            (void)fchown(FDescriptor, static_cast<uid_t>(-1), existing.st_gid);
        (void)fchmod(FDescriptor, ReplacedPermissions(FFinal, existing));
    }
    if (!WriteAll(FDescriptor, data)) FailWithErrno(FPath);
}

TStagedFile::~TStagedFile() {
    if (FDescriptor >= 0) close(FDescriptor);
    if (!FTemporary.empty()) unlink(FTemporary.c_str());
}

// Until the contents are written, only this process may read a file that replaces another.
void TStagedFile::Open(bool exists) {
    const mode_t mode = exists ? 0600 : 0666;
    // A file without a name can be given one only through /proc.
    if (access("/proc/self/fd", F_OK) == 0) {
        FDescriptor = open(FolderOf(FFinal).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (FDescriptor >= 0) return;
        if (errno != EOPNOTSUPP && errno != EISDIR) FailWithErrno(FPath);
    }
    for (int tries = 0; FDescriptor < 0 && tries < kNameTries; ++tries) {
        const std::string name = TemporaryName(FFinal);
        FDescriptor = open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
        if (FDescriptor >= 0)
            FTemporary = name;
        else if (errno != EEXIST)
            FailWithErrno(FPath);
    }
    if (FDescriptor < 0) FailWithErrno(FPath);
}

void TStagedFile::Commit() {
    (void)fdatasync(FDescriptor);
    if (FTemporary.empty()) Link();
    const int descriptor = FDescriptor;
    FDescriptor = -1;
    if (close(descriptor) != 0 && errno != EINTR) FailWithErrno(FPath);
    if (FTemporary.empty()) return;
    if (rename(FTemporary.c_str(), FFinal.c_str()) != 0) FailWithErrno(FPath);
    FTemporary.clear();
}

// Gives the file without a name the final name, when that is free, or a temporary one that
// Commit renames over the file it replaces.
void TStagedFile::Link() {
    const std::string self = "/proc/self/fd/" + std::to_string(FDescriptor);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, FFinal.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
    if (errno != EEXIST) FailWithErrno(FPath);
    for (int tries = 0; tries < kNameTries; ++tries) {
        const std::string name = TemporaryName(FFinal);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            FTemporary = name;
            return;
        }
        if (errno != EEXIST) FailWithErrno(FPath);
    }
    FailWithErrno(FPath);
}

// The output's data, whole or as it is made.
void Emit(const TOutput& output, const TPieceWriter& write) {
    if (output.Produce)
        output.Produce(write);
    else
        write(output.Data);
}

void WriteInPlace(const TOutputTarget& target, const TOutput& output) {
    const int descriptor = target.Descriptor >= 0 ? fcntl(target.Descriptor, F_DUPFD_CLOEXEC, 0)
                                                  : open(target.Path.c_str(),
                                                         O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) FailWithErrno(target.Path);
    try {
        Emit(output, [&](std::string_view data) {
            if (!WriteAll(descriptor, data)) FailWithErrno(target.Path);
        });
    } catch (...) {
        const int error = errno;
        close(descriptor);
        errno = error;
        throw;
    }
    if (close(descriptor) != 0 && errno != EINTR) FailWithErrno(target.Path);
}

} // namespace

void WriteOutputs(const std::vector<TOutput>& outputs, TByteSink& standardOutput) {
    struct Planned {
        const TOutput* output;
        TOutputTarget target;
    };
    std::vector<Planned> plan;
    for (const TOutput& output : outputs) {
        plan.push_back({&output, ClassifyTarget(output.Path)});
        if (plan.back().target.Kind == TTargetKind::Directory)
            Fail(output.Path, SystemErrorText(EISDIR));
    }

    // A staged file that is destroyed uncommitted leaves nothing behind.
    std::vector<std::unique_ptr<TStagedFile>> staged;
    for (const Planned& p : plan) {
        if (p.target.Kind != TTargetKind::Replace) continue;
        staged.push_back(std::make_unique<TStagedFile>(p.target));
        TStagedFile& file = *staged.back();
        // Opened (and so checked) even for no data at all.
        file.Write({});
        Emit(*p.output, [&file](std::string_view data) { file.Write(data); });
    }
    for (const Planned& p : plan)
        if (p.target.Kind == TTargetKind::InPlace) WriteInPlace(p.target, *p.output);
    for (const Planned& p : plan)
        if (p.target.Kind == TTargetKind::StandardOutput)
            Emit(*p.output, [&](std::string_view data) { standardOutput.Write(data); });
    standardOutput.Close();
    for (const auto& file : staged)
        file->Commit();
}

void WriteFile(const std::string& path, std::string_view data) {
    TStringSink nothing; // no export goes to standard output
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    WriteOutputs({{error ? path : absolute.string(), data, {}}}, nothing);
}
