#pragma once

#include "platform/files/Descriptor.h"
#include "platform/files/PrivateFolder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A folder of this process's own (PrivateFolder: 0700, made, used and removed through
// descriptors) in the folder for temporary files, removed with the object. The first such
// folder of a use a process makes in a temporary folder removes the ones of that use that
// runs ended part-way left there.
//
// The temporary folder is refused, with the reason, where another user may rename what is
// made in it: one that belongs to another user (the sticky bit does not bind its owner),
// or one others may write without the sticky bit. The administrator's is taken, as his
// shared /tmp is.
class TemporaryPrivateFolder
{
public:
    // One of a use of its own, named `prefix` and six random characters, that may hold the
    // files `contents`: the leftovers of a use are looked for by its prefix and removed by
    // its contents.
    TemporaryPrivateFolder(const QByteArray &prefix, const QList<QByteArray> &contents);
    ~TemporaryPrivateFolder() = default;
    TemporaryPrivateFolder(const TemporaryPrivateFolder &) = delete;
    TemporaryPrivateFolder &operator=(const TemporaryPrivateFolder &) = delete;

    // Empty when the folder was made, else why it was not.
    QString error() const { return m_error; }
    // The folder, open; -1 when it was not made.
    int descriptor() const { return m_folder ? m_folder->Descriptor() : -1; }
    // `name` in the folder, named through the descriptor held on it (NameThrough), so that
    // whatever anyone renames, the name leads into this very folder.
    QString filePath(const QString &name) const;
    // The folder's path, for another program of the user's to read what is in it: no
    // other user may rename what this user made in the temporary folder judged.
    QString path() const;

private:
    QString m_temporaryPath;
    // Declared before the folder, so that the folder is removed while the one it is in is
    // still held.
    Descriptor m_temporary;
    std::unique_ptr<PrivateFolder> m_folder;
    QString m_error;
};
