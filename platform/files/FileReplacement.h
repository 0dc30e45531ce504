#pragma once

#include "platform/files/Descriptor.h"
#include "platform/files/HeldPath.h"
#include "platform/files/ReplacementDevice.h"

#include <QString>
#include <QStringList>

#include <cerrno>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

class PrivateFolder;

// The one way the program replaces a file: the new content is written into a folder of
// the saving user's own, made in the target's folder, then renamed over the target in
// one step, so that a reader sees the old file or the new, never half of either.
//
// The target's folder, and any folder on the way to it, may be writable by other users,
// who may rename or replace any name there, the private folder's included. So the path is
// walked once by descriptors and judged (HeldPath), and every step after goes through
// descriptors: the private folder is made in the folder the walk holds, the new file is
// made there (no other user may enter it), written through its descriptor, synced, and
// renamed from the private folder's descriptor into the target folder's descriptor. The
// file under the target's name is then the file written, whatever anyone did on the way.
//
// Rights: a new file gets what any new file made in that folder gets (the umask, or the
// folder's default access list with its mask); a replaced file keeps the old file's
// permissions, access list, extended attributes, group and (where the saver may give it)
// owner, without its set-id bits, where the old file is the saver's own (or, for the
// administrator, the folder owner's); all but the owner where the saver may write it
// through its group or an access list's entry, a colleague's file in a group folder, with
// no more for others than a new file gets. Any other file under the name may be one
// another user put there: the new file gets the rights of a new file.
class FileReplacement
{
public:
    // Whether a file may be replaced at a path, and if not, why.
    enum class Target {
        Replaceable,
        // No write permission for anyone in its mode, or none for this user. Decided on
        // the mode too, because the administrator may write any file, and a file its
        // owner made read-only stays so for a save by the administrator as for any editor.
        ReadOnly,
        // A folder, a FIFO, a device or a socket, itself or where its links lead.
        NotAFile,
        // A symbolic link to nothing.
        LinkToNothing,
        // Symbolic links that lead round to one another (or more than the kernel follows).
        LinkLoop,
        // One of several names of one file: a rename would part the names, leaving the
        // others on the old content.
        SeveralNames,
        // A symbolic link on the way that its maker may not lead this user through
        // (HeldPath): refused wherever it lies.
        LinkByAnotherUser,
        // The folder the file is in, where the new file is made, may not be written.
        FolderNotWritable,
    };
    // How the target's own name is taken. A layout the dealer keeps elsewhere through a
    // link of his is replaced where the link leads, and one made read-only or holding
    // other names is refused; a file unpacked or downloaded replaces whatever stands
    // under its name (a link itself, a read-only file, keeping its permissions), never
    // what that leads to.
    using NameTaken = HeldPath::LastName;

    // The moments of a replacement a test may act in: the private folder and the new
    // file made; the content written; everything done but the rename; renamed.
    enum class Step { Opened, Written, Replacing, Replaced };
    struct Hooks
    {
        std::function<void(Step, const QString &privateFolder)> step;
    };

    // A `target` that is a link is replaced where the link leads; the link stays.
    explicit FileReplacement(const QString &target, Hooks hooks = {}, NameTaken taken = NameTaken::Followed);
    // Removes what was not put in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Walks the target's path and judges it, once: every later step acts from the folder
    // the walk holds, whatever is renamed or planted on the path meanwhile. False, with
    // the reason, when the target is refused or its folder cannot be reached.
    bool Judge();
    Target Verdict() const { return m_verdict; }
    // Why the target is refused, as a clause ("the file ... is read-only") that names the
    // link, the file or the folder refused; empty when it is not. `content` names what
    // the file holds.
    QString Refusal(const QString &content = QStringLiteral("content")) const;

    // Judges the target where that is not done yet, then makes the private folder and the
    // new file; false, with the reason, when the target is refused or they cannot be made.
    bool Open();
    // The new file, for writers that stream: open from Open() until Commit().
    QIODevice &Device() { return m_device; }
    bool Write(const QByteArray &bytes);
    // The target as given.
    QString TargetPath() const { return m_shownTarget; }
    // The file that is replaced, as the walk reached it: its path for messages, and the
    // walk itself, whose folder every later step starts from.
    QString ReplacedPath() const { return m_held.Path(); }
    const HeldPath &Held() const { return m_held; }

    // Puts the new file in place of the target; false when it is not in place, also when
    // a write into it failed. After that, the private folders earlier replacements of this
    // target left behind (a run ended part-way) are removed, but not one another run is
    // still writing.
    bool Commit();
    // The new file as it was put in place (device, inode, size, modification time): what
    // a caller keeps to tell later whether anyone has replaced or rewritten it since.
    // Known once Commit() has succeeded.
    const struct stat &Placed() const { return m_placed; }

    // What of the replaced file's rights the new file could not be given, as
    // CarryOverFileRights names it ("its group"); empty when all was, or when the file was
    // new. Known once Commit() has run.
    QStringList RightsNotKept() const { return m_rightsNotKept; }

    // Why a step failed, in words for the user: as a sentence that names the target, or
    // the reason alone, for a caller's own sentence.
    QString ErrorString() const;
    QString Reason() const { return m_reason; }

    // `bytes` as the whole new content of `path`; why not in `reason`.
    static bool Replace(const QString &path, const QByteArray &bytes, QString *reason = nullptr,
                        NameTaken taken = NameTaken::Followed);

private:
    Target judgeFile() const;
    bool failed(const QString &reason);
    bool failedWithSystemError(int error = errno);
    void step(Step reached) const;

    QString m_shownTarget;
    Hooks m_hooks;
    NameTaken m_taken;
    bool m_judged = false;
    Target m_verdict = Target::Replaceable;
    HeldPath m_held;
    std::unique_ptr<PrivateFolder> m_private;
    Descriptor m_file;
    ReplacementDevice m_device;
    QString m_reason;
    QStringList m_rightsNotKept;
    struct stat m_placed = {};
};
