#pragma once

#include "platform/files/Descriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include <sys/types.h>

// A folder of this run's own, made in a folder the run holds open: mode 0700 and no
// access-list entry for anyone else, so that no other user may enter it and nothing in it
// can be swapped. It keeps the default access list it takes from the folder it is made in,
// which gives a file made in it the rights a file made in that folder would get.
//
// It is made, used and removed through descriptors, and only what a run of this program
// made is ever removed. Its maker writes in it, before anything else, a proof: a file
// naming the folder's device and inode. Where another user may rename folders, a folder
// of the user's own may come to bear a private folder's name; it is not one unless it holds
// that proof, of the user's own, naming that very folder, which no other user can put
// there. Removing one removes the names its kind says it may hold, the proof last, and
// then the folder, which the system refuses unless it is empty: nothing is looked for in
// it and no folder in it is entered.
//
// A run holds an exclusive flock(2) on it from its making to its removal; one nobody
// holds was left by a run ended part-way.
class PrivateFolder
{
public:
    // The folders of one use: named `prefix` and six random characters, holding at most
    // the files `contents`.
    struct Kind
    {
        QByteArray prefix;
        QList<QByteArray> contents;
    };
    // The folder a replacement writes its new file in: made in the target's folder (so that
    // the rename stays on one file system), hidden, after the target's name, so that a user
    // who finds one left behind sees whose it is.
    static Kind ForReplacing(int folder, const QByteArray &targetName);

    // Makes one in the folder open as `parent`; null, with errno set, when it cannot.
    static std::unique_ptr<PrivateFolder> Make(int parent, const Kind &kind);
    static std::unique_ptr<PrivateFolder> Make(int folder, const QByteArray &targetName)
    {
        return Make(folder, ForReplacing(folder, targetName));
    }
    // Removes the folder and what it holds, where it still has its name.
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    int Descriptor() const { return m_descriptor.Get(); }
    QString Name() const { return QString::fromUtf8(m_name); }

    // Removes the folders of `kind` that runs ended part-way left in `parent`: those a run
    // of this user made and that no run holds. The folder is read once; only a name of the
    // kind is looked at further.
    static void RemoveLeftovers(int parent, const Kind &kind);
    static void RemoveLeftovers(int folder, const QByteArray &targetName)
    {
        RemoveLeftovers(folder, ForReplacing(folder, targetName));
    }

private:
    PrivateFolder(int parent, QByteArray name, Kind kind, ::Descriptor descriptor, dev_t device, ino_t inode);

    int m_parent;
    QByteArray m_name;
    Kind m_kind;
    ::Descriptor m_descriptor;
    dev_t m_device;
    ino_t m_inode;
};
