/*
 * Writes to a temporary file and renames it over the target. The constructor creates it and sets
 * its mode, write() adds to it and commit() finishes it. A non-empty m_temporary means that a file
 * is still on disk for the destructor to remove.
 */
#include "ReplacingFile.h"

#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t usualMode()
{
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

mode_t modeFor(const QByteArray &path)
{
    struct stat status {};
    if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    return usualMode();
}

} // namespace

ReplacingFile::ReplacingFile(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    QByteArray pattern = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName())
                         + ".XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    m_temporary = QFile::decodeName(pattern);
    // mkostemp() creates the file as 0600, so without this the target would end up with that mode.
    fchmod(fd, modeFor(QFile::encodeName(path)));
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        // QFile has not taken the descriptor over when open() fails, so it is closed by hand.
        close(fd);
        QFile::remove(m_temporary);
        m_temporary.clear();
    }
}

ReplacingFile::~ReplacingFile()
{
    m_file.close();
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool ReplacingFile::write(const QByteArray &bytes)
{
    return m_file.isOpen() && m_file.write(bytes) == bytes.size();
}

bool ReplacingFile::commit()
{
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on incomplete data.
    if (!m_file.isOpen() || !m_file.flush() || fsync(m_file.handle()) != 0)
        return false;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return false;
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData()) != 0)
        return false;
    // The name now belongs to the target; clearing it keeps the destructor from trying to remove
    // it.
    m_temporary.clear();
    return true;
}

bool ReplacingFile::replace(const QString &path, const QByteArray &bytes)
{
    ReplacingFile file(path);
    return file.write(bytes) && file.commit();
}
