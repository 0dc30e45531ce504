/*
 * Spells a descriptor as a path under /proc/self/fd, once statfs has shown /proc to be genuine.
 */
#include "platform/files/NameThrough.h"

#include <linux/magic.h>
#include <sys/vfs.h>

namespace {

bool procIsTheKernels()
{
    struct statfs status = {};
    return ::statfs("/proc/self/fd", &status) == 0 && status.f_type == PROC_SUPER_MAGIC;
}

} // namespace

QByteArray NameThrough(int descriptor, const QByteArray &name)
{
    static const bool trusted = procIsTheKernels();
    if (!trusted || descriptor < 0)
        return QByteArray();
    // Descriptor 7 with "a.db" gives /proc/self/fd/7/a.db, good only while 7 stays open.
    QByteArray through = "/proc/self/fd/" + QByteArray::number(descriptor);
    if (!name.isEmpty())
        through += '/' + name;
    return through;
}
