/*
 * Passes a stream's bytes on to a descriptor at a position it counts itself, refusing everything
 * after the first failure.
 */
#include "platform/files/ReplacementDevice.h"

#include "platform/files/WholeWrite.h"

#include <cerrno>

void ReplacementDevice::Attach(int descriptor)
{
    m_descriptor = descriptor;
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ReplacementDevice::readData(char *, qint64)
{
    return -1;
}

qint64 ReplacementDevice::writeData(const char *data, qint64 size)
{
    if (m_failure)
        return -1;
    if (!WriteWholeAt(m_descriptor, data, std::size_t(size), m_end)) {
        // Taken at once, before another call can change errno.
        m_failure = errno;
        setErrorString(qt_error_string(m_failure));
        return -1;
    }
    m_end += size;
    return size;
}
