/*
 * Captures what is written to a standard descriptor by putting a pipe in its place.
 * RedirectStdIO() saves the descriptor and installs the pipe, RestoreStdIO() puts the saved one
 * back, and ReadFromPipe() collects the output. Restore before reading: the redirected descriptor
 * is itself a write end, and reading ends only when all write ends are closed.
 */
#include "ostrel/RedirectObj.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t kChunk = 4096;

// What a child wrote, without the line end the chunk closes with.
QString chunkText(QByteArray chunk)
{
    // The line feed goes first so that a "\r" before it is then last; "a\r\n" becomes "a". Line
    // ends further inside stay.
    if (chunk.endsWith('\n'))
        chunk.chop(1);
    if (chunk.endsWith('\r'))
        chunk.chop(1);
    return QString::fromLocal8Bit(chunk);
}

} // namespace

CRedirectObj::CRedirectObj(unsigned long stdHandleId) : m_stdHandleId(stdHandleId) {}

CRedirectObj::~CRedirectObj() = default;

int CRedirectObj::RedirectStdIO()
{
    const int target = static_cast<int>(m_stdHandleId);
    if (m_stdHandleId > 2)
        return 0;
    // The lower bound of 3 keeps the copy off the standard descriptors.
    m_saved = fcntl(target, F_DUPFD_CLOEXEC, 3);
    if (m_saved < 0) {
        m_saved = INVALID_HANDLE_VALUE;
        return 0;
    }
    // Both ends stay out of children: they get the pipe only as the standard descriptor.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return 0;
    m_childRead = ends[0];
    m_childWrite = ends[1];
    // The duplicate made by dup2() does not carry the close-on-exec flag, which is how children
    // get to inherit it.
    if (dup2(m_childWrite, target) < 0)
        return 0;
    m_readDup = fcntl(m_childRead, F_DUPFD_CLOEXEC, 3);
    close(m_childRead);
    if (m_readDup < 0) {
        m_readDup = INVALID_HANDLE_VALUE;
        return 0;
    }
    return 1;
}

int CRedirectObj::RestoreStdIO()
{
    if (m_saved == INVALID_HANDLE_VALUE)
        return 0;
    if (dup2(m_saved, static_cast<int>(m_stdHandleId)) < 0)
        return 0;
    close(m_saved);
    m_saved = INVALID_HANDLE_VALUE;
    return 1;
}

int CRedirectObj::ReadFromPipe(QStringList *out)
{
    if (m_childWrite == INVALID_HANDLE_VALUE || m_readDup == INVALID_HANDLE_VALUE)
        return 0;
    // This object's own write end must go first, or the loop below would never see the end of the
    // pipe.
    if (close(m_childWrite) != 0)
        return 0;
    m_childWrite = INVALID_HANDLE_VALUE;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = read(m_readDup, chunk.data(), kChunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // An entry is one read of at most 4096 bytes, not one line: it can hold several lines or
        // part of one.
        if (out)
            out->append(chunkText(chunk.left(got)));
    }
    return 1;
}
