#pragma once

#include "virevevo/models/keypads/KeypadTraits.h"
#include "virevevo/panel/PanelVirevevo.h"

// The base of the keypad models whose caps are engraved: every cap and text area is one
// plain area record from the device database. It fixes a keypad cap's text limits and
// the drawing order: bezel, caps, the picture with its white left out, the cap outlines
// and the indicator bars. The outline and bar geometry in which the models differ is
// read from the model's row of the keypads' table (KeypadTraits.h); the panel base
// answers the rest of the row.
class CPanelBexolBase : public CPanelVirevevo
{
public:
    CPanelBexolBase(const PanelContext &context, const KeypadTraits &traits);

    const KeypadTraits &Row() const { return m_traits; }

    // ---- Text limits (PanelBexolBase.cpp) ----
    // 7 on a cap; 8 on a text area, 14 on text area 36.
    int GetMaxCharsPerLine(int areaIndex) const override;
    // The row's measured blanks.
    int GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const override;

    // ---- Drawing (BexolDrawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Every area is outlined, cap or text area, around its rectangle grown as the row says.
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    // The row's bar at each cap with an analog level.
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;

private:
    const KeypadTraits &m_traits;
};

// What a keypad row shares with models on other bases.
namespace KeypadRow {
// The area's outline grown as `growth` says, in layout units.
RECT GrownOutline(const RECT &area, const OutlineGrowth &growth);
// The row's bar at a cap, in display units.
RECT ShownBar(const CPanelVirevevo &panel, const RECT &area, const IndicatorBar &bar);
} // namespace KeypadRow
