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

QByteArray ReadPictureFile(const QString& fileName, TReadBudget& budget) {
    const std::string fullName = Printable(QFileInfo(fileName).absoluteFilePath().toStdString());
    const auto cannotOpen = [&] {
        return EFOpenError(
            Message(QT_TRANSLATE_NOOP("Picture", "Cannot open file %1"), {fullName}));
    };
    const auto tooLarge = [&](const std::string& size) {
        return EInvalidGraphic(
            Message(QT_TRANSLATE_NOOP("Picture", "File %1 is too large (%2)"), {fullName, size}));
    };
    // Not blocking in open: a FIFO without a writer opens at once and reads as empty.
    const TFileDescriptor file(
        ::open(SystemName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || S_ISDIR(status.st_mode))
        throw cannotOpen();
    const std::int64_t maxBytes = budget.Limits().MaxFileBytes;
    if (S_ISREG(status.st_mode) && status.st_size > maxBytes)
        throw tooLarge(
            Message(QT_TRANSLATE_NOOP("Picture", "%1 bytes"), {std::to_string(status.st_size)}));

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
