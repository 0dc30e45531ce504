#include "platform/files/ReplacementDevice.h"

#include <cerrno>

#include <unistd.h>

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
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(m_descriptor, data + done, std::size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Nothing written and no error told: the reason shown must not be an older one.
            m_failure = written < 0 ? errno : EIO;
            setErrorString(qt_error_string(m_failure));
            return -1;
        }
        done += written;
    }
    return done;
}
