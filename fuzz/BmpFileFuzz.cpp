// Bitmaps come from files anyone may hand over: any bytes given as one must be drawn or
// refused without a crash, a hang or an allocation of the sizes its header states. Each
// input is written to a file, loaded by ZqBitmap and CZqBitmapObj and drawn small.
#include "OffscreenApp.h"

#include "ostrel/Bitmaps.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    UseOffscreenApp();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.bmp"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QImage target(32, 32, QImage::Format_RGB32);
    QPainter painter(&target);
    ZqBitmap bitmap(path);
    bitmap.Draw(&painter, 0, 0);
    bitmap.Draw(&painter, QRect(0, 0, 16, 16));
    CZqBitmapObj object;
    if (object.LoadBmpFile(&path, 0)) {
        const QPoint at(1, 1);
        ZqDrawBmp(&painter, &object.GetBitmap(), &CZqBitmapObj::m_BmpPalette, &at, nullptr, nullptr);
        ZqDrawTransparentBitmap(&painter, &object.GetBitmap(), 0, 0, 8, 8, 3, 0, 1);
    }
    return 0;
}
