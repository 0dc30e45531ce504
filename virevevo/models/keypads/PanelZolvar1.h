#pragma once

#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/panel/capabilities/ExclusionSets.h"

// ZOLVAR-1: a handheld keypad of ten keys in two alternating sets, odd and even. Its
// face is the finish's metafile when the device database names one, otherwise a
// picture whose pure red shows the window's background colour on the screen and white
// on paper. Its keys are excluded a set at a time.
class CPanelZolvar1 : public CPanelBexolBase, public IExclusionSets
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Zolvar1;
    explicit CPanelZolvar1(const PanelContext &context);

    // ---- Face and picture (Zolvar1Drawing.cpp) ----
    // The finish's metafile, repainted at once; without one the row's pictures by the
    // bezel colour.
    void OnFinishApplied() override;
    void DrawFaceplateMetafile(PaintContext &dc) override;
    // The picture with its pure red in the window's background colour on the screen,
    // white on paper.
    void DrawPanelImageResource(PaintContext &dc, const QColor &transparent) override;
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The texts are the base's pass as it stands: the document's text colour on the
    // screen, black on paper, and the mark over every excluded key.

    // ---- Order and key sets (Zolvar1Keys.cpp) ----
    // The keys are sold in fives: "<parts> : <model id>".
    QString BuildLayoutParts(int quantity) override;
    // The model id up to its first blank, then ":2" with both sets ordered, ":1" with one
    // set partly excluded, ":0" with both.
    QString GetPartsSummary() override;
    // Excludes or includes the selected key and repaints it.
    virtual void ToggleSelectedAreaState();
    // Excludes or includes every key of a set: the odd keys for an odd `areaNumber`
    // (negative ones too), the even keys otherwise.
    virtual void ToggleAlternateAreas(int areaNumber);
    // The automation's set is the alternate keys.
    void ToggleExclusionSet(int areaIndex) override { ToggleAlternateAreas(areaIndex); }
};
