/*
 * Walks the areas from 1 to the last, scales each rectangle for display and frames those in the
 * layout that touch the update. The selected area takes the thicker contrast pen even while the
 * other frames are switched off. Both kinds of frame end in the same closed outline.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/drawing/FrameColours.h"
#include "virevevo/panel/areas/AreaReach.h"
#include "virevevo/panel/PanelDocument.h"

namespace {

constexpr int AreaFrameWidth = 2;
constexpr int SelectedFrameWidth = 3;
constexpr int UpdateMargin = 3;
const QColor RealSizeFrameGrey(192, 192, 192);
// Device databases after this version give the areas a colour of their own.
const QString AreaColourVersion = QStringLiteral("3.000.000");

} // namespace

QColor ContrastFrameColour(const CPanelDocument &doc)
{
    return doc.m_rgbCap == RgbColor{0, 0, 0} ? QColor(Qt::white) : QColor(Qt::black);
}

void CPanelVirevevo::DrawAreaFrames(PaintContext &dc, RECT update)
{
    AreaReach::DrawFrames(*this, dc, update, LastAreaIndex());
}

void AreaReach::DrawFrames(CPanelVirevevo &panel, PaintContext &dc, RECT update, int lastIndex)
{
    const CPanelDocument &doc = panel.Doc();
    // The last choice that applies wins: the contrast colour, then grey for real-size models, then
    // the document's area colour where the database is newer than 3.000.000.
    QColor colour = ContrastFrameColour(doc);
    if (panel.IsRealSizeModel())
        colour = RealSizeFrameGrey;
    if (doc.CompareDeviceDbVersion(AreaColourVersion) > 0)
        colour = doc.m_rgbArea.toQColor();

    // The margin catches areas whose rectangle lies just outside the update but whose frame
    // reaches into it: 100 to 200 is tested as 97 to 203.
    const RECT bounds{update.left - UpdateMargin, update.top - UpdateMargin, update.right + UpdateMargin,
                      update.bottom + UpdateMargin};
    for (int i = 1; i <= lastIndex; ++i) {
        // A derived area's own tests are not consulted.
        const CAreaVirevevo plain = *panel.Area(i);
        RECT r = plain.Rect;
        panel.ScaleRectForDisplay(&r);
        // An area out of the layout is not on the panel: it gets no frame.
        if (plain.IsObsolete || !plain.IsVisible || !r.intersects(bounds) || !plain.IsCountedInMode())
            continue;
        if (i == doc.m_nSelectedArea)
            panel.DrawAreaPen(dc, doc, i);
        else if (doc.GetShowAreas())
            panel.DrawPolyline(dc, r, colour, AreaFrameWidth);
    }
}

void CPanelVirevevo::DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex)
{
    // An index that is no button's draws nothing, and the frame loop gives such a selected area no
    // ordinary frame in its place.
    const CAreaVirevevo *area = IsButtonIndex(areaIndex) ? Area(areaIndex) : nullptr;
    if (!area)
        return;
    RECT r = area->Rect;
    ScaleRectForDisplay(&r);
    DrawPolyline(dc, r, ContrastFrameColour(doc), SelectedFrameWidth);
}

void CPanelVirevevo::DrawPolyline(PaintContext &dc, RECT rect, const QColor &color, int width)
{
    dc.drawClosedOutline(rect, color, width);
}
