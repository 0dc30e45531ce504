#pragma once

#include "InterruptedWriter.h"
#include "OtherUser.h"
#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A journal or log crafted by a user who may not write a database, beside it in a folder
// where he may make files: made from a real change of a copy of the database, so that the
// engine, taking it for the database's own, would write `sql`'s pages into the database.

namespace ForeignCompanion {

// The bytes of the journal (`suffix` "-journal") or log ("-wal") that, beside a copy of
// `database`, make every `column` of `table` read `text`. A journal undoes a change: the
// copy takes the texts first, and the change the journal is left to undo changes them all.
inline QByteArray Crafted(const QString &database, const char *suffix, const char *table, const char *column,
                          const char *text)
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy"));
    EXPECT_TRUE(QFile::copy(database, copy));
    const QByteArray planted = QByteArray("UPDATE ") + table + " SET " + column + " = '" + text + "'";
    if (QByteArray(suffix) == "-journal") {
        execute(copy, planted.constData());
        const QByteArray undone = QByteArray("UPDATE ") + table + " SET " + column + " = " + column + " || '~'";
        InterruptedWriter::KillMidChange(copy, undone.constData());
    } else {
        InterruptedWriter::KillAfterLogCommit(copy, planted.constData());
    }
    return fileBytes(copy + QLatin1String(suffix));
}

// `bytes` written under `name` by `user`, in a file anyone may write (so that an engine
// that takes it for its own may also change it, as it changes its own); 0 when done.
inline int Plant(uid_t user, const QString &name, const QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(name);
    return OtherUser::Run(user, [&] {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const bool written = fd >= 0 && ::fchmod(fd, 0666) == 0
                             && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return ::close(fd) == 0 && written;
    });
}

// User nobody's companion of a layout, crafted to put "Planted" in every first text line
// of its areas; 0 when planted.
inline int PlantInLayout(const QString &layout, const char *suffix)
{
    return Plant(OtherUser::kNobody, layout + QLatin1String(suffix),
                 Crafted(layout, suffix, "RequestedButton", "TextLine1", "Planted"));
}

// What lies under `name`: its owner and bytes, to show that no one changed or took it.
struct Left
{
    uid_t owner = 0;
    QByteArray bytes;
    bool operator==(const Left &) const = default;
};

inline Left LeftAt(const QString &name)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(name).constData(), &status) != 0)
        return {uid_t(-1), {}};
    return {status.st_uid, fileBytes(name)};
}

// The message that names the file and its owner, user nobody.
inline QString Refusal(const QString &companion)
{
    return QStringLiteral("'%1' lies beside it and belongs to user nobody (%2), who may not write the file, so the "
                          "database engine may not apply it as its journal or log")
        .arg(companion)
        .arg(OtherUser::kNobody);
}

} // namespace ForeignCompanion
