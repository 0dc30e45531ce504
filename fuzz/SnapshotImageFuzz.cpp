// A layout's stored picture is a row anyone may have written: any value in its bytes and
// size columns, of any type, must be read without a crash. Each input is one such row,
// stored through the engine in a layout's picture table and read back as the program
// extracts it:
//   byte 0     the kinds of the two cells, the bytes in its low three bits and the size
//              in the next three (0 null, 1 integer, 2 real, 3 text, 4 and up bytes);
//   bytes 1-8  the size: a little-endian integer, the real of those bits, the integer's
//              decimal text, or the eight bytes as they are;
//   the rest   the picture: bytes or text as they are, or an integer or real from its
//              first eight bytes as the size is.
// The answer is the bytes or UTF-8 text stored, or the JPEG's first two bytes and them
// (as older versions stored pictures); integers and reals have no picture to compare.
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "virevevo/document/snapshot/SnapshotImage.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

enum Kind { Null, Integer, Real, Text, Bytes };

Kind kindOf(unsigned bits)
{
    return bits >= Bytes ? Bytes : Kind(bits);
}

std::int64_t integerOf(const QByteArray &bytes)
{
    std::uint64_t value = 0;
    for (qsizetype i = std::min<qsizetype>(bytes.size(), 8) - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[i]);
    return std::int64_t(value);
}

void bind(sqlite3_stmt *statement, int index, Kind kind, const QByteArray &bytes)
{
    const std::int64_t integer = integerOf(bytes);
    double real = 0;
    std::memcpy(&real, &integer, sizeof real);
    switch (kind) {
    case Null:
        sqlite3_bind_null(statement, index);
        break;
    case Integer:
        sqlite3_bind_int64(statement, index, integer);
        break;
    case Real:
        sqlite3_bind_double(statement, index, real);
        break;
    case Text:
        sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    case Bytes:
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
}

// Writes the one picture row into a fresh file with the layout's picture table.
bool storeRow(const QString &path, Kind contentsKind, const QByteArray &contents, Kind sizeKind,
              const QByteArray &size)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    bool stored = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
                  && sqlite3_exec(db,
                                  "CREATE TABLE \"IMAGE\" (\"ReportId\" TEXT, \"DocumentContents\" BLOB,"
                                  " \"DocSize\" INTEGER)",
                                  nullptr, nullptr, nullptr)
                         == SQLITE_OK;
    sqlite3_stmt *insert = nullptr;
    stored = stored
             && sqlite3_prepare_v2(db, "INSERT INTO \"IMAGE\" VALUES ('Picture.jpg', ?1, ?2)", -1, &insert, nullptr)
                    == SQLITE_OK;
    if (stored) {
        bind(insert, 1, contentsKind, contents);
        bind(insert, 2, sizeKind, sizeKind == Text ? QByteArray::number(integerOf(size)) : size);
        stored = sqlite3_step(insert) == SQLITE_DONE;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stored.egr"));
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const unsigned kinds = input.isEmpty() ? 0 : std::uint8_t(input[0]);
    const Kind contentsKind = kindOf(kinds & 7);
    const Kind sizeKind = kindOf(kinds >> 3 & 7);
    const QByteArray stored = input.mid(9);
    if (!storeRow(path, contentsKind, stored, sizeKind, input.mid(1, 8)))
        return 0;
    QByteArray answer;
    try {
        CDaoDatabase db;
        db.Open(path, false, true);
        if (!ReadSnapshot(db, QStringLiteral("Other.jpg")).isEmpty())
            std::abort();
        answer = ReadSnapshot(db, QStringLiteral("Picture.jpg"));
    } catch (const CDaoException &) {
        std::abort(); // a picture row of any kind is read
    }
    const QByteArray jpegStart("\xFF\xD8", 2);
    // Text is read as the characters it holds: bytes that are no UTF-8 do not come back.
    const bool comparable = contentsKind == Bytes
                            || (contentsKind == Text && QString::fromUtf8(stored).toUtf8() == stored);
    if (comparable && answer != stored && answer != jpegStart + stored)
        std::abort();
    if (contentsKind == Null && !answer.isEmpty() && answer != jpegStart)
        std::abort();
    return 0;
}
