#include "PictureFile.h"

#include "Exceptions.h"
#include "Messages.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kChunkBytes = qsizetype{1} << 20;
// How long a read waits for a slow stream before it looks for a cancel again.
constexpr int kPollMilliseconds = 50;

// The bytes of the name as the system knows the file: the locale's encoding, or the one entry of
// its folder whose decoded name is the given one.
QByteArray SystemName(const QString& fileName) {
    QByteArray encoded = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(encoded.constData(), &status) == 0 ||
        !fileName.contains(QChar::ReplacementCharacter))
        return encoded;
    const QFileInfo info(fileName);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return encoded;
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir))
        if (QFile::decodeName(entry->d_name) == info.fileName()) {
            found = entry->d_name;
            ++matches;
        }
    ::closedir(dir);
    return matches == 1 ? folder + '/' + found : encoded;
}

class TFileDescriptor {
  public:
    explicit TFileDescriptor(int descriptor) : FDescriptor(descriptor) {}
    ~TFileDescriptor() {
        if (FDescriptor >= 0) ::close(FDescriptor);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FDescriptor; }

  private:
    int FDescriptor;
};

} // namespace

namespace {

// A picture file opened for reading, refused as ReadPictureFile refuses it before any byte is
// read.
struct TOpenedPictureFile {
    TOpenedPictureFile(const QString& fileName, std::int64_t maxBytes)
        : FullName(Printable(QFileInfo(fileName).absoluteFilePath().toStdString())),
          // Not blocking in open: a FIFO without a writer opens at once and reads as empty.
          File(::open(SystemName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (File.Get() < 0 || ::fstat(File.Get(), &Status) != 0 || S_ISDIR(Status.st_mode))
            throw CannotOpen();
        if (S_ISREG(Status.st_mode) && Status.st_size > maxBytes)
            throw TooLarge(Message(QT_TRANSLATE_NOOP("Picture", "%1 bytes"),
                                   {std::to_string(Status.st_size)}));
    }
    EFOpenError CannotOpen() const {
        return EFOpenError(
            Message(QT_TRANSLATE_NOOP("Picture", "Cannot open file %1"), {FullName}));
    }
    EInvalidGraphic TooLarge(const std::string& size) const {
        return EInvalidGraphic(
            Message(QT_TRANSLATE_NOOP("Picture", "File %1 is too large (%2)"), {FullName, size}));
    }

    std::string FullName;
    TFileDescriptor File;
    struct stat Status {};
};

} // namespace

std::optional<QByteArray> ReadPictureFileHead(const QString& fileName, qsizetype bytes) {
    const TOpenedPictureFile opened(fileName, TReadLimits{}.MaxFileBytes);
    if (!S_ISREG(opened.Status.st_mode)) return std::nullopt;
    QByteArray head(bytes, '\0');
    qsizetype at = 0;
    while (at < bytes) {
        const ssize_t got =
            ::pread(opened.File.Get(), head.data() + at, static_cast<std::size_t>(bytes - at), at);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw opened.CannotOpen();
        }
        at += got;
    }
    head.resize(at);
    return head;
}

QByteArray ReadPictureFile(const QString& fileName, TReadBudget& budget) {
    const std::int64_t maxBytes = budget.Limits().MaxFileBytes;
    const TOpenedPictureFile opened(fileName, maxBytes);
    const TFileDescriptor& file = opened.File;
    const struct stat& status = opened.Status;
    const auto cannotOpen = [&] { return opened.CannotOpen(); };
    const auto tooLarge = [&](const std::string& size) { return opened.TooLarge(size); };

    QByteArray data;
    if (S_ISREG(status.st_mode)) data.reserve(static_cast<qsizetype>(status.st_size));
    // Kept non-blocking: a stream without data waits in poll, and a cancel is seen between waits.
    for (;;) {
        budget.CheckCancelled();
        const qsizetype at = data.size();
        const qsizetype chunk = std::min<qsizetype>(kChunkBytes, maxBytes + 1 - at);
        data.resize(at + chunk);
        const ssize_t got = ::read(file.Get(), data.data() + at, static_cast<std::size_t>(chunk));
        data.resize(at + std::max<ssize_t>(got, 0));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EAGAIN) {
                pollfd ready{file.Get(), POLLIN, 0};
                ::poll(&ready, 1, kPollMilliseconds);
            } else if (errno != EINTR) {
                throw cannotOpen();
            }
            continue;
        }
        if (!budget.ChargeBytes(got))
            throw tooLarge(Message(QT_TRANSLATE_NOOP("Picture", "more than %1 bytes"),
                                   {std::to_string(maxBytes)}));
    }
    return data;
}
