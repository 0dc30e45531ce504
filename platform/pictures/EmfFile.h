#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The parts of the enhanced-metafile layout that both our reader and our writer need.
// A file is a chain of records, each starting with its type and its size in bytes (a
// multiple of four), all numbers little-endian: one header record first, an end record
// last.
namespace Emf {

enum class RecordType : quint32 {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    EndOfFile = 14,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SelectObject = 37,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
    ExtCreatePen = 95,
};

// Objects every player knows without their being created; the high bit marks them.
enum StockObject : quint32 {
    NullBrush = 0x80000005,
    NullPen = 0x80000008,
    DefaultFont = 0x8000000D,
};

// A rectangle as the file stores it: right and bottom are coordinates, not sizes.
struct Edges
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    bool operator==(const Edges &) const = default;
};

struct Header
{
    // The ink, in pixels of the reference device, right and bottom edges included.
    // A picture with nothing drawn has right < left.
    Edges bounds;
    // The picture's own extent in hundredths of a millimetre: what a player maps onto
    // the rectangle it is asked to fill.
    Edges frame;
    quint32 bytes = 0;
    quint32 records = 0;
    // Object slots the records use, plus the slot 0 that is never used.
    quint16 handles = 0;
    // The reference device the picture was made for. Micrometres say the same as
    // millimetres more exactly; files from older writers leave them zero.
    QSize devicePixels;
    QSize deviceMillimetres;
    QSize deviceMicrometres;
    // The picture's description, stored after the header's fields; empty for none.
    QString description;
};

// Whether `data` starts like an enhanced metafile; says nothing about the rest.
bool looksLikeEmf(QByteArrayView data);

// The header record, with both of the header's extensions.
QByteArray headerRecord(const Header &header);

// The header of the file in `data`, once every record up to the end record has been
// seen to lie whole inside `data`, so that a player walking the records cannot run past
// them, and the header's rectangles to be of a size a picture can have. Otherwise
// nothing, with the reason in `error`. The description is taken only where it lies
// inside the header; a player is to be given forPlayer()'s copy.
std::optional<Header> readHeader(QByteArrayView data, QString *error);

// A file that readHeader() accepted as a player is to be given it: `bounds` for the
// ink, and no description or pixel format. No player draws either, and a player
// follows their offsets wherever the header points, past the file's end too.
QByteArray forPlayer(QByteArrayView file, const Edges &bounds);

// The file that readHeader() accepted with `description` in its header; the records
// stay as they are.
QByteArray withDescription(QByteArrayView file, const QString &description);

// Calls `visit` with the type, offset and size of each record between the header and
// the end record of a file that readHeader() accepted.
void forEachRecord(QByteArrayView file, const std::function<void(quint32 type, qsizetype offset, quint32 size)> &visit);

} // namespace Emf
