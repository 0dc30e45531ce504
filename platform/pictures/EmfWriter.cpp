/*
 * Drawing calls are turned at once into records appended to m_records, and toByteArray() later
 * wraps these between a header and an end record. Public methods build a record's fields as 32-bit
 * values, and addRecord() puts type and size before them. Pens, brushes and fonts go through
 * select() and release(), which keep one object alive per slot. Drawing methods also grow m_ink,
 * from which the header's bounds come. State set by a call holds for the shapes and text after it,
 * so pens, brushes and fonts must be set before what they are to affect.
 */
#include "platform/pictures/EmfWriter.h"

#include "platform/files/FileReplacement.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

#include <utility>

using enum Emf::RecordType;

namespace {

// The reference device: 1000 pixels to the inch, ten inches square.
constexpr int kDevicePixels = 10000;
constexpr int kDeviceMillimetres = 254;
// One inch is 1000 pixels and 2540 hundredths of a millimetre, so an extent of 1000 gives a frame
// 2540 wide. This must agree with the two device constants above, or the picture's size changes.
constexpr double kFrameUnitsPerPixel = 2.54; // hundredths of a millimetre

// A pen whose width is in logical units, as players scale them, not a device pixel.
constexpr qint32 kGeometricPen = 0x00010000;
constexpr qint32 kSolidPen = 0;
constexpr qint32 kFlatEnds = 0x00000200;
constexpr qint32 kMitredCorners = 0x00002000;
constexpr qint32 kSolidBrush = 0;
constexpr quint32 kEndRecordSize = 20;

// Red goes in the lowest byte, the reverse of QRgb, and alpha is dropped: red 255, green 128, blue
// 0 gives 0x0080FF.
qint32 colorRef(const QColor &color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

} // namespace

EmfWriter::EmfWriter(const QSize &extent) : m_extent(extent)
{
    // Players start with a black pen and a white or black brush; ours start with neither.
    addRecord(SelectObject, {qint32(m_pen.none)});
    addRecord(SelectObject, {qint32(m_brush.none)});
}

void EmfWriter::setPen(const QColor &color, int width)
{
    // No pattern bitmap, no dash pattern.
    select(m_pen, ExtCreatePen,
           {0, 0, 0, 0, kGeometricPen | kSolidPen | kFlatEnds | kMitredCorners, width, kSolidBrush, colorRef(color), 0, 0});
    // Kept for addInk(), which widens the bounds of later shapes by about half of it.
    m_penWidth = width;
}

void EmfWriter::setNoPen()
{
    // Does nothing when no pen was set, since the constructor has already selected the null pen.
    release(m_pen);
    m_penWidth.reset();
}

void EmfWriter::setBrush(const QColor &color)
{
    select(m_brush, CreateBrushIndirect, {kSolidBrush, colorRef(color), 0});
}

void EmfWriter::setNoBrush()
{
    release(m_brush);
}

void EmfWriter::drawRectangle(const QRect &rect)
{
    drawBox(Rectangle, rect);
}

void EmfWriter::drawRoundedRectangle(const QRect &rect, const QSize &corner)
{
    drawBox(RoundRect, rect, {corner.width(), corner.height()});
}

void EmfWriter::drawEllipse(const QRect &rect)
{
    drawBox(Ellipse, rect);
}

void EmfWriter::drawPolygon(const QPolygon &points)
{
    drawPoints(Polygon, points);
}

void EmfWriter::drawPolyline(const QPolygon &points)
{
    drawPoints(Polyline, points);
}

QByteArray EmfWriter::toByteArray() const
{
    Emf::Header header;
    // Without ink, right is left - 1, the header's sign for an empty picture; a null QRect's own
    // edges would give the same only by chance of its representation.
    header.bounds = m_ink.isNull() ? Emf::Edges{0, 0, -1, -1}
                                   : Emf::Edges{m_ink.left(), m_ink.top(), m_ink.right(), m_ink.bottom()};
    header.frame = {0, 0, qRound(m_extent.width() * kFrameUnitsPerPixel),
                    qRound(m_extent.height() * kFrameUnitsPerPixel)};
    // The header and end record are not in m_recordCount, but the constructor's two selections
    // are: a writer nothing was drawn with reports 4.
    header.records = m_recordCount + 2;
    // The pen and brush slots count even if never filled, giving 3; a font in slot 3 makes it 4.
    // Slots are reused, so the number does not grow with the number of changes.
    header.handles = quint16((m_font.inUse ? m_font.index : m_brush.index) + 1);
    header.devicePixels = {kDevicePixels, kDevicePixels};
    header.deviceMillimetres = {kDeviceMillimetres, kDeviceMillimetres};
    header.deviceMicrometres = header.deviceMillimetres * 1000;
    // The header holds the length of the whole file, itself included, so it is built once to learn
    // its size and again below with the total filled in.
    header.bytes = quint32(Emf::headerRecord(header).size() + m_records.size()) + kEndRecordSize;

    QByteArray file = Emf::headerRecord(header) + m_records;
    QDataStream out(&file, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    // No palette: its offset points at the record's last field, as an empty one does.
    out << quint32(EndOfFile) << kEndRecordSize << quint32(0) << quint32(16) << kEndRecordSize;
    return file;
}

bool EmfWriter::save(const QString &path, QString *error) const
{
    return FileReplacement::Replace(path, toByteArray(), error);
}

void EmfWriter::setFont(const QString &face, int height, bool bold)
{
    // LOGFONTW: a negative height asks for the character height; weight 700 is bold.
    std::vector<qint32> description{-height, 0, 0, 0, bold ? 700 : 400, 0, 0};
    // At most 31 units of the name are taken, so the last of the 32 stays zero and ends the
    // string.
    const QString name = face.left(31);
    std::vector<char16_t> units(32, 0);
    std::copy(name.utf16(), name.utf16() + name.size(), units.begin());
    // Two UTF-16 units share each value, the first in the low half, so that little-endian output
    // keeps them in reading order. "Ar" becomes 0x00720041.
    for (std::size_t i = 0; i < units.size(); i += 2)
        description.push_back(qint32(quint32(units[i]) | quint32(units[i + 1]) << 16));
    select(m_font, ExtCreateFontIndirectW, description);
}

void EmfWriter::setTextColor(const QColor &color)
{
    addRecord(SetTextColor, {colorRef(color)});
}

void EmfWriter::drawText(const QPoint &baseline, const QString &text, const QRect &extent)
{
    // Both modes stay in force for the rest of the file, so they are written only before the first
    // text. Without them the baseline point would be taken for the text's top left corner, and a
    // background would be painted behind it.
    if (!std::exchange(m_textModeSet, true)) {
        constexpr qint32 kTransparent = 1;
        constexpr qint32 kLeftBaseline = 24;
        addRecord(SetBkMode, {kTransparent});
        addRecord(SetTextAlign, {kLeftBaseline});
    }
    const qint32 count = qint32(text.size());
    // Counted from the record's start: 8 bytes of type and size, then the 17 fields below. Adding
    // a field moves the string and must change this.
    const qint32 stringOffset = 76;
    // Rounded up to whole 32-bit values: three characters take 6 bytes and are stored in 8, the
    // spare unit being zero. The count field still says 3.
    const qint32 stringBytes = (count * 2 + 3) / 4 * 4;
    std::vector<qint32> parameters{extent.left(), extent.top(), extent.right(), extent.bottom(),
                                   1,                          // advanced graphics mode off
                                   0, 0,                       // scales, unused in that mode
                                   baseline.x(), baseline.y(), count, stringOffset,
                                   0,                          // no options
                                   0, 0, -1, -1,               // no clipping rectangle
                                   0};                         // no advances: the font's own
    std::vector<char16_t> units(std::size_t(stringBytes / 2), 0);
    std::copy(text.utf16(), text.utf16() + count, units.begin());
    for (std::size_t i = 0; i < units.size(); i += 2)
        parameters.push_back(qint32(quint32(units[i]) | quint32(units[i + 1]) << 16));
    addRecord(ExtTextOutW, parameters);
    addInk(extent);
}

void EmfWriter::drawImage(const QRect &rect, const QImage &image)
{
    // 32-bit rows, opaque, blue green red alpha in each pixel, bottom row first.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32).mirrored();
    const qint32 width = pixels.width();
    const qint32 height = pixels.height();
    const qint32 bytes = width * height * 4;
    // Type and size plus the 18 fields before the bitmap header. The header follows at 80 and the
    // pixels at 120, so a 2 by 2 image makes a record of 136 bytes.
    constexpr qint32 kFixedSize = 80;
    constexpr qint32 kInfoSize = 40;
    constexpr qint32 kRgbColours = 0;
    constexpr qint32 kSourceCopy = 0x00CC0020;
    std::vector<qint32> parameters{rect.left(), rect.top(), rect.right(), rect.bottom(),
                                   rect.left(), rect.top(), 0, 0, width, height,
                                   kFixedSize, kInfoSize, kFixedSize + kInfoSize, bytes,
                                   kRgbColours, kSourceCopy, rect.width(), rect.height(),
                                   // BITMAPINFOHEADER: one plane, 32 bits, no compression
                                   kInfoSize, width, height, 1 | 32 << 16, 0, bytes, 0, 0, 0, 0};
    parameters.reserve(parameters.size() + std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        // Setting the top byte makes each pixel opaque while its colour stays as stored, so a
        // transparent pixel shows whatever colour it carries.
        for (int x = 0; x < width; ++x)
            parameters.push_back(qint32(row[x] | 0xff000000u));
    }
    addRecord(StretchDiBits, parameters);
    addInk(rect);
}

void EmfWriter::addRecord(Emf::RecordType type, const std::vector<qint32> &parameters)
{
    QDataStream out(&m_records, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    // The size includes these two fields: a selection with its single parameter takes 12 bytes.
    // Whole 32-bit values keep it a multiple of four.
    out << quint32(type) << quint32(8 + 4 * parameters.size());
    for (const qint32 value : parameters)
        out << value;
    ++m_recordCount;
}

void EmfWriter::select(ObjectSlot &slot, Emf::RecordType create, std::vector<qint32> description)
{
    // The old object must go first because the new one takes the same slot. A second setPen() thus
    // writes four records: select the null pen, delete, create, select.
    release(slot);
    description.insert(description.begin(), slot.index);
    addRecord(create, description);
    addRecord(SelectObject, {slot.index});
    slot.inUse = true;
}

void EmfWriter::release(ObjectSlot &slot)
{
    // The flag is cleared as it is read, so a repeated release writes nothing and no empty slot is
    // deleted.
    if (!std::exchange(slot.inUse, false))
        return;
    // An object still selected must not be deleted.
    addRecord(SelectObject, {qint32(slot.none)});
    addRecord(DeleteObject, {slot.index});
}

void EmfWriter::drawBox(Emf::RecordType type, const QRect &rect, const std::vector<qint32> &extra)
{
    // The file's right and bottom edges lie just outside, as Windows draws them.
    std::vector<qint32> parameters{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    // Extras start at byte 24 of the record, where halveRoundedCorners() looks for a rounded
    // rectangle's corner size.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    addRecord(type, parameters);
    addInk(rect);
}

void EmfWriter::drawPoints(Emf::RecordType type, const QPolygon &points)
{
    // Unlike drawBox(), the box goes in with its inclusive edges, as it only tells the bounds; the
    // points themselves say what is drawn.
    const QRect box = points.boundingRect();
    std::vector<qint32> parameters{box.left(), box.top(), box.right(), box.bottom(), qint32(points.size())};
    for (const QPoint &point : points) {
        parameters.push_back(point.x());
        parameters.push_back(point.y());
    }
    addRecord(type, parameters);
    addInk(box);
}

void EmfWriter::addInk(const QRect &area)
{
    // Outlines are centred on the edges; mitred corners reach further, which the
    // bounds need not show exactly.
    const int margin = m_penWidth ? (*m_penWidth + 1) / 2 : 0;
    // Half the pen's width, rounded up: width 5 adds 3 on each side. Uniting with the initial null
    // rectangle gives just the new area, so the first ink sets the bounds.
    m_ink |= area.adjusted(-margin, -margin, margin, margin);
}
