#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/plus/ScreenSize.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/SnapshotState.h"

#include <QPainter>

namespace {

bool isLaserMode(int mode)
{
    return mode >= EngravingMode::LaserRasters && mode <= EngravingMode::LaserBoth;
}

// Plays layers recorded in layout units onto a device rectangle: the images held beside
// the picture, then the picture; the painter is left as it was found. Qt scales a picture
// by the device's resolution over the picture's own when playing it; the rectangle
// already says the size, so that scale is taken out.
void playLayers(QPainter &painter, const std::vector<CPanelVirevevoPlus::HeldImage> &images, const QPicture &picture,
                const QRectF &device, const SPanelInfo &info)
{
    if (info.PanelWidth <= 0 || info.PanelHeight <= 0)
        return;
    painter.save();
    painter.resetTransform();
    painter.translate(device.topLeft());
    painter.scale(device.width() / info.PanelWidth, device.height() / info.PanelHeight);
    for (const CPanelVirevevoPlus::HeldImage &held : images)
        held.image.draw(painter, held.where);
    const QPaintDevice &target = *painter.device();
    painter.scale(qreal(picture.logicalDpiX()) / target.logicalDpiX(),
                  qreal(picture.logicalDpiY()) / target.logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

template <class Draw>
void recordPicture(QPicture &picture, Draw &&draw)
{
    picture = QPicture();
    QPainter g(&picture);
    draw(g);
}

// `under` with the layers played over it, at its size.
QImage playedOver(QImage under, const std::vector<CPanelVirevevoPlus::HeldImage> &images, const QPicture &picture,
                  const SPanelInfo &info)
{
    QPainter painter(&under);
    playLayers(painter, images, picture, QRectF(QPointF(), under.size()), info);
    painter.end();
    return under;
}

} // namespace

void CPanelVirevevoPlus::DrawContentLayers(QPainter &g, bool print)
{
    const SPanelInfo &info = Doc().m_PanelInfo;
    DrawLayerImage(g, print ? m_PrintImage : m_ScreenImage, QRectF(0, 0, info.PanelWidth, info.PanelHeight));
    if (info.HasPanelLayout != 0) {
        if (print)
            DrawPrintLayoutImage(g);
        else
            DrawScreenLayoutImage(g);
    }
    if (ModelTests::IsCombinablePanel(info)) {
        DrawBezelDrawingImages(g, print);
        DrawPartAreaImages(g, print);
    }
    if (print || m_bShowText)
        DrawAreaTexts(g);
}

void CPanelVirevevoPlus::RebuildScreenPicture()
{
    if (!m_bScreenImageLoaded)
        return;
    m_screenImages.clear();
    m_pHeldImages = &m_screenImages;
    recordPicture(m_ScreenPicture, [this](QPainter &g) { DrawContentLayers(g, false); });
    m_pHeldImages = nullptr;
    m_bContentCacheStale = true;
    RebuildSelectionLayer();
    // What the old picture drew may lie anywhere on the panel, a key gone out of the
    // layout with its text and frame too: the whole panel is repainted.
    if (m_pView) {
        RECT panel{0, 0, Doc().m_PanelInfo.PanelWidth, -Doc().m_PanelInfo.PanelHeight};
        ScaleRectForDisplay(&panel);
        m_pView->InvalidateDeviceRect(panel);
    }
}

void CPanelVirevevoPlus::RebuildSelectionLayer()
{
    if (!m_bScreenImageLoaded)
        return;
    recordPicture(m_SelectionPicture, [this](QPainter &g) { DrawSelectionFrames(g); });
    m_bScreenCacheStale = true;
}

void CPanelVirevevoPlus::RebuildPrintPicture()
{
    if (m_bPrintImageLoaded)
        recordPicture(m_PrintPicture, [this](QPainter &g) {
            DrawContentLayers(g, true);
            DrawSelectionFrames(g);
        });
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
    const DevicePixels pixels(dc);
    const QRect device = pixels.rect(r).toRect();
    if (m_bContentCacheStale || m_contentCache.size() != device.size()) {
        QImage blank(device.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        m_contentCache = playedOver(std::move(blank), m_screenImages, m_ScreenPicture, info);
        m_bContentCacheStale = false;
        m_bScreenCacheStale = true;
    }
    if (m_bScreenCacheStale) {
        m_screenCache = playedOver(m_contentCache, {}, m_SelectionPicture, info);
        m_bScreenCacheStale = false;
    }
    pixels.painter().drawImage(device.topLeft(),
                               SnapshotState::InProgress(doc) ? UnframedScreenImage() : m_screenCache);
}

QImage CPanelVirevevoPlus::UnframedScreenImage()
{
    QPicture marks;
    recordPicture(marks, [this](QPainter &g) { DrawSelectionFrames(g); });
    return playedOver(m_contentCache, {}, marks, Doc().m_PanelInfo);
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
        PrintOrderForm(dc, Doc(), page);
    m_bPrinting = false;
}

void CPanelVirevevoPlus::PlayPrintPicture(PaintContext &dc)
{
    if (!m_bPrintImageLoaded)
        return;
    RebuildPrintPicture();
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    const SPanelInfo &info = Doc().m_PanelInfo;
    RECT r{0, 0, info.PanelWidth, info.PanelHeight};
    FitRectWidth(&r);
    const DevicePixels pixels(dc);
    // Right and down from the page's origin: y runs upwards in thousandths of an inch.
    const QRectF device = pixels.rect(RECT{0, 0, r.right - r.left, r.top - r.bottom});
    playLayers(pixels.painter(), {}, m_PrintPicture, device, info);
}
