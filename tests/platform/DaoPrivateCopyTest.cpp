#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoPrivateCopy.h"
#include "platform/dao/DaoStatement.h"

#include "InterruptedWriter.h"
#include "OtherUser.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sched.h>
#include <sys/mount.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// TMPDIR names `folder` while the object lives.
class TemporaryFolderSetting
{
public:
    explicit TemporaryFolderSetting(const QString &folder)
        : m_was(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderSetting() { qputenv("TMPDIR", m_was); }

private:
    const QByteArray m_was;
};

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void makeFolder(const QString &path, mode_t mode, uid_t owner = ::geteuid())
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::mkdir(name.constData(), 0700), 0) << path.toStdString();
    ASSERT_EQ(::chown(name.constData(), owner, owner), 0);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
}

// A folder of the dealer's holding one file.
void makeArchive(const QString &path, mode_t mode = 0700)
{
    ASSERT_NO_FATAL_FAILURE(makeFolder(path, mode));
    QFile notes(path + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the dealer's notes");
}

QByteArray notesIn(const QString &archive)
{
    QFile notes(archive + QStringLiteral("/notes.txt"));
    return notes.open(QIODevice::ReadOnly) ? notes.readAll() : QByteArray();
}

// The process id of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Another user renames `from` to `to`; true when he could.
bool renamedByAnotherUser(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    return OtherUser::Run(OtherUser::kNobody, [&] { return ::rename(source.constData(), target.constData()) == 0; })
           == 0;
}

// The reason the open of `path` is refused for; empty when it opened.
QString openRefusal(const QString &path)
{
    try {
        CDaoDatabase db;
        db.Open(path, false, true);
    } catch (const CDaoException &e) {
        return e.description();
    }
    return QString();
}

} // namespace

// A database of several pages, which another program changes and is killed at: it is read
// from a private copy.
class DaoPrivateCopyTest : public ::testing::Test
{
protected:
    DaoPrivateCopyTest()
    {
        execute(path, "CREATE TABLE t(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i < 400) INSERT INTO t SELECT printf('%0200d', i) FROM n");
    }

    // The file made `size` bytes long, by a hole after its pages, before the kill.
    void killMidChangeAtSize(qint64 size)
    {
        ASSERT_TRUE(QFile::resize(path, size));
        ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    }

    static qint64 unchangedRows(CDaoDatabase &db)
    {
        DaoStatement statement(db, QStringLiteral("SELECT count(*) FROM t WHERE x <> 'changed'"));
        return statement.Next() ? DaoCellInteger(statement.Cell(0)) : -1;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Dealer.egr"));
    QTemporaryDir scratch;
};

// A file that states a size far beyond what it holds costs the copy what it holds.
TEST_F(DaoPrivateCopyTest, HolesStayHoles)
{
    constexpr qint64 kStated = qint64(256) << 20;
    killMidChangeAtSize(kStated);
    const DaoPrivateCopy copy(QFile::encodeName(path));
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(copy.path()).constData(), &status), 0);
    EXPECT_EQ(status.st_size, kStated);
    EXPECT_LT(qint64(status.st_blocks) * 512, qint64(4) << 20);

    CDaoDatabase db;
    db.Open(path, false, true);
    EXPECT_EQ(unchangedRows(db), 400);
}

TEST_F(DaoPrivateCopyTest, AFileLargerThanAnyLayoutIsRefusedWithTheReason)
{
    const qint64 size = DaoPrivateCopy::kLargestFile + 4096;
    killMidChangeAtSize(size);
    const TemporaryFolderSetting temporary(scratch.path());
    CDaoDatabase db;
    try {
        db.Open(path, false, true);
        ADD_FAILURE() << "the file opened";
    } catch (const CDaoException &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("'%1' holds %2 bytes, more than any layout or device "
                                                            "database can (%3)")
                                                 .arg(path)
                                                 .arg(size)
                                                 .arg(DaoPrivateCopy::kLargestFile)))
            << e.what();
    }
    EXPECT_EQ(entries(scratch.path()), QStringList()) << "nothing is left of the copy";
}

// The engine takes an empty log for none, and so does the reader: the file is read where
// it lies, and nothing is made beside it or in the temporary folder.
TEST_F(DaoPrivateCopyTest, AnEmptyLogNeedsNoCopy)
{
    QFile log(path + QStringLiteral("-wal"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    const auto left = InterruptedWriter::FolderContents(folder.path());
    const TemporaryFolderSetting temporary(scratch.path());
    CDaoDatabase db;
    db.Open(path, false, true);
    EXPECT_EQ(unchangedRows(db), 400);
    EXPECT_EQ(entries(scratch.path()), QStringList());
    db.Close();
    EXPECT_EQ(InterruptedWriter::FolderContents(folder.path()), left);
}

// A run killed while it read from a copy leaves the copy's folder behind; the next copy
// made in that temporary folder removes it, and nothing that is not such a folder of this
// user's: a live run's, another program's, a link, another user's.
TEST_F(DaoPrivateCopyTest, ALaterRunRemovesTheFoldersKilledRunsLeftAndNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    const TemporaryFolderSetting temporary(scratch.path());
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        try {
            const DaoPrivateCopy copy(QFile::encodeName(path));
            ::raise(SIGKILL);
        } catch (const CDaoException &) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copy was not made: " << status;
    const QStringList left = entries(scratch.path());
    ASSERT_EQ(left.size(), 1);

    const QDir dir(scratch.path());
    QStringList kept = {QStringLiteral("dovizero-private-%1-live").arg(::getpid()),
                        QStringLiteral("other-%1-folder").arg(killed)};
    for (const QString &name : kept)
        ASSERT_TRUE(dir.mkdir(name));
    const QString link = QStringLiteral("dovizero-private-%1-link").arg(killed);
    ASSERT_TRUE(QFile::link(dir.filePath(kept.first()), dir.filePath(link)));
    kept << link;
    if (::geteuid() == 0) {
        const QString others = QStringLiteral("dovizero-private-%1-others").arg(killed);
        ASSERT_TRUE(dir.mkdir(others));
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(others)).constData(), kNobody, kNobody), 0);
        kept << others;
    }

    const DaoPrivateCopy copy(QFile::encodeName(path));
    const QStringList now = entries(scratch.path());
    EXPECT_FALSE(now.contains(left.first())) << left.first().toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(now.contains(name)) << name.toStdString();
    EXPECT_EQ(now.size(), kept.size() + 1) << "and the new copy's own";
}

// Qt takes a TMPDIR naming a missing folder for the root; no copy is made there.
TEST_F(DaoPrivateCopyTest, AMissingTemporaryFolderRefusesTheCopyWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    const QString missing = scratch.filePath(QStringLiteral("missing/tmp"));
    const TemporaryFolderSetting temporary(missing);
    const QStringList root = entries(QStringLiteral("/"));
    CDaoDatabase db;
    try {
        db.Open(path, false, true);
        ADD_FAILURE() << "the file opened";
    } catch (const CDaoException &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("no folder for temporary files is found at '%1'").arg(missing)))
            << e.what();
    }
    EXPECT_EQ(entries(QStringLiteral("/")), root);
}

// A temporary folder where another user may rename what the copy's folder is made in is
// refused with the reason: his own (the sticky bit does not bind its owner, who renamed a
// folder of the dealer's to the name a killed run's would have), or one he may write
// without the sticky bit. Nothing in it is removed. The dealer's own sticky one is taken.
TEST_F(DaoPrivateCopyTest, ATemporaryFolderOthersMayRenameInIsRefusedWithTheReason)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    const QString belongs = QStringLiteral("belongs to another user");
    const QString noSticky = QStringLiteral("which has no sticky bit");
    const struct
    {
        const char *name;
        mode_t mode;
        uid_t owner;
        const QString &reason;
    } cases[] = {
        {"his", 01777, OtherUser::kNobody, belongs},
        {"his-own", 0700, OtherUser::kNobody, belongs},
        {"open", 0777, ::geteuid(), noSticky},
        {"group", 0770, ::geteuid(), noSticky},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString temporaryPath = scratch.filePath(QString::fromLatin1(c.name));
        ASSERT_NO_FATAL_FAILURE(makeFolder(temporaryPath, c.mode, c.owner));
        const QString archive = temporaryPath + QStringLiteral("/archive");
        ASSERT_NO_FATAL_FAILURE(makeArchive(archive));
        const QString renamed = temporaryPath + QStringLiteral("/dovizero-private-%1-Archiv").arg(endedProcess());
        ASSERT_TRUE(::rename(QFile::encodeName(archive).constData(), QFile::encodeName(renamed).constData()) == 0);
        const TemporaryFolderSetting temporary(temporaryPath);

        const QString refusal = openRefusal(path);

        EXPECT_TRUE(refusal.contains(QStringLiteral("the folder for temporary files '%1'").arg(temporaryPath)))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.reason)) << refusal.toStdString();
        EXPECT_EQ(notesIn(renamed), "the dealer's notes");
        EXPECT_EQ(entries(temporaryPath).size(), 1);
    }
    const QString own = scratch.filePath(QStringLiteral("own"));
    ASSERT_NO_FATAL_FAILURE(makeFolder(own, 01777));
    const TemporaryFolderSetting temporary(own);
    EXPECT_EQ(openRefusal(path), QString());
    EXPECT_EQ(entries(own), QStringList());
}

// In a folder he may write without the sticky bit, another user moves folders of the
// dealer's into the dealer's sticky temporary folder, under the names a killed run's copy
// would have: folders where others may drop files, which he may move but not empty. Only
// a folder a run made holds its proof: they stay, whole.
TEST_F(DaoPrivateCopyTest, AFolderAnotherUserMovesUnderACopysNameIsNotRemoved)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    const QString temporaryPath = scratch.filePath(QStringLiteral("tmp"));
    const QString shared = scratch.filePath(QStringLiteral("shared"));
    ASSERT_NO_FATAL_FAILURE(makeFolder(temporaryPath, 01777));
    ASSERT_NO_FATAL_FAILURE(makeFolder(shared, 0777));
    ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
    const QString names[] = {QStringLiteral("dovizero-private-%1-Archiv").arg(endedProcess()),
                             QStringLiteral("dovizero-private-Archiv")};
    for (const QString &name : names) {
        const QString archive = shared + QLatin1Char('/') + name;
        ASSERT_NO_FATAL_FAILURE(makeArchive(archive, 01777));
        ASSERT_TRUE(renamedByAnotherUser(archive, temporaryPath + QLatin1Char('/') + name));
    }
    const TemporaryFolderSetting temporary(temporaryPath);

    CDaoDatabase db;
    db.Open(path, false, true);
    EXPECT_EQ(unchangedRows(db), 400);

    for (const QString &name : names)
        EXPECT_EQ(notesIn(temporaryPath + QLatin1Char('/') + name), "the dealer's notes") << name.toStdString();
}

// Another user may rename the folders above the temporary folder, and put his own in their
// place, holding a journal under the copy's. The engine reads the copy, and looks for its
// journal, through the copy's folder's descriptor: his journal is not in that folder.
TEST_F(DaoPrivateCopyTest, TheCopyIsReadInItsOwnFolderWhateverIsRenamedAboveIt)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
    const QString shared = scratch.filePath(QStringLiteral("shared"));
    const QString temporaryPath = shared + QStringLiteral("/tmp");
    ASSERT_NO_FATAL_FAILURE(makeFolder(shared, 0777));
    ASSERT_NO_FATAL_FAILURE(makeFolder(temporaryPath, 01777));
    const TemporaryFolderSetting temporary(temporaryPath);
    CDaoDatabase db;
    db.Open(path, false, true);
    ASSERT_EQ(unchangedRows(db), 400);
    const QStringList copies = entries(temporaryPath);
    ASSERT_EQ(copies.size(), 1);

    const QByteArray folderName = QFile::encodeName(temporaryPath);
    const QByteArray moved = folderName + "-moved";
    const QByteArray planted = folderName + '/' + QFile::encodeName(copies.front());
    const QByteArray journal = planted + "/database-journal";
    ASSERT_EQ(OtherUser::Run(OtherUser::kNobody, [&] {
                  if (::rename(folderName.constData(), moved.constData()) != 0 || ::mkdir(folderName.constData(), 0777) != 0
                      || ::mkdir(planted.constData(), 0777) != 0)
                      return false;
                  const int his = ::open(journal.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                  const QByteArray pages(4096, 'x');
                  return his >= 0 && ::write(his, pages.constData(), std::size_t(pages.size())) == pages.size();
              }),
              0);

    EXPECT_EQ(unchangedRows(db), 400);
}

// A temporary folder that fills up during the copy: the reason is the full file system's.
// The copy's folder is a small file system of its own, mounted in a namespace of a child's.
TEST_F(DaoPrivateCopyTest, AFullTemporaryFolderIsReportedAsFull)
{
    ASSERT_NO_FATAL_FAILURE(InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'changed'"));
    const QString small = scratch.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkdir(small));
    const QByteArray mountPoint = QFile::encodeName(small);
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    int pipe[2] = {};
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        const auto writeFile = [](const char *name, const QByteArray &text) {
            QFile file(QString::fromLatin1(name));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QByteArray told = "no namespace";
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeFile("/proc/self/setgroups", "deny")
            && writeFile("/proc/self/uid_map", QByteArray::number(user) + ' ' + QByteArray::number(user) + " 1")
            && writeFile("/proc/self/gid_map", QByteArray::number(group) + ' ' + QByteArray::number(group) + " 1")
            && ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=32k,mode=0700") == 0) {
            qputenv("TMPDIR", mountPoint);
            try {
                const DaoPrivateCopy copy(QFile::encodeName(path));
                told = "copied";
            } catch (const CDaoException &e) {
                told = e.description().toUtf8();
            }
        }
        (void)!::write(pipe[1], told.constData(), std::size_t(told.size()));
        ::_exit(0);
    }
    ::close(pipe[1]);
    QByteArray told;
    char buffer[512];
    for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, read);
    ::close(pipe[0]);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    if (told == "no namespace")
        GTEST_SKIP() << "no user and mount namespace for a small file system";
    EXPECT_TRUE(told.contains(std::strerror(ENOSPC))) << told.toStdString();
}
