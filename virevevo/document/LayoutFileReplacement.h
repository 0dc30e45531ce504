#pragma once

#include <QString>

#include <functional>

#include <sys/types.h>

// The new copy of a layout file, made beside the file it replaces so that putting it in
// place is one rename on the same file system: a reader sees the old file or the new,
// never half of either. The copy is private while it is written and takes the old file's
// permissions, access list, extended attributes, group and (where the saver may give it)
// owner only when it goes in place.
//
// The folder may be writable by other users, who may rename or replace any name in it.
// So the copy is held open from its making to its rename and changed only through that
// descriptor, and the rename happens only while its name is still the file written.
class LayoutFileReplacement
{
public:
    // Whether a save may replace the file at a path, and if not, why.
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
        // One of several names of one file: a rename would part the names, leaving the
        // others on the old layout.
        SeveralNames,
    };
    static Target Inspect(const QString &path);

    // The moments between which another user could swap the copy's name for another file.
    enum class Step { Opened, Created, Written, Renaming };
    using StepHook = std::function<void(Step, const QString &copyPath)>;

    // A `target` that is a symbolic link is replaced where the link leads; the link stays.
    explicit LayoutFileReplacement(const QString &target, StepHook hook = {});
    // Removes a copy that was not put in place.
    ~LayoutFileReplacement();
    LayoutFileReplacement(const LayoutFileReplacement &) = delete;
    LayoutFileReplacement &operator=(const LayoutFileReplacement &) = delete;

    // Makes the copy of `templatePath`; false when it cannot be made.
    bool Create(const QString &templatePath);
    QString TemporaryPath() const { return m_copyPath; }

    // Puts the written copy in place of the target; false when it is not in place. After
    // that, the copies earlier saves of this layout left behind (a run ended part-way)
    // are removed, but not one another run is still writing.
    bool Commit();

    // Why Create or Commit failed, in words for the user; empty when nothing more than
    // "not saved" can be said.
    QString ErrorString() const { return m_error; }

private:
    bool openCopy();
    bool writeTemplate(const QString &templatePath);
    bool stillNamesCopy() const;
    bool failed(const QString &reason);
    bool failedWithSystemError();
    void step(Step reached) const;

    QString m_target;
    QString m_shownTarget;
    QString m_copyPath;
    StepHook m_hook;
    int m_copy = -1;
    dev_t m_copyDevice = 0;
    ino_t m_copyInode = 0;
    QString m_error;
};
