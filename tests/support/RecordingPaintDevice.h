#pragma once

#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>

// A paint device that keeps the texts painted on it instead of setting pixels: each text
// item as the painter hands it to the device, with the box it takes in device pixels.
// Nothing is clipped to the device's size, so a text drawn far off the page is still seen
// where it went.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QString family;
        // From the item's ascent above its baseline to its descent below, in device pixels.
        QRectF box;
        QColor color;
    };

    explicit RecordingPaintDevice(int width = 500, int height = 300, int dpi = 96)
        : m_width(width), m_height(height), m_dpi(dpi), m_engine(this)
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

    const QList<Text> &texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / (10 * m_dpi);
        case PdmHeightMM:
            return m_height * 254 / (10 * m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    // Every feature, so that the painter hands text over as text, in its own coordinates.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPaintDevice *device) : QPaintEngine(AllFeatures), m_device(device) {}

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        Type type() const override { return User; }

        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            m_device->m_texts.append({.text = item.text(),
                                      .family = item.font().family(),
                                      .box = painter()->combinedTransform().mapRect(box),
                                      .color = painter()->pen().color()});
        }

    private:
        RecordingPaintDevice *m_device;
    };

    int m_width;
    int m_height;
    int m_dpi;
    mutable Engine m_engine;
    QList<Text> m_texts;
};
