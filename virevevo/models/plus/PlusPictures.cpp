#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/plus/ScreenSize.h"
#include "virevevo/panel/PanelDocument.h"

#include <QPainter>

namespace {

bool isLaserMode(int mode)
{
    return mode >= EngravingMode::LaserRasters && mode <= EngravingMode::LaserBoth;
}

// Plays a picture recorded in layout units onto a device rectangle; the painter is left
// as it was found. Qt scales a picture by the device's resolution over the picture's own
// when playing it; the rectangle already says the size, so that scale is taken out.
void playPicture(QPainter &painter, const QPicture &picture, const QRectF &device, const SPanelInfo &info)
{
    if (info.PanelWidth <= 0 || info.PanelHeight <= 0)
        return;
    painter.save();
    painter.resetTransform();
    painter.translate(device.topLeft());
    const QPaintDevice &target = *painter.device();
    painter.scale(device.width() / info.PanelWidth * picture.logicalDpiX() / target.logicalDpiX(),
                  device.height() / info.PanelHeight * picture.logicalDpiY() / target.logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace

void CPanelVirevevoPlus::RecordPicture(QPicture &picture, bool print)
{
    const SPanelInfo &info = m_pDoc->m_PanelInfo;
    picture = QPicture();
    QPainter g(&picture);
    (print ? m_PrintImage : m_ScreenImage).draw(g, QRectF(0, 0, info.PanelWidth, info.PanelHeight));
    if (info.HasPanelLayout != 0) {
        if (print)
            DrawPrintLayoutImage(g);
        else
            DrawScreenLayoutImage(g);
    }
    if (info.ClassID == SpecialPanelClass::CombinableButtons) {
        DrawBezelDrawingImages(g, print);
        DrawPartAreaImages(g, print);
    }
    if (print || m_bShowText)
        DrawAreaTexts(g);
    DrawSelectionFrames(g);
}

void CPanelVirevevoPlus::RebuildScreenPicture()
{
    if (!m_bScreenImageLoaded)
        return;
    RecordPicture(m_ScreenPicture, false);
    m_bScreenCacheStale = true;
}

void CPanelVirevevoPlus::RebuildPrintPicture()
{
    if (m_bPrintImageLoaded)
        RecordPicture(m_PrintPicture, true);
}

void CPanelVirevevoPlus::DrawPanelOnDC(PaintContext &dc, const CPanelDocument &doc, RECT rect)
{
    DrawPanel(dc, doc, rect);
}

void CPanelVirevevoPlus::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    const QSize screen = CurrentScreenSize();
    if (screen != m_screenSize) {
        m_screenSize = screen;
        RebuildScreenPicture();
    }
    if (!m_bScreenImageLoaded && !m_bScreenImageMissing) {
        SetPanelBitmapId();
        RebuildScreenPicture();
    }
    if (m_bScreenImageMissing)
        return;
    if (isLaserMode(doc.m_nMode) && m_bRebuildPending) {
        SetPanelBitmapId();
        RebuildScreenPicture();
        m_bRebuildPending = false;
    }
    const SPanelInfo &info = doc.m_PanelInfo;
    RECT r{0, 0, info.PanelWidth, -info.PanelHeight};
    ScaleRectForDisplay(&r);
    const QRect device = dc.deviceRect(r).toRect();
    if (m_bScreenCacheStale || m_screenCache.size() != device.size()) {
        m_screenCache = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
        m_screenCache.fill(Qt::transparent);
        QPainter cache(&m_screenCache);
        playPicture(cache, m_ScreenPicture, QRectF(QPointF(), device.size()), info);
        m_bScreenCacheStale = false;
    }
    QPainter &painter = dc.painter();
    painter.save();
    painter.resetTransform();
    painter.drawImage(device.topLeft(), m_screenCache);
    painter.restore();
}

void CPanelVirevevoPlus::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    m_bPrinting = true;
    // A print made before the panel was ever shown has not looked for its print image yet.
    if (!m_bPrintImageLoaded && !m_bPrintImageMissing)
        LoadPrintMetafile();
    if (m_bPrintImageMissing) {
        DrawImageNotAvailable(dc);
        m_bPrinting = false;
        return;
    }
    if (page == 1)
        PlayPrintPicture(dc);
    if (page == pageCount)
        PrintOrderForm(dc, *m_pDoc, page);
    m_bPrinting = false;
}

void CPanelVirevevoPlus::PlayPrintPicture(PaintContext &dc)
{
    if (!m_bPrintImageLoaded)
        return;
    RebuildPrintPicture();
    const PaintContext::Mapping previous = dc.setMapping(PaintContext::Mapping::HiEnglish);
    const SPanelInfo &info = m_pDoc->m_PanelInfo;
    RECT r{0, 0, info.PanelWidth, info.PanelHeight};
    FitRectWidth(&r);
    // Right and down from the page's origin: y runs upwards in thousandths of an inch.
    const QRectF device = dc.deviceRect(RECT{0, 0, r.right - r.left, r.top - r.bottom});
    dc.setMapping(previous);
    playPicture(dc.painter(), m_PrintPicture, device, info);
}
