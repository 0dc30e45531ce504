#include "virevevo/shell/view/VirevevoView.h"

#include "platform/painting/DisplayUnits.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr double kScreenDpi = 96.0;

} // namespace

QImage CVirevevoView::Capture(const RECT &clip)
{
    const SIZE size = ViewGeometry::PanelDisplaySize(m_doc, Panel());
    if (size.cx <= 0 || size.cy <= 0)
        return QImage();
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(WorkspaceColor());
    if (m_doc.m_PanelInfo.BezelColorId != 0) {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, kScreenDpi, kScreenDpi);
        DrawPanelLayers(dc, clip, true, false);
        // The embedded item and the snapshot mark a selected area in the laser modes
        // when it is a button.
        DrawSelection(dc, clip, [](const CAreaVirevevo &area) { return area.IsButton != 0; });
    }
    return image;
}

QImage CVirevevoView::DrawOffscreen()
{
    if (m_bScaleToFit)
        return DrawPanelToBitmap();
    if (!Panel())
        return QImage();
    RECT clip;
    if (!m_doc.m_PanelInfo.BezelImageFileName.isEmpty()) {
        // A panel drawn from its picture is captured whole, at the image's display scale.
        const SIZE size = ViewGeometry::PanelDisplaySize(m_doc, Panel());
        clip = {0, 0, size.cx, size.cy};
    } else {
        const int x = horizontalScrollBar()->value();
        const int y = verticalScrollBar()->value();
        clip = {x, y, x + viewport()->width(), y + viewport()->height()};
    }
    return Capture(clip);
}

QImage CVirevevoView::DrawPanelToBitmap()
{
    if (!Panel() || m_doc.m_PanelInfo.BezelColorId == 0)
        return QImage();
    const SIZE size = ViewGeometry::PanelDisplaySize(m_doc, Panel());
    return Capture({0, 0, size.cx, size.cy});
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
    if (Panel() && info.BezelColorId != 0 && !dc.isPrinting()) {
        QPainter painter(&image);
        PaintContext memory(painter, PaintContext::Device::Screen, kScreenDpi, kScreenDpi);
        DrawPanelLayers(memory, whole, true, true);
    }
    QPainter &target = dc.painter();
    target.save();
    target.resetTransform();
    target.drawImage(QPoint(0, 0), image);
    target.restore();
}
