#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A folder of this process's own (0700) in the folder for temporary files, removed with
// the object. Its name carries the program's mark and the process id, so that a later run
// can tell the folders a killed run left behind from those of runs still going, and remove
// them: the first folder a process makes in a temporary folder removes the leftovers there
// that are its user's and whose process is gone.
class DaoPrivateFolder
{
public:
    DaoPrivateFolder();

    // Empty when the folder was made, else why it was not.
    QString error() const { return m_error; }
    QString filePath(const QString &name) const { return m_folder->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_error;
};
