#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A file as the FTP server lists it, with the name it may take in the download folder.
struct ListedFile
{
    // The listed file's own name: never empty, ".", ".." or holding "/" or a NUL.
    QString name;
    // The listed size, when it is a number of bytes that fits 64 bits.
    std::optional<qint64> size;
};

// The first entry of a LIST answer, in the Unix ("-rw-r--r-- 1 owner group 4016 Jan 02
// 12:00 name") or the DOS form ("01-02-26  12:00PM  4016 name"); nothing when the answer
// holds no entry or its name could lead out of the folder.
std::optional<ListedFile> ParseListedFile(const QByteArray &listing);
