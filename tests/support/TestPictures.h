#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// Whether this run keeps the pictures tests draw, for a test that must prepare one.
inline bool testPicturesWanted()
{
    return !qEnvironmentVariableIsEmpty("DOVIZERO_SHOT_DIR");
}

// A picture a test drew, kept as "<name>.png" for a person to look at, only when the
// environment variable DOVIZERO_SHOT_DIR names a folder; an ordinary run writes none.
inline void keepTestPicture(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("DOVIZERO_SHOT_DIR");
    if (folder.isEmpty() || image.isNull())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
