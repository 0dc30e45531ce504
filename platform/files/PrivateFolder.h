#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include <sys/types.h>

// The folder a replacement writes its new file in: made in the target's folder (so that
// the rename stays on one file system), hidden, after the target's name, so that a user
// who finds one left behind sees whose it is. Mode 0700 and no access-list entry for
// anyone else: no other user may enter it, so nothing in it can be swapped. It keeps the
// default access list it takes from the target's folder, which gives a file made in it
// the rights a file made in that folder would get.
//
// A replacement holds an exclusive flock(2) on it from its making to its removal; one
// nobody holds was left by a run ended part-way.
class PrivateFolder
{
public:
    // Makes one in the folder open as `folder`; null, with errno set, when it cannot.
    static std::unique_ptr<PrivateFolder> Make(int folder, const QString &targetName);
    // Removes the folder and what it holds, where it still has its name.
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    int Descriptor() const { return m_descriptor; }
    QString Name() const { return QString::fromUtf8(m_name); }

    // Removes the private folders earlier replacements of `targetName` left in `folder`
    // that belong to this user and that no replacement holds. The folder is read once;
    // only a name a replacement makes is looked at further.
    static void RemoveLeftovers(int folder, const QString &targetName);

private:
    PrivateFolder(int folder, QByteArray name, int descriptor, dev_t device, ino_t inode);

    int m_folder;
    QByteArray m_name;
    int m_descriptor;
    dev_t m_device;
    ino_t m_inode;
};
