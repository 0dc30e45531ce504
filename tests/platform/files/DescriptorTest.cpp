/*
 * Checks an owner of a file descriptor, which closes it when destroyed or assigned over, and a
 * path built from a descriptor, which still leads into the held folder after its name has gone to
 * another.
 */
#include "platform/files/Descriptor.h"
#include "platform/files/NameThrough.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isOpen(int descriptor)
{
    return ::fcntl(descriptor, F_GETFD) >= 0;
}

} // namespace

TEST(DescriptorTest, OneOwnerClosesItAndKeepsTheErrorToBeTold)
{
    int number = -1;
    Descriptor moved;
    {
        Descriptor first(::open("/", O_PATH | O_CLOEXEC));
        number = first.Get();
        moved = std::move(first);
        EXPECT_FALSE(first.Valid());
        Descriptor duplicate = moved.Duplicate();
        EXPECT_NE(duplicate.Get(), number);
        // Set last in the block, so that closing the duplicate on the way out is what could
        // overwrite it.
        errno = ENOSPC;
    }
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(isOpen(number));
    moved = Descriptor();
    EXPECT_FALSE(isOpen(number));
}

TEST(NameThroughTest, LeadsIntoTheHeldFolderWhateverIsRenamed)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_EQ(::mkdir(root + "/held", 0700), 0);
    // Makes an empty file; close gives 0 only if open succeeded.
    ASSERT_EQ(::close(::open(root + "/held/file", O_CREAT | O_WRONLY | O_CLOEXEC, 0600)), 0);
    const Descriptor folder(::open(root + "/held", O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(::rename(root + "/held", root + "/moved"), 0);
    // The old name now leads to an empty folder, so a lookup by name would not find the file.
    ASSERT_EQ(::mkdir(root + "/held", 0700), 0);

    struct stat through = {};
    struct stat moved = {};
    ASSERT_EQ(::stat(NameThrough(folder.Get(), "file").constData(), &through), 0);
    ASSERT_EQ(::stat(root + "/moved/file", &moved), 0);
    EXPECT_EQ(through.st_ino, moved.st_ino);
    EXPECT_TRUE(NameThrough(-1).isEmpty());
}
