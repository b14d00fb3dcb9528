// Where an export goes, decided from the file system before anything is written. Paths are the
// bytes of file names, as the system takes them.
#pragma once

#include <string>
#include <sys/types.h>

enum class TTargetKind {
    StandardOutput, // "-"
    // A regular file or a name that does not exist yet: written beside it and renamed into place;
    // through a symbolic link the link's final target is replaced and the link stays.
    Replace,
    // Anything else (character device, FIFO, socket, an open descriptor such as /dev/stdout or
    // /proc/self/fd/N): opened and written where it is, never renamed over.
    InPlace,
    Directory, // cannot be written
};

// The same file, however it is spelled: device and inode of an existing file, or of the folder
// and the name of one still to be created, or the cleaned absolute path when the folder is
// missing too.
struct TTargetIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string Name;

    bool operator==(const TTargetIdentity&) const = default;
};

struct TOutputTarget {
    TTargetKind Kind = TTargetKind::Replace;
    std::string Path; // as given
    // Replace: the file put in place, at the end of the symbolic links from Path.
    std::string Final;
    // In place: a descriptor of this process that the path names (/dev/stdout is 1), written
    // through a duplicate so that its offset and append mode hold; -1 to open the path.
    int Descriptor = -1;
    TTargetIdentity Identity;
};

// "-" for standard output; any other text is a path.
TOutputTarget ClassifyTarget(const std::string& path);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
