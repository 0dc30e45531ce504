/*
 * Paints the panel from back to front: bezel, inlay, caps, faceplate picture, then outlines, each
 * over what came before. The inlay step tries the hatch first, whose answer decides whether the
 * plain inlay colour is still filled. The layout chooser's button is drawn apart from these passes
 * and leaves its rectangle in the document. A picture of the panel goes through the view where
 * there is one, else through the panel's own rendering.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/drawing/InlayHatch.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

#include <QPainter>

namespace {

constexpr int InlayInset = 100;
constexpr int HatchedInlayGroup = 8;
constexpr int CrossHatchedInlayGroup = 15;
const QColor HatchGrey(192, 192, 192);
const QColor CrossHatchRed(150, 0, 0);
// The chooser's button stands this far left of the label strip's right edge.
constexpr int ChooserButtonInset = 24;

// A hatched inlay: white, hatched, outlined.
void drawHatchedInlay(PaintContext &dc, const RECT &inlay, Qt::BrushStyle hatch, const QColor &hatchColor,
                      const QColor &outline)
{
    const DevicePixels pixels(dc);
    const QRect device = pixels.rect(inlay).toRect();
    QPainter &painter = pixels.painter();
    painter.save();
    painter.fillRect(device, Qt::white);
    // The hatch brush paints only its lines, so the white must go down first to show between them.
    painter.fillRect(device, QBrush(hatchColor, hatch));
    painter.setPen(QPen(outline, 0));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn by QPainter reaches one pixel past the rectangle's width and height; taking
    // one off keeps it inside the fill.
    painter.drawRect(device.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace

void CPanelVirevevo::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    DrawBezelAndInlay(dc, doc, update);
    DrawButtonCaps(dc, doc, update);
    DrawFaceplateMetafile(dc);
    DrawAreaOutlines(dc, doc);
}

void CPanelVirevevo::DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT /*update*/)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    RECT panel{0, 0, info.PanelWidth, -info.PanelHeight};
    ScaleRectForDisplay(&panel);
    dc.fillSolidRect(panel, doc.m_rgbBezel.toQColor());
    if (DrawHatchedInlay(dc, *this, doc))
        return;
    // For a panel 4000 wide and 3000 high this is 100, -100, 3900, -2900.
    RECT inlay{InlayInset, -InlayInset, info.PanelWidth - InlayInset, InlayInset - info.PanelHeight};
    ScaleRectForDisplay(&inlay);
    dc.fillSolidRect(inlay, doc.m_rgbInlay.toQColor());
}

bool DrawHatchedInlay(PaintContext &dc, const CPanelVirevevo &panel, const CPanelDocument &doc)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    const int group = info.InlayColorGroupId;
    if ((group != HatchedInlayGroup && group != CrossHatchedInlayGroup) || doc.IsEmbedded())
        return false;
    RECT inlay{InlayInset, -InlayInset, info.PanelWidth - InlayInset, InlayInset - info.PanelHeight};
    panel.ScaleRectForDisplay(&inlay);
    if (group == HatchedInlayGroup)
        drawHatchedInlay(dc, inlay, Qt::FDiagPattern, HatchGrey, Qt::white);
    else
        drawHatchedInlay(dc, inlay, Qt::DiagCrossPattern, CrossHatchRed, CrossHatchRed);
    return true;
}

void CPanelVirevevo::DrawBitmapResource(PaintContext &dc, CPanelDocument &doc)
{
    // Without a view the strip is empty, yet the button is still drawn and its rectangle recorded.
    const RECT strip = m_context.view ? m_context.view->GetLabelAreaRect() : RECT{};
    // A strip whose right edge is at 300 puts the button's left edge at 276, whatever the button's
    // size.
    const int x = strip.right - ChooserButtonInset;
    const int y = strip.top + (strip.height() - ProgramBitmaps::ChooserSize) / 2;
    const int id = doc.m_LayoutControl.Visible ? ProgramBitmaps::ChooserShown : ProgramBitmaps::ChooserHidden;
    const RECT button{x, y, x + ProgramBitmaps::ChooserSize, y + ProgramBitmaps::ChooserSize};
    const DevicePixels pixels(dc);
    pixels.painter().drawImage(pixels.rect(button), PanelBitmap(id));
    doc.m_LayoutControl.DrawnRect = button;
}

// With a view, `doc` and `rect` are not passed on; only the fallback uses them.
void CPanelVirevevo::DrawPanelOnDC(PaintContext &dc, const CPanelDocument &doc, RECT rect)
{
    // Without a view (a host's run before its window exists, tests) the panel draws the
    // same passes itself.
    if (m_context.view)
        m_context.view->DrawPanelIntoDC(dc);
    else
        RenderPanel(*this, doc, RenderTarget::of(RenderTarget::Kind::Picture, dc, rect, doc));
}

QImage CPanelVirevevo::PanelBitmap(int id) const
{
    return ProgramBitmaps::byId(id);
}
