/*
 * Swaps the process-wide TMPDIR variable for a scope: the member initializer reads the former
 * value before the constructor body overwrites it, and the destructor writes that value back.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// TMPDIR names `folder` while the object lives.
class TemporaryFolderSetting
{
public:
    explicit TemporaryFolderSetting(const QString &folder)
        : m_was(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderSetting() { qputenv("TMPDIR", m_was); }
    TemporaryFolderSetting(const TemporaryFolderSetting &) = delete;
    TemporaryFolderSetting &operator=(const TemporaryFolderSetting &) = delete;

private:
    const QByteArray m_was;
};
