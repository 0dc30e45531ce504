#include "platform/files/WholeWrite.h"

#include <cerrno>

#include <unistd.h>

bool WriteWholeAt(int descriptor, const void *bytes, std::size_t size, off_t offset)
{
    const char *next = static_cast<const char *>(bytes);
    while (size > 0) {
        const ssize_t written = ::pwrite(descriptor, next, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            // Nothing written and no error told: the reason shown must not be an older one.
            errno = EIO;
            return false;
        }
        next += written;
        size -= std::size_t(written);
        offset += written;
    }
    return true;
}
