/*
 * Draws the keypad for the screen and for paper, taking the caps from ButtonAreas both times. On
 * the screen, filled caps go over the picture; on paper they are bare outlines, with the areas'
 * text when the document shows it.
 */
#include "virevevo/models/bexol10/PanelBexol10.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <QPainter>

namespace {

constexpr int CapCharsPerLine = 7;
const QColor CapEdge(128, 128, 128);

} // namespace

// The picture, then the caps over it; the outlines and bars of the keypad base are not
// drawn here.
void CPanelBexol10::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawFaceplateMetafile(dc);
    DrawButtonCaps(dc, doc, update);
}

void CPanelBexol10::DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    const DevicePixels pixels(dc);
    QPainter &painter = pixels.painter();
    painter.save();
    // A pen of width 0 is cosmetic in Qt: one pixel wide at any scale.
    painter.setPen(QPen(CapEdge, 0));
    painter.setBrush(doc.m_rgbCap.toQColor());
    for (const CAreaVirevevo &area : ButtonAreas()) {
        // Scaling works on a copy, so the area keeps its layout rectangle.
        RECT cap = area.Rect;
        ScaleRectForDisplay(&cap);
        if (cap.intersects(update))
            painter.drawRect(pixels.rect(cap));
    }
    painter.restore();
}

void CPanelBexol10::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    const CPanelDocument &doc = Doc();
    // With a single page both conditions hold, and the order form shares it with the panel.
    if (page == 1) {
        DrawFaceplateMetafile(dc);
        DrawButtonOutlines(dc, doc);
    }
    if (page == pageCount)
        PrintOrderForm(dc, doc, page);
}

void CPanelBexol10::DrawButtonOutlines(PaintContext &dc, const CPanelDocument &doc)
{
    // The mapping lasts to the end of the method and so covers the text too, while the inner block
    // ends the pixel painter before the text is drawn.
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    {
        const DevicePixels pixels(dc);
        QPainter &painter = pixels.painter();
        painter.save();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        for (const CAreaVirevevo &area : ButtonAreas())
            painter.drawRect(pixels.rect(area.Rect));
        painter.restore();
    }
    if (doc.GetShowText())
        DrawAreasText(dc, PrintPages::PageInLogicalUnits(dc));
}

int CPanelBexol10::GetMaxCharsPerLine(int areaIndex) const
{
    const CAreaVirevevo *area = Area(areaIndex);
    return area && area->IsButton ? CapCharsPerLine : 0;
}
