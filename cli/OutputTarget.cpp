#include "OutputTarget.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;

TTargetIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino, {}}; }

// The last part of `path`.
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder of `path` as the kernel resolves it, or empty when it does not exist.
std::string RealFolder(const std::string& path) {
    char resolved[PATH_MAX];
    if (!realpath(FolderOf(path).c_str(), resolved)) return {};
    return resolved;
}

// The number that `text` is wholly, or nothing.
std::optional<long long> Number(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return {};
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// For a link in a /proc/PID/fd (or /proc/PID/task/TID/fd) folder: the descriptor, when PID is
// this process; -1 otherwise. Nothing when the link is not one to an open descriptor.
std::optional<int> DescriptorLink(const std::string& link) {
    const std::string folder = RealFolder(link);
    constexpr std::string_view kProc = "/proc/", kFd = "/fd", kTask = "/task/";
    if (folder.size() <= kProc.size() + kFd.size() || !folder.starts_with(kProc) ||
        !folder.ends_with(kFd))
        return std::nullopt;
    std::string_view middle(folder);
    middle = middle.substr(kProc.size(), middle.size() - kProc.size() - kFd.size());
    const std::size_t task = middle.find(kTask);
    const std::optional<long long> pid = Number(middle.substr(0, task));
    if (!pid) return std::nullopt;
    if (task != std::string_view::npos && !Number(middle.substr(task + kTask.size())))
        return std::nullopt;
    const std::optional<long long> descriptor = Number(NameOf(link));
    if (!descriptor || *descriptor > INT_MAX || *pid != getpid()) return -1;
    return static_cast<int>(*descriptor);
}

// Where a symbolic link points, relative to the link's folder; empty when it cannot be read.
std::string ReadLink(const std::string& link) {
    char target[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    if (length <= 0) return {};
    const std::string text(target, static_cast<std::size_t>(length));
    return text.front() == '/' ? text : FolderOf(link) + "/" + text;
}

// The absolute path without "." and ".." parts, doubled or trailing slashes.
std::string CleanAbsolutePath(const std::string& path) {
    std::error_code error;
    std::string clean = std::filesystem::absolute(path, error).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    return clean;
}

} // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

TOutputTarget ClassifyTarget(const std::string& path) {
    TOutputTarget target;
    target.Path = path;
    target.Final = path;
    struct stat status {};

    if (path == "-") {
        target.Kind = TTargetKind::StandardOutput;
        if (fstat(STDOUT_FILENO, &status) == 0) target.Identity = IdentityOf(status);
        return target;
    }

    // Follow symbolic links by hand, to see whether one names an open descriptor.
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            target.Final = current;
            break;
        }
        if (const std::optional<int> descriptor = DescriptorLink(current)) {
            target.Kind = TTargetKind::InPlace;
            target.Descriptor = *descriptor;
            if (stat(current.c_str(), &status) == 0) target.Identity = IdentityOf(status);
            return target;
        }
        const std::string next = ReadLink(current);
        if (next.empty()) break;
        current = next;
    }

    if (stat(current.c_str(), &status) == 0) {
        target.Identity = IdentityOf(status);
        if (S_ISDIR(status.st_mode))
            target.Kind = TTargetKind::Directory;
        else if (!S_ISREG(status.st_mode))
            target.Kind = TTargetKind::InPlace;
        return target;
    }
    // A new name: the folder it goes into and the name.
    if (stat(FolderOf(current).c_str(), &status) == 0) {
        target.Identity = IdentityOf(status);
        target.Identity.Name = NameOf(current);
    } else {
        target.Identity.Name = CleanAbsolutePath(current);
    }
    return target;
}
