#include "platform/dao/DaoCell.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoPrivateCopy.h"
#include "platform/dao/DaoStatement.h"

#include "InterruptedWriter.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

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
    const DaoPrivateCopy copy(path);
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
            const DaoPrivateCopy copy(path);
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

    const DaoPrivateCopy copy(path);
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
