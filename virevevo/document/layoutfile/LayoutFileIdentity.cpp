/*
 * Reduces a file's stat data to the fields that are compared to notice a changed layout.
 */
#include "virevevo/document/layoutfile/LayoutFileIdentity.h"

#include <QFile>

SLayoutFileIdentity SLayoutFileIdentity::Of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::optional<SLayoutFileIdentity> SLayoutFileIdentity::OfPath(const QString &path)
{
    struct stat status = {};
    // Any stat failure, not just a missing file, gives no identity.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Of(status);
}
