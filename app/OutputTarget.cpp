#include "OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

TTargetIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino, {}}; }

// The folder of `path` as the kernel resolves it, or empty when it does not exist.
QString RealFolder(const QString& path) {
    char resolved[PATH_MAX];
    const QByteArray folder = Native(QFileInfo(path).absolutePath());
    if (!realpath(folder.constData(), resolved)) return {};
    return QFile::decodeName(resolved);
}

// For a link in a /proc/PID/fd folder: the descriptor, when PID is this process; -1 otherwise.
// Nothing when the link is not one to an open descriptor.
std::optional<int> DescriptorLink(const QString& link) {
    static const QRegularExpression fdFolder(QStringLiteral("^/proc/(\\d+)(/task/\\d+)?/fd$"));
    const QRegularExpressionMatch match = fdFolder.match(RealFolder(link));
    if (!match.hasMatch()) return std::nullopt;
    bool number = false;
    const int descriptor = QFileInfo(link).fileName().toInt(&number);
    if (!number || match.captured(1).toLongLong() != getpid()) return -1;
    return descriptor;
}

QString ReadLink(const QString& link) {
    char target[PATH_MAX];
    const ssize_t length = readlink(Native(link).constData(), target, sizeof target);
    if (length <= 0) return {};
    const QString text = QFile::decodeName(QByteArray(target, length));
    return QDir::isAbsolutePath(text) ? text : QFileInfo(link).dir().filePath(text);
}

} // namespace

TOutputTarget ClassifyTarget(const QString& path) {
    TOutputTarget target;
    target.Path = path;
    struct stat status {};

    if (path == QLatin1String("-")) {
        target.Kind = TTargetKind::StandardOutput;
        if (fstat(STDOUT_FILENO, &status) == 0) target.Identity = IdentityOf(status);
        return target;
    }

    // Follow symbolic links by hand, to see whether one names an open descriptor.
    QString current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (lstat(Native(current).constData(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        if (const std::optional<int> descriptor = DescriptorLink(current)) {
            target.Kind = TTargetKind::InPlace;
            target.Descriptor = *descriptor;
            if (stat(Native(current).constData(), &status) == 0)
                target.Identity = IdentityOf(status);
            return target;
        }
        const QString next = ReadLink(current);
        if (next.isEmpty()) break;
        current = next;
    }

    if (stat(Native(current).constData(), &status) == 0) {
        target.Identity = IdentityOf(status);
        if (S_ISDIR(status.st_mode))
            target.Kind = TTargetKind::Directory;
        else if (!S_ISREG(status.st_mode))
            target.Kind = TTargetKind::InPlace;
        return target;
    }
    // A new name: the folder it goes into and the name.
    const QFileInfo info(current);
    if (stat(Native(info.absolutePath()).constData(), &status) == 0) {
        target.Identity = IdentityOf(status);
        target.Identity.Name = info.fileName();
    } else {
        target.Identity.Name = QDir::cleanPath(info.absoluteFilePath());
    }
    return target;
}
