#include "virevevo/document/snapshot/OffscreenPanelCapture.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QPainter>

#include <algorithm>

namespace {

// Layout units are thousandths of an inch; at 96 DPI a display unit is one pixel.
constexpr int kLayoutUnitsPerPixel = 10;
constexpr int kLargestSide = 4000;
constexpr double kScreenDpi = 96.0;

// A white image of the panel's display size, handed to `draw` with the whole panel as clip.
template <class Draw>
QImage DrawIntoPanelImage(const CPanelDocument &doc, Draw draw)
{
    const int width = std::clamp(doc.m_PanelInfo.PanelWidth / kLayoutUnitsPerPixel, 1, kLargestSide);
    const int height = std::clamp(doc.m_PanelInfo.PanelHeight / kLayoutUnitsPerPixel, 1, kLargestSide);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintContext dc(painter, PaintContext::Device::Screen, kScreenDpi, kScreenDpi);
    draw(dc, RECT{0, 0, width, height});
    return image;
}

} // namespace

QImage CapturePanelOffscreen(CPanelVirevevo &panel, const CPanelDocument &doc)
{
    return DrawIntoPanelImage(doc, [&](PaintContext &dc, RECT whole) {
        RenderTarget target = RenderTarget::of(RenderTarget::Kind::Capture, dc, whole, doc);
        target.showAreas = false;
        RenderPanel(panel, doc, target);
    });
}

QImage DrawPanelPicture(CPanelVirevevo &panel, const CPanelDocument &doc)
{
    return DrawIntoPanelImage(doc, [&](PaintContext &dc, RECT whole) { panel.DrawPanelOnDC(dc, doc, whole); });
}
