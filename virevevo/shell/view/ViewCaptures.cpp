/*
 * Renders the panel into 32-bit images at screen resolution, as snapshots or for a caller's device
 * context. Capture does the work for the snapshots; DrawOffscreen and DrawPanelToBitmap check
 * their conditions before it, and m_bScaleToFit decides which conditions apply. DrawPanelOnDC
 * builds its own image, on white instead of the workspace colour.
 */
#include "virevevo/shell/view/VirevevoView.h"

#include "platform/painting/DisplayUnits.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QPainter>

// Panel() is dereferenced below once a bezel colour is set, so callers check it first. With colour
// id 0 the result is the bare background.
QImage CVirevevoView::Capture()
{
    const SIZE size = ViewGeometry::PanelDisplaySize(m_doc, Panel());
    if (size.cx <= 0 || size.cy <= 0)
        return QImage();
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(WorkspaceColor());
    if (m_doc.m_PanelInfo.BezelColorId != 0) {
        // The painter lives only in this block, so it has finished before the image is returned.
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, DisplayUnits::ScreenDpi, DisplayUnits::ScreenDpi);
        const RECT whole{0, 0, size.cx, size.cy};
        RenderPanel(*Panel(), m_doc, RenderTarget::of(RenderTarget::Kind::Capture, dc, whole, m_doc));
    }
    return image;
}

QImage CVirevevoView::DrawOffscreen()
{
    if (m_bScaleToFit)
        return DrawPanelToBitmap();
    if (!Panel())
        return QImage();
    return Capture();
}

QImage CVirevevoView::DrawPanelToBitmap()
{
    if (!Panel() || m_doc.m_PanelInfo.BezelColorId == 0)
        return QImage();
    return Capture();
}

QImage CVirevevoView::RefreshSnapshot()
{
    const QImage snapshot = m_bScaleToFit ? DrawPanelToBitmap() : DrawOffscreen();
    viewport()->update();
    return snapshot;
}

void CVirevevoView::DrawPanelOnDC(PaintContext &dc)
{
    if (IsPrintablePanel())
        dc.setMapping(PaintContext::Mapping::Text);
    const SPanelInfo &info = m_doc.m_PanelInfo;
    const RECT whole{0, 0, DisplayUnits::x(info.PanelWidth), DisplayUnits::x(info.PanelHeight)};
    if (whole.isEmpty())
        return;
    // The panel from its corner, wherever the window is scrolled to.
    QImage image(whole.width(), whole.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // When this fails, as it does while printing, the white image is still drawn.
    if (Panel() && info.BezelColorId != 0 && !dc.isPrinting()) {
        QPainter painter(&image);
        PaintContext memory(painter, PaintContext::Device::Screen, DisplayUnits::ScreenDpi, DisplayUnits::ScreenDpi);
        RenderPanel(*Panel(), m_doc, RenderTarget::of(RenderTarget::Kind::Picture, memory, whole, m_doc));
    }
    QPainter &target = dc.painter();
    target.save();
    // Without the transform the image lands unscaled at the device's origin; restore() gives the
    // caller its own transform back.
    target.resetTransform();
    target.drawImage(QPoint(0, 0), image);
    target.restore();
}
