// Archives come from anywhere: any bytes given as one must be listed and extracted, or
// refused, without a crash, a hang or a file written outside the target folder. Each
// input is written to a file, listed, and every entry extracted into a fresh folder.
#include "ostrel/DynZip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.zip"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QString target = dir.filePath(QStringLiteral("target"));
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    const QByteArray folder = QFile::encodeName(target);
    CDynZip zip;
    QStringList names;
    if (zip.GetAllFiles(&path, &names, QString()))
        for (const QString &name : names)
            zip.GetFile(path, &name, folder.constData(), nullptr);
    return 0;
}
