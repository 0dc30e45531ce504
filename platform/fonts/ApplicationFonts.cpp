#include "platform/fonts/ApplicationFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QtDebug>

QString DefaultFontFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

bool RegisterApplicationFonts(const QString &folder)
{
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")},
                      QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        // Without them every line in the program's own faces silently falls back to
        // another face, with other widths: worth a word where someone will look.
        qWarning("No font files in %s", qUtf8Printable(QDir::toNativeSeparators(folder)));
        return false;
    }
    bool allLoaded = true;
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0) {
            qWarning("Font file %s could not be loaded",
                     qUtf8Printable(QDir::toNativeSeparators(dir.filePath(file))));
            allLoaded = false;
        }
    }
    return allLoaded;
}
