// Faceplates are metafiles in the device database's Images folder, where anyone may put
// a file: any bytes given as one must be drawn or refused without a crash, a hang or an
// allocation of the sizes its header states. Each input is read as a metafile picture
// and drawn small.
#include "OffscreenApp.h"

#include "platform/pictures/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

// libFuzzer's own mutation; the plain build, which only replays seeds, has none.
extern "C" __attribute__((weak)) std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size,
                                                              std::size_t maxSize);

// A metafile turns hostile where a number of its header or of a record is the file's
// own size, a distance to its end, or an end of the int range, and libFuzzer's own
// mutations seldom make a word exactly one of those: every other mutation sets a word
// of the header, or of the whole file, to one.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    if (size < 8 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t header = std::min<std::size_t>(size, qFromLittleEndian<quint32>(data + 4));
    const std::size_t span = header >= 4 && random() % 2 == 0 ? header : size;
    const std::size_t at = random() % (span / 4) * 4;
    const quint32 values[] = {0, 1, 0xffffffff, 0x7fffffff, 0x80000000, quint32(size), quint32(header),
                              quint32(size - at)};
    qToLittleEndian(values[random() % std::size(values)], data + at);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    UseOffscreenApp();
    // The input's own bytes, not a copy: a read past them is caught where it is made.
    const Picture picture =
        Picture::fromEmf(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    QImage target(32, 32, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    picture.draw(painter, target.rect());
    return 0;
}
