#pragma once

#include <QString>

#include <optional>

#include <sys/stat.h>

// Which file stands under a layout's name, as it was last written: a save by another
// window or program puts a new file there (another inode), and one written in place
// changes its size or modification time, kept to the nanosecond, as a save within the
// same second would otherwise pass unseen.
struct SLayoutFileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    static SLayoutFileIdentity Of(const struct stat &status);
    // The file at `path`, where its links lead; none when nothing is there.
    static std::optional<SLayoutFileIdentity> OfPath(const QString &path);

    bool operator==(const SLayoutFileIdentity &) const = default;
};

// The layout file a document last opened or saved, by the path it had then.
struct SLayoutOnDisk
{
    QString path;
    SLayoutFileIdentity file;
};
