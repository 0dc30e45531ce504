#include "TestEnvironment.h"

#include "platform/files/HeldPath.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where a path leads: the file's identity, or why it leads nowhere.
struct Reached
{
    dev_t device = 0;
    ino_t inode = 0;
    int error = 0;
    bool operator==(const Reached &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Reached &reached)
{
    return reached.error ? out << "error " << reached.error : out << "inode " << reached.inode;
}

Reached reachedBy(int result, const struct stat &status)
{
    return result == 0 ? Reached{status.st_dev, status.st_ino, 0} : Reached{0, 0, errno};
}

// The kernel's own open of the path, as any other program would read or write it.
Reached reachedByTheKernel(const QByteArray &path)
{
    struct stat status = {};
    const int opened = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (opened < 0)
        return {0, 0, errno};
    const Reached reached = reachedBy(::fstat(opened, &status), status);
    ::close(opened);
    return reached;
}

Reached reachedByTheWalk(const QString &path)
{
    const HeldPath held = HeldPath::Walk(path, HeldPath::LastName::Followed);
    switch (held.outcome()) {
    case HeldPath::Outcome::Reached:
        if (!held.Last())
            return {0, 0, ENOENT};
        // What the walk holds is what a caller acts on: the name through the held folder.
        struct stat status;
        return reachedBy(::fstatat(held.Folder(), held.Name().constData(), &status, AT_SYMLINK_NOFOLLOW), status);
    case HeldPath::Outcome::Unreachable:
        return {0, 0, held.Error()};
    case HeldPath::Outcome::TooManyLinks:
        return {0, 0, ELOOP};
    case HeldPath::Outcome::LinkByAnotherUser:
        break;
    }
    return {0, 0, -1};
}

} // namespace

// Folders and links of the dealer's own, with files of the same name in several folders,
// so that a walk that leads elsewhere than the kernel reaches a file all the same.
class HeldPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(top.path()).mkpath(QStringLiteral("w2/other/inner")));
        ASSERT_TRUE(QDir(top.path()).mkpath(QStringLiteral("far/inner")));
        ASSERT_EQ(::mkdir(name("w2/\xff").constData(), 0755), 0);
        for (const char *file : {"w2/x.egr", "w2/other/x.egr", "far/x.egr", "w2/\xff/x.egr", "w2/caf\xe9.egr",
                                 "w2/caf\xef\xbf\xbd.egr"}) {
            const int made = ::open(name(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(made, 0) << file;
            ::close(made);
        }
        const QByteArray links[][2] = {
            {"w2/link", "other/inner"},
            {"w2/abs", name("far/inner")},
            {"w2/latin", "caf\xe9.egr"},
            {"w2/byte", "\xff"},
            {"w2/loop", "loop2"},
            {"w2/loop2", "loop"},
            {"w2/self", "self"},
        };
        for (const auto &link : links)
            ASSERT_EQ(::symlink(link[1].constData(), name(link[0]).constData()), 0) << link[0].constData();
    }

    QByteArray name(const QByteArray &below) const { return QFile::encodeName(top.path()) + '/' + below; }

    QTemporaryDir top;
};

// The walk reaches what the kernel's own open of the same path reaches, or fails as it
// does: a ".." after a link goes up from where the link led, a name that is no UTF-8
// stays the bytes it is, a loop of links is a loop.
TEST_F(HeldPathTest, TheWalkReachesWhatTheKernelsOpenReaches)
{
    const char *paths[] = {
        "w2/link/../x.egr",       // w2/other/x.egr, not w2/x.egr
        "w2/link/../../x.egr",    // w2/x.egr
        "w2/abs/../x.egr",        // far/x.egr
        "w2/link/..",             // the folder w2/other
        "w2/link/../inner/.././x.egr",
        "w2/x.egr/../x.egr",      // not a folder
        "w2/missing/../x.egr",    // no such folder
        "w2/latin",               // caf\xe9.egr, not caf\uFFFD.egr
        "w2/byte/x.egr",          // a folder named by the byte 0xFF
        "w2/loop",
        "w2/loop/x.egr",
        "w2/self",
    };
    for (const char *path : paths) {
        SCOPED_TRACE(path);
        const QByteArray full = name(path);
        EXPECT_EQ(reachedByTheWalk(QFile::decodeName(full)), reachedByTheKernel(full));
    }
}

// A relative path starts from the working folder, whose "..", too, is the kernel's.
TEST_F(HeldPathTest, ARelativePathIsWalkedFromTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFile::decodeName(name("w2/link"))));
    for (const char *path : {"../x.egr", "../x.egr/../x.egr", "../../latin", "../../byte/x.egr"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(reachedByTheWalk(QString::fromLatin1(path)), reachedByTheKernel(path));
    }
    QDir::setCurrent(before);
}
