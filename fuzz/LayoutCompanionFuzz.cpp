// Layouts arrive with what lay beside them (an unpacked archive): a layout and the journal
// or log another program left with it, whatever their bytes, must be read or refused
// without a crash or a hang, and the read-only open must leave their folder exactly as it
// was. An input is one byte choosing the companion (even: the journal, odd: the log), the
// layout's length in four bytes (least significant first), the layout, and the companion
// in the bytes left; each is written into a fresh folder.
#include "LayoutReading.h"

#include "platform/dao/DaoCompanionFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

// Every entry of the folder with its bytes.
QMap<QString, QByteArray> contents(const QDir &folder)
{
    QMap<QString, QByteArray> found;
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(folder.filePath(name));
        found.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t kHeader = 5;
    if (size < kHeader)
        return 0;
    const char *suffix = data[0] % 2 == 0 ? kDaoJournalSuffix : kDaoLogSuffix;
    const std::size_t stated = std::size_t(data[1]) | std::size_t(data[2]) << 8 | std::size_t(data[3]) << 16
                               | std::size_t(data[4]) << 24;
    const std::size_t layoutSize = stated < size - kHeader ? stated : size - kHeader;
    const char *bytes = reinterpret_cast<const char *>(data) + kHeader;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.egr"));
    if (!dir.isValid() || !writeFile(path, QByteArray(bytes, qsizetype(layoutSize)))
        || !writeFile(DaoCompanionPath(path, suffix),
                      QByteArray(bytes + layoutSize, qsizetype(size - kHeader - layoutSize))))
        return 0;
    const QDir folder(dir.path());
    const auto before = contents(folder);
    ReadWholeLayout(path);
    if (contents(folder) != before) {
        std::fprintf(stderr, "the read-only open changed the layout's folder\n");
        std::abort();
    }
    return 0;
}
