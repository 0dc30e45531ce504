// Layout files arrive by e-mail: any bytes given as a layout file must be read or
// refused without a crash, a hang or a write. Each input is written to a file and read
// through every reader of the layout file.
#include "LayoutReading.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.egr"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ReadWholeLayout(path);
    return 0;
}
