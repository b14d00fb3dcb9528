// A file replaced by an export keeps what the system lets the writer keep of it.
#include "OutputFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Replaced as root, the file stays its owner's and group's, with its mode; a new file is the
// writer's.
TEST(OutputFiles, AReplacedFileKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath("sheet.txt")).toStdString();
    WriteFile(path, "old");
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 8765;
    ASSERT_EQ(chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    WriteFile(path, "new");
    struct stat replaced {};
    ASSERT_EQ(stat(path.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, kOwner);
    EXPECT_EQ(replaced.st_gid, kGroup);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    QFile file(QFile::decodeName(path.c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");

    const std::string fresh = QFile::encodeName(dir.filePath("new.txt")).toStdString();
    WriteFile(fresh, "new");
    struct stat created {};
    ASSERT_EQ(stat(fresh.c_str(), &created), 0);
    EXPECT_EQ(created.st_uid, geteuid());
}
