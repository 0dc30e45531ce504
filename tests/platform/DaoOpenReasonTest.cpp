#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFileReplacement.h"

#include "InterruptedWriter.h"
#include "OtherUser.h"
#include "SqliteFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The dealer, and a colleague who may write the dealer's layouts and whose program left
// its journal or log beside one, which only he may write.
constexpr uid_t kDealer = 4242;
constexpr uid_t kColleague = 4243;

void giveTo(const QString &name, uid_t owner, mode_t mode)
{
    const QByteArray path = QFile::encodeName(name);
    ASSERT_EQ(::chown(path.constData(), owner, owner), 0) << path.constData();
    ASSERT_EQ(::chmod(path.constData(), mode), 0) << path.constData();
}

// What the dealer is told, in a child that has his ids: the message of the exception the
// open throws, or the error of a save that fails; empty when it went through.
QString toldTheDealer(const std::function<QString()> &attempt)
{
    int told[2] = {-1, -1};
    if (::pipe(told) != 0)
        return QStringLiteral("no pipe");
    const int status = OtherUser::Run(kDealer, [&] {
        const QByteArray message = attempt().toUtf8();
        return ::write(told[1], message.constData(), size_t(message.size())) == message.size();
    });
    ::close(told[1]);
    QByteArray message;
    char buffer[512];
    for (ssize_t got; (got = ::read(told[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, got);
    ::close(told[0]);
    return status == 0 ? QString::fromUtf8(message) : QStringLiteral("the dealer's step ended with %1").arg(status);
}

QString opened(const QString &path, bool readOnly)
{
    try {
        CDaoDatabase().Open(path, false, readOnly);
    } catch (const CDaoException &e) {
        return e.description();
    }
    return {};
}

QString saved(const QString &path, const QByteArray &image)
{
    QString error;
    return ReplaceDatabaseFile(path, image, {}, &error) ? QString() : error;
}

} // namespace

// A layout of the colleague's in a folder where everyone may make files (sticky, as a
// shared project folder often is). Where the dealer's rights stand in the way, he is told
// which file, and that he has no permission, not that the file is no database or is
// read-only.
class DaoOpenReasonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!OtherUser::CanActAsOther())
            GTEST_SKIP() << "needs the administrator, to act as another user";
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    }

    QTemporaryDir folder;
    QTemporaryDir scratch;
    const QString path = folder.filePath(QStringLiteral("Hall.egr"));
};

TEST_F(DaoOpenReasonTest, ARightTheDealerLacksIsNamedWithTheFile)
{
    const QString journal = path + QStringLiteral("-journal");
    const QString log = path + QStringLiteral("-wal");
    const QString journalInTheWay = QStringLiteral(
        "'%1' lies beside it, the journal of a change not finished in it, and you have no permission to write it, so "
        "the database engine cannot change the file");
    const QString logInTheWay = QStringLiteral(
        "'%1' lies beside it, its write-ahead log, and you have no permission to write it, so the database engine "
        "cannot change the file");
    const QString made = scratch.filePath(QStringLiteral("new.egr"));
    execute(made, "CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('new')");
    const QByteArray image = fileBytes(made);
    const struct
    {
        const char *kind;
        // What the colleague's program left, and the layout's owner and mode.
        std::function<void()> leave;
        uid_t owner;
        mode_t mode;
        std::function<QString()> attempt;
        QString told;
    } cases[] = {
        {"a layout he may not read opened", [] {}, kColleague, 0600, [&] { return opened(path, true); },
         QStringLiteral("Cannot open '%1': you have no permission to read it.").arg(path)},
        {"a colleague's journal he may not write, opened to write",
         [&] { InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'half'"); }, kDealer, 0666,
         [&] { return opened(path, false); },
         QStringLiteral("Cannot open '%1': %2.").arg(path, journalInTheWay.arg(journal))},
        {"a colleague's journal he may not write, saved over",
         [&] { InterruptedWriter::KillMidChange(path, "UPDATE t SET x = 'half'"); }, kDealer, 0666,
         [&] { return saved(path, image); },
         QStringLiteral("Cannot write '%1': Cannot open '%1': %2.").arg(path, journalInTheWay.arg(journal))},
        {"a colleague's log he may not write, saved over",
         [&] { InterruptedWriter::KillAfterLogCommit(path, "UPDATE t SET x = 'logged'"); }, kDealer, 0666,
         [&] { return saved(path, image); }, QStringLiteral("Cannot write '%1': %2.").arg(path, logInTheWay.arg(log))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(name));
        execute(path, "CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('old')");
        ASSERT_NO_FATAL_FAILURE(c.leave());
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_NO_FATAL_FAILURE(giveTo(folder.filePath(name), kColleague, 0644));
        ASSERT_NO_FATAL_FAILURE(giveTo(path, c.owner, c.mode));
        const QByteArray before = fileBytes(path);

        EXPECT_EQ(toldTheDealer(c.attempt).toStdString(), c.told.toStdString());

        EXPECT_EQ(fileBytes(path), before);
    }
}
