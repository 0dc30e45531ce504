#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The rollback journal, write-ahead log and log index another program left beside a layout
// that a save replaces. They belong to the old file; once the new file holds the name they
// would be paired with it, and the next program to open it read-write would apply them to it
// and damage it.
//
// They are moved aside before the new file is renamed into place and removed after it.
// Removing them first would lose them when the rename then fails (the old file stays, without
// what undoes the change left in it); removing them after the rename leaves a moment in which a
// crash pairs them with the new file. Moved aside, a crash before the rename leaves the old file
// as it was with its journal under a name beside it, and a crash after it the new file whole.
class ReplacedFileCompanions
{
public:
    // The aside names are `asideStem` followed by the companion's suffix and ".old": names
    // that pair with no database.
    ReplacedFileCompanions(const QString &target, const QString &asideStem);
    // How many bytes the longest aside name adds to its stem: a stem must leave that room
    // below the file system's longest name.
    static int AsideSuffixRoom();

    // False when one cannot be moved; those moved are put back.
    bool SetAside();
    // The replacement did not take place: they go back beside the old file.
    void PutBack();
    // The new file holds the name.
    void Remove();

private:
    QString m_target;
    QString m_asideStem;
    // Each moved companion's name and its aside name.
    std::vector<std::pair<QByteArray, QByteArray>> m_moved;
};
