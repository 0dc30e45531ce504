#pragma once

#include "virevevo/panel/PanelVirevevo.h"

#include <functional>

// The base of the keypad models whose caps are engraved: every cap and text area is one
// plain area record from the device database. It fixes a keypad cap's text limits, the
// line gap, the panel picture and the drawing order: bezel, caps, the picture with its
// white left out, the cap outlines and the indicator bars. Models on it change the
// picture, the outline and bar geometry and the dialog's line count.
class CPanelBexolBase : public CPanelVirevevo
{
public:
    explicit CPanelBexolBase(const PanelContext &context);

    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexolBase"); }

    // ---- Text limits (PanelBexolBase.cpp) ----
    // 7 on a cap; 8 on a text area, 14 on text area 36.
    int GetMaxCharsPerLine(int areaIndex) const override;
    int GetMaxTextHeight(int /*areaIndex*/) const override { return 80; }
    int GetLineGap() const override { return 80; }
    // A fifth less than the base's: 1.2 measured blanks.
    int GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const override;

    void SetPanelBitmapId() override;

    // ---- Drawing (BexolDrawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Every area is outlined, cap or text area, around its rectangle grown a little.
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    // A thin bar just above each cap with an analog level.
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;

protected:
    // How an outline grows around its area: each side moves out by the size divided by
    // `widthDivisor` (`heightDivisor`), and the whole outline moves by `shiftX` to the
    // right and `shiftY` up.
    struct OutlineGrowth
    {
        int shiftX;
        int widthDivisor;
        int shiftY;
        int heightDivisor;
    };
    // Outlines areas 1..N, each grown as its index asks.
    void DrawGrownOutlines(PaintContext &dc, const std::function<OutlineGrowth(int areaIndex)> &growth) const;
    // Fills the bar `displayBar` gives (display units) of each area 1..N with an analog level.
    void FillIndicatorBars(PaintContext &dc, const std::function<RECT(const CAreaVirevevo &area)> &displayBar) const;

    // Entries 0..N, N the document's number of buttons, but never fewer than the
    // model's own `lastIndex`: a database that gives the model more buttons than its
    // table still gets an area for each.
    void CreateKeypadAreas(int lastIndex);
};

// The fixture offsets of a keypad under its own value names, `prefix` + "OFFSETX" and
// "OFFSETY"; the faceplate offsets are given no names.
void ReadKeypadOffsets(CPanelVirevevo &panel, const QString &prefix);
