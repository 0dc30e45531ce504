/*
 * Paints the panel's image layers, selection frames and hidden marks, in layout units, into the
 * painter handed in. DrawContentLayers calls the image layers in their stacking order, and
 * DrawSelectionFrames is recorded after them or into a picture of its own. While m_pHeldImages
 * points to a list, images passed to DrawLayerImage go into that list instead of the painter. The
 * print flag picks both the file name and the switch that lets an image appear.
 */
#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "platform/painting/TextBlock.h"
#include "platform/pictures/PictureLoader.h"
#include "virevevo/models/plus/ImageMessages.h"
#include "virevevo/models/plus/RecordingSurface.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/FrameColours.h"
#include "virevevo/panel/SnapshotState.h"
#include "virevevo/panel/text/TextFaces.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

const QString AreaColourAfterVersion = QStringLiteral("3.000.000");
// The thin frame is one screen pixel wide, as the platform never draws a pen thinner
// than a pixel: a display unit in layout units. Its dashes keep their length, 30 and 20
// thousandths.
constexpr qreal ThinPenWidth = 10;
// Qt counts dash lengths in pen widths, so 30 and 20 units become 3 and 2. The offset of 1 becomes
// 0.1, which needs ThinPenWidth to be a qreal: an integer division would give 0.
constexpr qreal ThinDash = 30 / ThinPenWidth;
constexpr qreal ThinGap = 20 / ThinPenWidth;
constexpr qreal ThinDashOffset = 1 / ThinPenWidth;
constexpr qreal ThickPenWidth = 30;
constexpr qreal HiddenMarkHeight = 0.8;
constexpr int HiddenMarkDrop = 100;

// The platform draws a pen of inset alignment inside the rectangle.
void drawInsetRect(QPainter &g, const QPen &pen, const QRectF &r)
{
    // Qt centres a stroke on the rectangle's edge. Moving in by half the pen, 15 units for the
    // thick one, puts the stroke's outer side on the edge of r.
    const qreal half = pen.widthF() / 2;
    g.setPen(pen);
    g.drawRect(r.adjusted(half, half, -half, -half));
}

} // namespace

// Held images are played before the recorded picture, so whatever is recorded meanwhile ends up
// over them.
void CPanelVirevevoPlus::DrawLayerImage(QPainter &g, const Picture &image, const QRectF &where)
{
    if (m_pHeldImages)
        m_pHeldImages->push_back({image, where});
    else
        image.draw(g, where);
}

void CPanelVirevevoPlus::DrawScreenLayoutImage(QPainter &g)
{
    const SPanelLayoutInfo &l = Doc().m_LayoutInfo;
    if (m_bScreenLayoutImageLoaded)
        DrawLayerImage(g, m_ScreenLayoutImage,
                       QRectF(l.LayoutImageLeft, l.LayoutImageTop, l.LayoutImageWidth, l.LayoutImageHeight));
}

// Draws straight into the painter: PlayPrintPicture plays the print picture with an empty image
// list, so an image held aside here would not reach the paper.
void CPanelVirevevoPlus::DrawPrintLayoutImage(QPainter &g) const
{
    const SPanelLayoutInfo &l = Doc().m_LayoutInfo;
    if (m_bPrintLayoutImageLoaded)
        m_PrintLayoutImage.draw(g, QRectF(l.LayoutImageLeft, l.LayoutImageTop, l.LayoutImageWidth,
                                             l.LayoutImageHeight));
}

// The result says whether the file was found; the callers end their layer on false.
bool CPanelVirevevoPlus::DrawPassingImage(QPainter &g, const QString &name, const QRectF &where)
{
    const QString path = ImagePath(name);
    if (!FileExists(path)) {
        ReportMissingImage(name, ImageMessages::PanelImage);
        return false;
    }
    DrawLayerImage(g, loadPicture(path), where);
    return true;
}

void CPanelVirevevoPlus::DrawBezelDrawingImages(QPainter &g, bool print)
{
    for (const SBezelDrawingImage &image : Doc().m_lstBezelDrawingImages) {
        // Tested before the file is looked up, so an image not meant for this medium is neither
        // reported missing nor ends the layer.
        if (!(print ? image.DrawOnPrint : image.DrawOnScreen))
            continue;
        // A missing image ends the layer.
        if (!DrawPassingImage(g, print ? image.PrintImageFileName : image.ImageFileName,
                              QRectF(image.Left, image.Top, image.Width, image.Height)))
            return;
    }
}

void CPanelVirevevoPlus::DrawPartAreaImages(QPainter &g, bool print)
{
    for (const SBezelPartAreaImage &part : Doc().m_lstPartAreaImages) {
        const CAreaVirevevo *area = nullptr;
        if (part.IsAreaGrouped) {
            // The lowest id speaks for the whole group: with areas 7, 4 and 9, area 4 decides
            // whether the part shows. An empty group leaves area null, and the part is skipped.
            const std::list<int> ids = CollectIdsFromLists({part.GroupedAreaid});
            if (!ids.empty())
                area = GetAreaById(*std::min_element(ids.begin(), ids.end()));
        } else {
            area = GetAreaById(part.SingleAreaId);
        }
        if (!area || !area->IsVisible || !(print ? part.DrawOnPrint : part.DrawOnScreen))
            continue;
        if (!DrawPassingImage(g, print ? part.PrintPartImageFileName : part.PartImageFileName,
                              QRectF(part.PartImageLeft, part.PartImageTop, part.PartImageWidth,
                                        part.PartImageHeight)))
            return;
    }
}

void CPanelVirevevoPlus::DrawSelectionFrames(QPainter &g)
{
    const CPanelDocument &doc = Doc();
    // Device databases up to 3.000.000 have no area colour of their own.
    QColor color = doc.m_rgbArea.toQColor();
    // Takes the complement of the cap colour, to stand out from it: a cap of 200, 50, 0 gives 55,
    // 205, 255.
    if (doc.CompareDeviceDbVersion(AreaColourAfterVersion) <= 0) {
        const QColor cap = doc.m_rgbCap.toQColor();
        color = QColor(255 - cap.red(), 255 - cap.green(), 255 - cap.blue());
    }
    QPen thin(color, ThinPenWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    thin.setDashPattern({ThinDash, ThinGap});
    thin.setDashOffset(ThinDashOffset);
    thin.setMiterLimit(1);
    // The selection's frame is the core's selection pen: the area colour may be the
    // panel's or the key's own, over which the frame would show only in pieces.
    const QPen thick(ContrastFrameColour(doc), ThickPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const bool laserMode = doc.m_nMode >= EngravingMode::LaserRasters && doc.m_nMode <= EngravingMode::LaserBoth;
    // On paper and in snapshots the frames are left out, and the loop below draws the hidden marks
    // alone.
    const bool framed = !m_bPrinting && !SnapshotState::InProgress(doc);

    g.save();
    g.setBrush(Qt::NoBrush);
    for (int i = 1; i < m_nAreaCount; ++i) {
        const CAreaVirevevo *a = Area(i);
        if (!a)
            continue;
        const QRectF r = RecordingSurface::AreaRect(a);
        if (a->IsVisible && framed) {
            const bool selected = i == doc.m_nSelectedArea || a->IsSelected;
            const QPen &pen = selected ? thick : thin;
            if (a->MaxTextLines > 0) {
                // With m_bShowAreas off, only selected areas get here, so the pen is the thick
                // one. With it on, the next test frames the area whether selected or not.
                if (a->IsSelected || (i == doc.m_nSelectedArea && !m_bShowAreas))
                    drawInsetRect(g, pen, r);
                if (m_bShowAreas)
                    drawInsetRect(g, pen, r);
            }
            // A button without text lines gets no frame above. It is matched by its button number
            // here, not by its index i.
            if (laserMode && a->PanelButtonNumber == doc.m_nSelectedArea && a->IsButton && a->MaxTextLines <= 0)
                drawInsetRect(g, thick, r);
            InvalidateArea(i, nullptr);
        }
        // Stands outside the framed test, so that the mark also reaches prints and snapshots.
        if (a->IsHidden && a->IsVisible)
            DrawHiddenMark(g, a);
    }
    g.restore();
}

void CPanelVirevevoPlus::DrawHiddenMark(QPainter &g, const CAreaVirevevo *area) const
{
    const QRectF r = RecordingSurface::AreaRect(area);
    // An area 300 units high gives 240 points, which EmUnits turns into an em of 320 units. The
    // drop below lowers the top edge alone, so the centre of the mark moves down by 50 units, half
    // of HiddenMarkDrop.
    const qreal points = HiddenMarkHeight * r.height();
    const QRectF layout(r.left(), r.top() + HiddenMarkDrop, r.width(), r.height() - HiddenMarkDrop);
    const TextBlock mark(QStringLiteral("X"), QFont(TextFaces::Arial), RecordingSurface::EmUnits(points),
                         TextBlockOption(Qt::AlignCenter), layout);
    mark.draw(g, QColor(255, 0, 0));
}
