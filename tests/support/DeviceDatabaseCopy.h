/*
 * Builds a throwaway device database folder in which only the database is a real copy; templates
 * and pictures are links into the sample, so writing through them would change the sample.
 */
#pragma once

#include "BuildFolders.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A device database folder like the sample's: a copy of the database to change, beside
// the sample's templates and pictures, less the pictures named missing.
class DeviceDatabaseCopy
{
public:
    explicit DeviceDatabaseCopy(const QStringList &missingPictures = {})
    {
        const QDir sample = QFileInfo(sampleDeviceDatabase()).dir();
        const QDir own(m_dir.path());
        EXPECT_TRUE(QFile::copy(sampleDeviceDatabase(), path()));
        // QFile::copy carries permissions over, so a read-only sample would otherwise give a copy
        // that change() cannot write.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::link(sample.filePath(QStringLiteral("Templates")), own.filePath(QStringLiteral("Templates")));
        const QString pictures = QStringLiteral("Images/Dovizero");
        own.mkpath(pictures);
        // Linked one by one so that single pictures can be left out; missingPictures must hold
        // exact file names, extension and case included.
        for (const QString &name : QDir(sample.filePath(pictures)).entryList(QDir::Files)) {
            if (!missingPictures.contains(name))
                QFile::link(sample.filePath(pictures + QLatin1Char('/') + name),
                            own.filePath(pictures + QLatin1Char('/') + name));
        }
    }

    QString folder() const { return m_dir.path(); }
    QString path() const { return m_dir.filePath(QStringLiteral("ZizadiviRed.mdb")); }
    void change(const char *sql) const { execute(path(), sql); }

private:
    // Deletes the folder when this object goes, so folder() and path() must not be used after it.
    QTemporaryDir m_dir;
};
