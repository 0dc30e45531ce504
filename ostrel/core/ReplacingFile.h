#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file that takes the place of `path` only once it is complete: it is written under a
// unique new name in the same folder and renamed over `path` by commit(), which replaces
// a link there instead of writing through it. The replaced file's permissions carry
// over; a new one gets the usual ones. Dropped uncommitted, nothing is left behind.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &path);
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    QIODevice &device() { return m_file; }
    bool write(const QByteArray &bytes);
    bool commit();

    // `bytes` as the whole new content of `path`.
    static bool replace(const QString &path, const QByteArray &bytes);

private:
    QString m_path;
    QString m_temporary;
    QFile m_file;
};
