/*
 * Paints a wall box either as a colour-keyed picture or as a faceplate; the drawing kind in the
 * model's row decides this for painting, indicator feedback, and mouse and key handling alike. The
 * faceplate branches of the last three call the panel base directly, past the two-mode class. The
 * row is held by reference, so it must outlive the panel.
 */
#include "virevevo/models/wallboxes/PanelWallBox.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/areas/AreaDornix.h"
#include "virevevo/panel/PanelDocument.h"

CPanelWallBox::CPanelWallBox(const PanelContext &context, const WallBoxTraits &traits)
    : CTwoModePanel(context, traits.model, ModeButtonRect)
    , m_traits(traits)
{
    CreateModelAreas<CAreaDornix>(traits.model.lastIndex);
}

void CPanelWallBox::DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update)
{
    // The bezel goes first because the picture leaves its key colour unpainted and the bezel shows
    // through there.
    DrawBezelAndInlay(dc, doc, update);
    if (m_traits.drawing == WallBoxDrawing::Faceplate) {
        DrawFaceplateMetafile(dc);
        DrawAreaOutlines(dc, doc);
        return;
    }
    // A black bezel takes the picture inverted, its lines white.
    if (doc.m_rgbBezel == RgbColor{0, 0, 0})
        DrawPanelImageResource2(dc, Qt::black);
    else
        DrawPanelImageResource(dc, Qt::white);
    DrawAreaOutlines(dc, doc);
    DrawAnalogFeedback(dc, doc);
}

void CPanelWallBox::DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc)
{
    if (m_traits.drawing == WallBoxDrawing::Faceplate) {
        CPanelVirevevo::DrawAnalogFeedback(dc, doc);
        return;
    }
    for (const CAreaVirevevo &area : ButtonAreas()) {
        // An area with a tab order of 0 or more is no indicator. Levels 0 and 101 are skipped,
        // while 1 and 100 both fill the whole area.
        if (area.TabOrder >= 0 || area.AnalogFeedback < 1 || area.AnalogFeedback > 100)
            continue;
        RECT r = area.Rect;
        ScaleRectForDisplay(&r);
        area.FillShade(dc, r);
    }
}

// A box drawn as a faceplate repaints only what the panel base repaints.
void CPanelWallBox::OnButtonUp(unsigned flags, int x, int y, PaintContext *dc)
{
    if (m_traits.drawing == WallBoxDrawing::Picture)
        CTwoModePanel::OnButtonUp(flags, x, y, dc);
    else
        CPanelVirevevo::OnButtonUp(flags, x, y, dc);
}

void CPanelWallBox::OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc)
{
    if (m_traits.drawing == WallBoxDrawing::Picture)
        CTwoModePanel::OnKeyDown(key, repeat, flags, dc);
    else
        CPanelVirevevo::OnKeyDown(key, repeat, flags, dc);
}
