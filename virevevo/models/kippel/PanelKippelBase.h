#pragma once

#include "virevevo/models/kippel/KippelTraits.h"
#include "virevevo/panel/PanelVirevevo.h"

// The base of the Kippel keypads, whose buttons are rounded caps each with an indicator
// bar, over the top of the cap or, on a keypad mounted sideways, along its right edge.
// It draws the whole family on the screen and on paper; what the models differ in is
// read from the model's row of the Kippel table (KippelTraits.h). Layout units, y up.
class CPanelKippelBase : public CPanelVirevevo
{
public:
    CPanelKippelBase(const PanelContext &context, const KippelTraits &traits);

    const KippelTraits &Row() const { return m_traits; }

    // ---- Geometry of a cap (KippelGeometry.cpp) ----
    // The cap around an area: 120 wider at each side, 100 taller above and below.
    static RECT CapRect(const RECT &area);
    // The bar of a cap: 280 by 50 centred on its top edge, or, sideways, 50 by 280
    // centred on its right edge.
    static RECT IndicatorBarRect(const RECT &cap, bool sideways);
    // The area's outline, grown as the row says.
    RECT OutlineRect(const RECT &area) const;
    // The first line of the text up to its first line break, and the rest without any
    // line breaks; each at most 63 characters.
    static void SplitTextLines(const QString &text, QString *firstLine, QString *rest);

    // ---- Limits and settings (PanelKippelBase.cpp) ----
    IFontSizeChooser *SetNumberComboRange(IFontSizeChooser *chooser) override;
    int GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const override;
    // How many measured blanks the space between side-by-side lines takes: two on the
    // smallest keypads, one and a half elsewhere.
    float BlankFactor() const;
    int GetMaxCharsPerLine(int /*areaIndex*/) const override { return m_traits.maxCharsPerLine; }
    // Only buttons are moved onto the engraver's fixture; other areas keep their cut path.
    CAreaVirevevo *MirrorAreaRect(CAreaVirevevo *area) const override;

    // ---- The screen (KippelDrawing.cpp) ----
    // The faceplate and the caps on the screen, a white plate on paper; then outlines and
    // the lit bars at the top or, sideways, at the side.
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The plate in the inlay colour; inlay group 15 hatched in red unless embedded.
    void DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Every area's cap, its grey bar and, when excluded, the exclusion mark.
    void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The lit bars over the caps' tops.
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;
    // The lit bars at the caps' right edges.
    void DrawButtonIndicators(PaintContext &dc, const CPanelDocument &doc);
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    // Black on a white cap, else white; none while the snapshot is taken.
    void DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex) override;

    // ---- Paper (KippelPrint.cpp) ----
    // The caps and the bar frames at their tops, in the current pen, layout units.
    void DrawButtonOutlines(PaintContext &dc, const CPanelDocument &doc);
    void DrawPanelPrint(PaintContext &dc, int page, int pageCount) override;

private:
    // Display units on the screen; paper draws layout units as they are.
    RECT Shown(const PaintContext &dc, RECT layout) const;
    void FillLitBars(PaintContext &dc, bool sideways);

    const KippelTraits &m_traits;
};
