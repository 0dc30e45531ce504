#pragma once

#include "platform/pictures/EmfFile.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// Writes simple enhanced metafiles: rectangles, rounded rectangles, ellipses, polygons
// and polylines, outlined and filled in solid colours; lines of text; bitmaps. Shapes are
// given in thousandths of an inch, y downwards, which are the pixels of the reference
// device the file names, so every player shows the picture at its true size. Nothing is
// outlined or filled until a pen or a brush is set.
class EmfWriter
{
public:
    // A picture `extent` wide and high, its frame starting at (0, 0).
    explicit EmfWriter(const QSize &extent);

    // Outlines `width` wide (at least 1), centred on the edges, with square corners
    // and flat line ends.
    void setPen(const QColor &color, int width);
    void setNoPen();
    void setBrush(const QColor &color);
    void setNoBrush();

    // Shapes cover their rectangle as QRect counts it: right() and bottom() are the last
    // units inside.
    void drawRectangle(const QRect &rect);
    // `corner` is the size of the ellipse that rounds each corner.
    void drawRoundedRectangle(const QRect &rect, const QSize &corner);
    void drawEllipse(const QRect &rect);
    void drawPolygon(const QPolygon &points);
    void drawPolyline(const QPolygon &points);

    // Text in `face`, its characters `height` high (the em, not the line), with the
    // left end of its baseline at `baseline`. `extent` is the ink the caller measured,
    // for the picture's bounds.
    void setFont(const QString &face, int height, bool bold);
    void setTextColor(const QColor &color);
    void drawText(const QPoint &baseline, const QString &text, const QRect &extent);
    // The image stretched over `rect`, opaque: its alpha is dropped.
    void drawImage(const QRect &rect, const QImage &image);

    QByteArray toByteArray() const;
    // Writes the whole file or, on failure, leaves what was there; false with the reason
    // in `error`.
    bool save(const QString &path, QString *error) const;

private:
    // Pen and brush each live in an object slot of their own, re-created on each change.
    struct ObjectSlot
    {
        qint32 index;
        Emf::StockObject none;
        bool inUse = false;
    };

    void addRecord(Emf::RecordType type, const std::vector<qint32> &parameters);
    void select(ObjectSlot &slot, Emf::RecordType create, std::vector<qint32> description);
    void release(ObjectSlot &slot);
    void drawBox(Emf::RecordType type, const QRect &rect, const std::vector<qint32> &extra = {});
    void drawPoints(Emf::RecordType type, const QPolygon &points);
    void addInk(const QRect &area);

    QSize m_extent;
    QByteArray m_records;
    quint32 m_recordCount = 0;
    ObjectSlot m_pen{1, Emf::NullPen};
    ObjectSlot m_brush{2, Emf::NullBrush};
    // The default font stands in while none is selected.
    ObjectSlot m_font{3, Emf::DefaultFont};
    bool m_textModeSet = false;
    std::optional<int> m_penWidth;
    QRect m_ink;
};
