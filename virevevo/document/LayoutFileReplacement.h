#pragma once

#include <QString>
#include <QTemporaryFile>

// The new copy of a layout file, made beside the file it replaces so that putting it in
// place is one rename on the same file system: a reader sees the old file or the new,
// never half of either. The copy is private while it is written and takes the old file's
// permissions, group and (where the saver may give it) owner only when it goes in place.
class LayoutFileReplacement
{
public:
    explicit LayoutFileReplacement(const QString &target);

    // True when the file at `path` is protected against writing: no write permission
    // for anyone in its mode, or none for this user. Decided on the mode too, because the
    // administrator may write any file, and a file its owner made read-only stays so for
    // a save by the administrator as for any editor. No file there is not protected.
    static bool IsWriteProtected(const QString &path);

    // Makes the copy of `templatePath`; false when it cannot be made.
    bool Create(const QString &templatePath);
    QString TemporaryPath() const { return m_temporary.fileName(); }

    // Puts the written copy in place of the target; false when it is not in place. After
    // that, the copies earlier saves of this layout left behind (a run ended part-way)
    // are removed. Without a call the copy is removed with this object.
    bool Commit();

private:
    void TakeOverOldFileAttributes() const;
    void RemoveLeftovers() const;

    QString m_target;
    QTemporaryFile m_temporary;
};
