// A display list's S-record file comes from outside: any bytes must be measured or
// refused without a crash or a hang. Each input is written to a file and measured.
#include "vorpex32/Vorpex32App.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QByteArray path = dir.filePath(QStringLiteral("input.s19")).toUtf8();
    {
        QFile file(QString::fromUtf8(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    CVorpex32App::GetDisplayListSize(path.constData());
    return 0;
}
