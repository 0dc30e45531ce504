#pragma once

#include "platform/painting/LogFont.h"
#include "platform/painting/RectTypes.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QTransform>

#include <optional>

class DevicePixels;
class QPainter;
class QString;
class TextBlock;

// The drawing surface handed to every drawing operation: a painter plus what the
// drawing code needs to know about the device behind it. The logical coordinates follow
// the mapping: Text is one unit per device pixel with y downwards (the screen, where a
// display unit is a pixel); HiEnglish is thousandths of an inch with y upwards (the
// printer, which draws layout units directly).
//
// Text is set in text space: the logical units with y downwards. On the screen that is
// the logical space itself; under HiEnglish the y axis is mirrored, as the world
// transform (1, 0, 0, -1) of the print path mirrors it, so a layout y of -500 lies 500
// units below the top.
class PaintContext
{
public:
    enum class Device { Screen, Printer };
    enum class Mapping { Text, HiEnglish };

    PaintContext(QPainter &painter, Device device, double dpiX, double dpiY);

    QPainter &painter() const { return m_painter; }
    bool isPrinting() const { return m_device == Device::Printer; }
    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }

    Mapping mapping() const { return m_mapping; }
    // Returns the previous mapping so that a caller can restore it.
    Mapping setMapping(Mapping mapping);

    POINT toDevice(POINT logical) const;
    POINT toLogical(POINT device) const;

    void fillSolidRect(const RECT &rc, const QColor &color);
    // Replaces every device pixel p of the rectangle by trunc(keep * p + (1 - keep) * tint)
    // per channel, inside the painter's clip. Exact wherever the raster engine draws (an
    // image, a window); other devices get the equivalent translucent fill.
    void blendRect(const RECT &rc, const QColor &tint, float keep);
    // The five-point outline left-top, right-top, right-bottom, left-bottom, left-top.
    void drawClosedOutline(const RECT &rc, const QColor &color, double width);
    // One line of text centred in the rectangle, not clipped; the font's size is in
    // tenths of a point, scaled to this device as a point font is.
    void drawCentredText(const RECT &rc, const QString &text, const QFont &font, int tenthsOfPoint,
                         const QColor &color);

    // ---- Text ----
    // The colour of the platform-style text below (drawText, textOut); answers the
    // previous one so that a caller can restore it.
    QColor setTextColor(const QColor &color);
    const QColor &textColor() const { return m_textColor; }
    // The em, in logical units, of a point font made for this device.
    double pointFontEm(int tenthsOfPoint) const;
    QRectF toTextSpace(const RECT &logical) const;
    QPointF toTextSpace(POINT logical) const;
    // A block laid out in text-space units.
    void drawTextBlock(const TextBlock &block, const QColor &color);
    void fillTextSpaceRect(const QRectF &rc, const QColor &color);
    // One text in the rectangle, placed by the text-drawing flags (DrawTextFlags.h), in
    // the text colour; em in logical units.
    void drawText(const RECT &rc, const QString &text, const QFont &font, double em, unsigned flags);
    // The text with the top left of its first line at the point, in the text colour.
    void textOut(POINT p, const QString &text, const QFont &font, double em);
    // The advance, in whole logical units, of the text in the point font made for this
    // device from the record.
    int textExtent(const QString &text, const LOGFONT &pointFont) const;

private:
    friend class DevicePixels;

    // The painter's own transform (the view's scrolling and scale, the page's origin),
    // also while a DevicePixels scope has set it aside.
    QTransform world() const;
    QTransform logicalToDevice() const;
    QTransform textSpaceToDevice() const;
    void drawTextIn(const QRectF &textSpaceRect, const QString &text, const QFont &font, double em,
                    unsigned flags, const QColor &color);
    double logicalUnitsPerInchY() const;

    QPainter &m_painter;
    Device m_device;
    double m_dpiX;
    double m_dpiY;
    Mapping m_mapping = Mapping::Text;
    QColor m_textColor{Qt::black};
    std::optional<QTransform> m_worldSetAside;
};

// Drawing in device pixels. The context maps logical units to device pixels with the
// painter's own transform counted in; drawn with that transform still set, the shapes
// would be moved a second time (by the page's origin on paper, by the scrolling in the
// window). While a scope lives the transform is set aside, so whatever it maps lands
// where the context's own drawing and text land, and hatched brushes start at the
// panel's corner, so that their pattern stays fixed to the panel whatever part of the
// window is repainted; the scope puts both back. Pens, brushes and clipping stay the
// caller's. Scopes nest.
class DevicePixels
{
public:
    explicit DevicePixels(PaintContext &dc);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    const PaintContext &context() const { return m_dc; }
    QPainter &painter() const { return m_dc.m_painter; }
    // A rectangle of the current mapping, normalised so that width and height are not
    // negative. Only a named scope maps: a temporary's pixels would be drawn after it
    // had put the transform back.
    QRectF rect(const RECT &logical) const &;
    QPointF point(POINT logical) const &;
    QRectF rect(const RECT &logical) const && = delete;
    QPointF point(POINT logical) const && = delete;

private:
    PaintContext &m_dc;
    QTransform m_painterWorld;
    QPointF m_brushOrigin;
    std::optional<QTransform> m_outerSetAside;
};

// Drawing in another mapping with the painter's state saved; both come back at the end of
// the scope, whatever the drawing inside changed.
class MappingScope
{
public:
    MappingScope(PaintContext &dc, PaintContext::Mapping mapping);
    ~MappingScope();
    MappingScope(const MappingScope &) = delete;
    MappingScope &operator=(const MappingScope &) = delete;

private:
    PaintContext &m_dc;
    PaintContext::Mapping m_previous;
};
