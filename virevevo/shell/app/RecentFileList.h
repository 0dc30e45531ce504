#pragma once

#include <QStringList>

// The four layouts opened or saved last, newest first, kept in the settings where the
// class library keeps its profile ("Recent File List" under the application's key).
class CRecentFileList
{
public:
    static constexpr int kSize = 4;

    void ReadList();
    void WriteList() const;
    // Puts the path first; an entry naming the same file moves up rather than repeating.
    void Add(const QString &path);
    void Remove(int index);
    const QStringList &Files() const { return m_files; }

private:
    QStringList m_files;
};
