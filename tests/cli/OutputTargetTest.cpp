// Where an export goes, as the file system says before anything is written.
#include "OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

// Each kind of target, and through links the file that is put in place. The descriptors of this
// process are written through, however the path to them is spelled.
TEST(OutputTarget, KindsAndWhatIsWritten) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    QFile real(dir.filePath("real.txt"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.close();
    ASSERT_EQ(symlink("real.txt", (folder + "/link").c_str()), 0);
    ASSERT_EQ(symlink("link", (folder + "/link-to-link").c_str()), 0);
    ASSERT_EQ(symlink("/proc/self/fd/2", (folder + "/errors").c_str()), 0);
    const std::string task = "/proc/self/task/" + std::to_string(gettid()) + "/fd/1";
    struct Case {
        std::string path;
        TTargetKind kind;
        int descriptor;
        std::string final; // for a file replaced
    };
    const Case cases[] = {
        {"-", TTargetKind::StandardOutput, -1, ""},
        {"/dev/stdout", TTargetKind::InPlace, 1, ""},
        {"/proc/self/fd/2", TTargetKind::InPlace, 2, ""},
        {task, TTargetKind::InPlace, 1, ""},
        {folder + "/errors", TTargetKind::InPlace, 2, ""},
        {"/dev/null", TTargetKind::InPlace, -1, ""},
        {folder + "/sub", TTargetKind::Directory, -1, ""},
        {folder + "/real.txt", TTargetKind::Replace, -1, folder + "/real.txt"},
        {folder + "/link", TTargetKind::Replace, -1, folder + "/real.txt"},
        {folder + "/link-to-link", TTargetKind::Replace, -1, folder + "/real.txt"},
        {folder + "/new.txt", TTargetKind::Replace, -1, folder + "/new.txt"},
        {folder + "/missing/new.txt", TTargetKind::Replace, -1, folder + "/missing/new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TOutputTarget target = ClassifyTarget(c.path);
        EXPECT_EQ(target.Kind, c.kind);
        EXPECT_EQ(target.Path, c.path);
        EXPECT_EQ(target.Descriptor, c.descriptor);
        if (c.kind == TTargetKind::Replace) {
            EXPECT_EQ(ClassifyTarget(target.Final).Identity, ClassifyTarget(c.final).Identity);
        }
    }
    // One file however it is spelled; a new name in a missing folder by its cleaned path.
    EXPECT_EQ(ClassifyTarget(folder + "/link").Identity,
              ClassifyTarget(folder + "/sub/../real.txt").Identity);
    EXPECT_EQ(ClassifyTarget(folder + "/missing/./new.txt").Identity,
              ClassifyTarget(folder + "//missing/new.txt").Identity);
    EXPECT_NE(ClassifyTarget(folder + "/missing/new.txt").Identity,
              ClassifyTarget(folder + "/missing/other.txt").Identity);
}
