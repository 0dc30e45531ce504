/*
 * Keeps the list in memory and mirrors it to numbered registry values. ReadList replaces the
 * memory copy, while Add and Remove write the whole list back at once.
 */
#include "virevevo/shell/app/RecentFileList.h"

#include "platform/Registry.h"

#include <QFileInfo>

namespace {

const QString kKey = QStringLiteral("Software\\Local AppWizard-Generated Applications\\Dovizero\\Recent File List");

QString valueName(int index)
{
    // Stored names count from 1: index 0 is "File1".
    return QStringLiteral("File%1").arg(index + 1);
}

bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

void CRecentFileList::ReadList()
{
    m_files.clear();
    const RegistryKey key = RegistryKey::open(RegistryHive::CurrentUser, kKey);
    for (int i = 0; i < kSize && key.isOpen(); ++i) {
        const QString path = key.stringValue(valueName(i)).value_or(QString());
        // Empty or absent values are skipped, so the entries behind a gap move up.
        if (!path.isEmpty())
            m_files << path;
    }
}

void CRecentFileList::WriteList() const
{
    RegistryKey key = RegistryKey::create(RegistryHive::CurrentUser, kKey);
    for (int i = 0; i < kSize; ++i) {
        // Slots past the end are deleted, or a removed file would return at the next read: with
        // two entries, File3 and File4 go.
        if (i < m_files.size())
            key.setValue(valueName(i), m_files.at(i));
        else
            key.removeValue(valueName(i));
    }
}

void CRecentFileList::Add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Older entries for this file go before the new one is put first, so a file that is reopened
    // pushes nothing else out.
    m_files.removeIf([&](const QString &entry) { return sameFile(entry, absolute); });
    m_files.prepend(absolute);
    while (m_files.size() > kSize)
        m_files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_files.removeAt(index);
    WriteList();
}
