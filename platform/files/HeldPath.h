#pragma once

#include "platform/files/Descriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// A path walked name by name through descriptors, ending with the folder of its last name
// held open. Each folder is opened from the one before it without following a link; each
// symbolic link on the way is opened as itself, judged by its maker and read through that
// same descriptor. A user who may write a folder on the way can rename folders and plant
// links there, but once a folder is held nothing he does changes which folder it is: so
// whatever is done after the walk is done from the held folder (`Folder()`, or the name
// the engine and the kernel resolve through it, `ThroughFolder()`), never from the path.
//
// A walk for writing follows a link where its maker may lead this user there: this user,
// the administrator, or the owner of the folder that holds it (who could put anything under
// that name anyway). Anyone else's link is refused wherever it lies: a colleague's link in
// a group folder could lead a save to replace a file of this user's anywhere. A walk for
// reading refuses only what the kernel's own rule for protected links refuses: a link in a
// sticky folder others may write, made by neither this user nor the folder's owner.
//
// Every name is taken as the kernel takes it: as bytes, whatever the locale makes of them
// as text, and each ".." from where the names before it led, links followed.
class HeldPath
{
public:
    // Whether the last name, when it is a link, is followed to what it leads to or is taken
    // as it is.
    enum class LastName { Followed, AsItIs };
    // Whose links are followed (above): a save's, or an open's that only reads.
    enum class Links { ForWriting, ForReading };
    enum class Outcome {
        // The folder of the last name is held; the last name may or may not exist in it.
        Reached,
        // A folder on the way could not be opened (missing, not a folder, no access): Error().
        Unreachable,
        // A link another user made: RefusedLink().
        LinkByAnotherUser,
        // More links than the kernel would follow on one path: a loop of links.
        TooManyLinks,
    };

    static HeldPath Walk(const QString &path, LastName last, Links links = Links::ForWriting);
    // Nothing walked, nothing held.
    HeldPath() = default;
    HeldPath(HeldPath &&other) noexcept = default;
    HeldPath &operator=(HeldPath &&other) noexcept = default;
    HeldPath &operator=(const HeldPath &) = delete;
    // The same walk with a hold of the folder of its own, for a holder that outlives this.
    HeldPath Duplicate() const;

    Outcome outcome() const { return m_outcome; }
    int Error() const { return m_error; }
    // The link that was refused, by the path it was reached at.
    QString RefusedLink() const { return m_refusedLink; }

    // The held folder (opened as a path only), and the last name in it.
    int Folder() const { return m_folder.Get(); }
    QByteArray Name() const { return m_name; }
    // The path walked, absolute and free of links: for messages, never to be opened.
    QString Path() const { return m_path; }
    QString FolderPath() const;
    // The last name as seen in the held folder, without following it: null when nothing
    // stands under it.
    const struct stat *Last() const { return m_exists ? &m_last : nullptr; }
    // Whether the last name was reached through a link, whose target the walk follows.
    bool ThroughLink() const { return m_throughLink; }
    // A name of the last name through the held folder (NameThrough): for code that opens
    // by name. Valid while this is alive; empty where no such name can be trusted.
    QByteArray ThroughFolder() const;
    // How names through the held folder are told to the user: by the folder's path. Kept
    // apart from the hold, for messages made after it is let go.
    struct Naming
    {
        QString through;
        QString folder;
        // `text` (a message of code that named files by ThroughFolder()) with those names
        // told by the folder's path, as the user knows it.
        QString Shown(QString text) const { return through.isEmpty() ? text : text.replace(through, folder); }
    };
    Naming Names() const;

private:
    Outcome m_outcome = Outcome::Unreachable;
    int m_error = 0;
    QString m_refusedLink;
    Descriptor m_folder;
    QByteArray m_name;
    QString m_path;
    bool m_exists = false;
    struct stat m_last = {};
    bool m_throughLink = false;
};
