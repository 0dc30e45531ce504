// Scrambled files are exchanged between users: any bytes given as one must be
// unscrambled or refused without a crash, a hang or a write beside them. Each input is
// written to a file, recognised and unscrambled into memory and into a file.
#include "ostrel/FileScrambler.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QString password, version;
    ZqnIsFileEncrypted(path, password, version);
    QByteArray text;
    QBuffer out(&text);
    out.open(QIODevice::WriteOnly);
    ZqnDecryptAnyStyleFile(path, QString(), password, &out);
    ZqnDecryptAnyStyleFile(path, dir.filePath(QStringLiteral("output.txt")), password, nullptr);
    return 0;
}
