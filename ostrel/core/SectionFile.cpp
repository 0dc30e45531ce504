/*
 * Appends a bracketed section to an existing text file through one QFile: begin opens it, write
 * adds lines, end closes it.
 */
#include "ostrel/SectionFile.h"

#include <QFile>

namespace {

int writeLine(QFile *file, const QString &line)
{
    if (!file || !file->isOpen())
        return 0;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    return file->write(bytes) == bytes.size() ? 1 : 0;
}

} // namespace

int Tio_BeginAppendFile(QFile *file, const QString *name, int brackets)
{
    if (!file || !name)
        return 0;
    file->setFileName(*name);
    // ExistingOnly makes a missing file fail here instead of being created.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return 0;
    return writeLine(file, brackets ? QStringLiteral("[") : QStringLiteral("[BEGIN]"));
}

int Tio_WriteAppendFile(QFile *file, const QString *line)
{
    return line ? writeLine(file, *line) : 0;
}

int Tio_EndAppendFile(QFile *file, int brackets)
{
    const int written = writeLine(file, brackets ? QStringLiteral("]") : QStringLiteral("[END]"));
    // The file is closed even when writing the closing line failed; the result still reports that
    // failure.
    if (file)
        file->close();
    return written;
}
