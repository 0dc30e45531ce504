#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include "PlantedPipes.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <thread>

#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What another user leaves under a companion's name.
struct Planted
{
    const char *kind;
    // The words of the refusal, or nullptr where the open goes on.
    const char *refusal;
    // Makes what lies under `name`, less the named pipes it names, which the test plants
    // and watches.
    QStringList (*make)(const QString &name, const QString &folder);
};

void makeSocket(const QString &name)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

void makeFile(const QString &name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
}

const Planted kPlanted[] = {
    {"named pipe", "is a named pipe", [](const QString &name, const QString &) { return QStringList{name}; }},
    {"socket", "is a socket", [](const QString &name, const QString &) {
         makeSocket(name);
         return QStringList();
     }},
    {"folder", "is a folder", [](const QString &name, const QString &) {
         EXPECT_TRUE(QDir().mkdir(name));
         return QStringList();
     }},
    {"link to a file", "is a symbolic link", [](const QString &name, const QString &folder) {
         const QString target = folder + QStringLiteral("/notes");
         makeFile(target);
         EXPECT_TRUE(QFile::link(target, name));
         return QStringList();
     }},
    {"link to a named pipe", "is a symbolic link", [](const QString &name, const QString &folder) {
         const QString target = folder + QStringLiteral("/pipe");
         EXPECT_TRUE(QFile::link(target, name));
         return QStringList{target};
     }},
    {"empty file", nullptr, [](const QString &name, const QString &) {
         makeFile(name);
         return QStringList();
     }},
};

const std::pair<const char *, std::function<void(CDaoDatabase &, const QString &)>> kOpens[] = {
    {"read-only", [](CDaoDatabase &db, const QString &path) { db.Open(path, false, true); }},
    {"to read", [](CDaoDatabase &db, const QString &path) { db.OpenToRead(path); }},
    {"read-write", [](CDaoDatabase &db, const QString &path) { db.Open(path); }},
    {"held", [](CDaoDatabase &db, const QString &path) { db.OpenHeld(HeldPath::Walk(path, HeldPath::LastName::Followed)); }},
};

void plantPipe(const QString &database)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(database + QStringLiteral("-journal")).constData(), 0644), 0);
}

} // namespace

// Whatever lies under a journal's or a log's name beside a database is looked at before the
// engine reads: anything but a regular file refuses the open with the file and the reason,
// and is neither opened nor followed, in every way of opening.
TEST(DaoCompanionRefusalTest, AnythingButAFileBesideADatabaseRefusesTheOpen)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        for (const Planted &planted : kPlanted) {
            for (const auto &[openName, open] : kOpens) {
                SCOPED_TRACE(QStringLiteral("%1 %2, %3").arg(QLatin1String(planted.kind), QLatin1String(suffix),
                                                            QLatin1String(openName))
                                 .toStdString());
                QTemporaryDir folder;
                const QString path = folder.filePath(QStringLiteral("Dealer.egr"));
                execute(path, "CREATE TABLE t(x); INSERT INTO t VALUES (1)");
                const QString companion = path + QLatin1String(suffix);
                // A pipe the engine opens is let go at once: the fault fails the test, it
                // does not hang it.
                const PlantedPipes pipes(planted.make(companion, folder.path()));
                CDaoDatabase db;
                try {
                    open(db, path);
                    EXPECT_FALSE(planted.refusal) << "the file opened";
                } catch (const CDaoException &e) {
                    ASSERT_TRUE(planted.refusal) << e.what();
                    EXPECT_EQ(e.description().toStdString(),
                              QStringLiteral("Cannot open '%1': '%2' lies beside it and %3, not a file the database "
                                             "engine may read as its journal or log.")
                                  .arg(path, companion, QLatin1String(planted.refusal))
                                  .toStdString());
                }
                EXPECT_EQ(pipes.opened(), 0);
            }
        }
    }
}

// A pipe planted once the database is open, where the engine looks for a journal again at
// each read or write it begins: the engine answers, with an error where it takes the pipe
// for a journal it cannot read, and leaves the pipe where it is. The reads run in a child,
// so that one that waits on the pipe fails the test at its deadline.
TEST(DaoCompanionRefusalTest, APipePlantedAfterTheOpenHoldsNoRead)
{
    const std::pair<const char *, std::function<void(CDaoDatabase &, const QString &)>> cases[] = {
        {"reading", [](CDaoDatabase &db, const QString &path) {
             db.Open(path, false, true);
             plantPipe(path);
             db.Execute(QStringLiteral("SELECT count(*) FROM t"));
         }},
        {"writing", [](CDaoDatabase &db, const QString &path) {
             db.Open(path);
             plantPipe(path);
             db.Execute(QStringLiteral("INSERT INTO t VALUES (2)"));
         }},
    };
    for (const auto &[name, use] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Dealer.egr"));
        execute(path, "CREATE TABLE t(x); INSERT INTO t VALUES (1)");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CDaoDatabase db;
            try {
                use(db, path);
            } catch (const CDaoException &) {
            }
            ::_exit(0);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                FAIL() << "the engine waited on the pipe";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QByteArray journal = QFile::encodeName(path + QStringLiteral("-journal"));
        struct stat pipe = {};
        ASSERT_EQ(::lstat(journal.constData(), &pipe), 0);
        EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
        ASSERT_EQ(::unlink(journal.constData()), 0);
        EXPECT_EQ(scalar(path, "SELECT count(*) FROM t"), 1) << "the file is as it was";
    }
}
