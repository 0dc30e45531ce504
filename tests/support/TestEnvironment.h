#pragma once

#include "BuildFolders.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QString sampleLayout()
{
    return sampleDir() + QStringLiteral("/Projects/Sample.egr");
}

inline QString layoutTemplate()
{
    return programDir() + QStringLiteral("/EngravedPanel.mdb");
}

// A file's whole contents, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` as the whole of the file at `path`; false when it cannot.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A private registry for one test: nothing the test writes reaches the user's settings.
class TemporaryRegistry
{
public:
    TemporaryRegistry() : m_previous(qEnvironmentVariable("DOVIZERO_REGISTRY_DIR"))
    {
        qputenv("DOVIZERO_REGISTRY_DIR", m_dir.path().toUtf8());
    }
    ~TemporaryRegistry() { qputenv("DOVIZERO_REGISTRY_DIR", m_previous.toUtf8()); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A writable copy of a database file in a folder of its own.
class ScratchCopy
{
public:
    explicit ScratchCopy(const QString &source, const QString &name = QStringLiteral("copy.mdb"))
        : m_path(m_dir.filePath(name))
    {
        EXPECT_TRUE(QFile::copy(source, m_path)) << source.toStdString();
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString &path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
