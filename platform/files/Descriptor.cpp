/*
 * Keeps one owner for a file descriptor, with -1 as the empty state. Both moves take the number
 * through Release, which leaves -1 behind, so the emptied object closes nothing.
 */
#include "platform/files/Descriptor.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

void closeKeepingErrno(int descriptor)
{
    if (descriptor < 0)
        return;
    const int error = errno;
    ::close(descriptor);
    errno = error;
}

} // namespace

Descriptor::Descriptor(Descriptor &&other) noexcept
    : m_descriptor(other.Release())
{
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    // Without this test a self-move would close the descriptor and keep its number.
    if (this != &other)
        closeKeepingErrno(std::exchange(m_descriptor, other.Release()));
    return *this;
}

Descriptor::~Descriptor()
{
    closeKeepingErrno(m_descriptor);
}

int Descriptor::Release()
{
    return std::exchange(m_descriptor, -1);
}

Descriptor Descriptor::Duplicate() const
{
    return Descriptor(Valid() ? ::fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0) : -1);
}
