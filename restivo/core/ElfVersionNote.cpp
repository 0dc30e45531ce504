/*
 * Finds the version text in an ELF file's notes without running or loading the program.
 * ReadVersionNote maps the file and passes it to VersionNoteOf, which checks the header, walks the
 * section header table and gives each note section to versionInNotes until one yields a text.
 * Numbers are read through ImageReader, which tests the range first. Whatever does not fit leads
 * to an empty text, not an error.
 */
#include "restivo/core/ElfVersionNote.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace {

constexpr quint32 kSectionTypeNote = 7;

// Reads little-endian numbers at offsets that may lie anywhere; out of range is false.
class ImageReader
{
public:
    explicit ImageReader(const QByteArray &image) : m_image(image) {}

    bool fits(quint64 offset, quint64 size) const
    {
        const quint64 total = static_cast<quint64>(m_image.size());
        // Subtracting keeps huge values from wrapping, as offset + size could. In an image of 100
        // bytes, offset 96 with size 8 fails, since only 4 bytes are left.
        return offset <= total && size <= total - offset;
    }

    template <typename T>
    bool read(quint64 offset, T *value) const
    {
        if (!fits(offset, sizeof(T)))
            return false;
        *value = qFromLittleEndian<T>(m_image.constData() + offset);
        return true;
    }

    // A word or a double word, by the file's class.
    bool readAddress(quint64 offset, bool wide, quint64 *value) const
    {
        if (wide)
            return read<quint64>(offset, value);
        quint32 narrow = 0;
        if (!read<quint32>(offset, &narrow))
            return false;
        *value = narrow;
        return true;
    }

    // Does no range check; callers must have made one.
    const char *at(quint64 offset) const { return m_image.constData() + offset; }

private:
    const QByteArray &m_image;
};

quint64 alignedTo4(quint64 size)
{
    return (size + 3) & ~quint64(3);
}

// Walks the notes of one note section.
QString versionInNotes(const ImageReader &image, quint64 offset, quint64 size)
{
    if (!image.fits(offset, size))
        return QString();
    const quint64 end = offset + size;
    quint64 pos = offset;
    while (pos + 12 <= end) {
        quint32 nameSize = 0, descSize = 0, type = 0;
        image.read(pos, &nameSize);
        image.read(pos + 4, &descSize);
        image.read(pos + 8, &type);
        const quint64 name = pos + 12;
        // Name and descriptor are each padded to 4 bytes. The 9 bytes of kVersionNoteOwner, final
        // null included, take 12, so its descriptor starts 24 bytes into the note; with 5 bytes of
        // text the next note starts at 32.
        const quint64 desc = name + alignedTo4(nameSize);
        const quint64 next = desc + alignedTo4(descSize);
        // Past this test the name and descriptor lie inside the section, which was checked against
        // the image, so the unchecked at() below stays in range.
        if (next > end)
            return QString();
        if (type == kVersionNoteType && nameSize == sizeof kVersionNoteOwner
            && std::memcmp(image.at(name), kVersionNoteOwner, sizeof kVersionNoteOwner) == 0) {
            const char *text = image.at(desc);
            // The descriptor may or may not end in a null; strnlen stops at the first one or at
            // descSize.
            return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, descSize)));
        }
        pos = next;
    }
    return QString();
}

} // namespace

QString VersionNoteOf(const QByteArray &image)
{
    const ImageReader reader(image);
    // The literal is split because E is a hex digit and would be taken into the \x7f escape. At
    // least 16 bytes are needed before bytes 4 and 5 are looked at.
    if (image.size() < 16 || std::memcmp(image.constData(), "\x7f" "ELF", 4) != 0)
        return QString();
    // Byte 4 is the class, 1 for 32-bit and 2 for 64-bit; byte 5 is the byte order, 1 for
    // little-endian.
    const bool wide = image.at(4) == 2;
    if ((image.at(4) != 1 && !wide) || image.at(5) != 1)
        return QString();

    // Section header table: offset, entry size and count, by the file's class.
    quint64 tableOffset = 0;
    quint16 entrySize = 0, entryCount = 0;
    if (!reader.readAddress(wide ? 0x28 : 0x20, wide, &tableOffset)
        || !reader.read<quint16>(wide ? 0x3A : 0x2E, &entrySize)
        || !reader.read<quint16>(wide ? 0x3C : 0x30, &entryCount))
        return QString();

    for (quint16 i = 0; i < entryCount; ++i) {
        const quint64 entry = tableOffset + quint64(i) * entrySize;
        quint32 type = 0;
        quint64 offset = 0, size = 0;
        if (!reader.read<quint32>(entry + 4, &type)
            || !reader.readAddress(entry + (wide ? 0x18 : 0x10), wide, &offset)
            || !reader.readAddress(entry + (wide ? 0x20 : 0x14), wide, &size))
            return QString();
        if (type != kSectionTypeNote)
            continue;
        const QString version = versionInNotes(reader, offset, size);
        // An empty answer only moves on to the next section, as a binary can hold several note
        // sections.
        if (!version.isEmpty())
            return version;
    }
    return QString();
}

QString ReadVersionNote(const QString &path)
{
    // Only a regular file: opening a pipe of that name would wait for a writer.
    if (!QFileInfo(path).isFile())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return QString();
    // Mapped, not read: the modules looked at are whole programs and libraries.
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return QString();
    // fromRawData copies nothing, so the array is valid only while file keeps the mapping. The
    // returned text is a copy and outlives both.
    const QByteArray image = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file.size());
    return VersionNoteOf(image);
}
