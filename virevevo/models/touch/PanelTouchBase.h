#pragma once

#include "virevevo/models/touch/TouchTraits.h"
#include "virevevo/panel/PanelVirevevo.h"

// The base of the touch-panel bezels: the engraved text areas and hard buttons around a
// touch screen, each one area record from the device database. Everything in which the
// models differ as data (areas, text limits, pictures, offsets, cap shapes, outlines and
// frames) is read from the model's row of the touch panels' table (TouchTraits.h).
class CPanelTouchBase : public CPanelVirevevo
{
public:
    const TouchTraits &Row() const { return m_traits; }

    // ---- Text limits (PanelTouchBase.cpp) ----
    int GetMaxCharsPerLine(int areaIndex) const override;
    int GetMaxTextHeight(int areaIndex) const override;
    int GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const override;
    IFontSizeChooser *SetNumberComboRange(IFontSizeChooser *chooser) override;

    // The two laser modes show the row's mode picture.
    bool InPictureMode() const override { return InLaserMode(); }
    // The finish's printed picture, else the row's.
    int GetPanelImageId() const override;
    QColor GetTextColor(bool printing) const override;

    // ---- Drawing (TouchDrawing.cpp) ----
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    void DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex) override;
    // Frames and double clicks reach the areas up to LastReachableAreaIndex.
    void DrawAreaFrames(PaintContext &dc, RECT update) override;
    void OnDoubleClick(unsigned flags, int x, int y) override;
    int LastReachableAreaIndex() const;

protected:
    CPanelTouchBase(const PanelContext &context, const TouchTraits &traits);

    // Whether the document is in one of the two laser modes in which some models draw
    // their caps themselves.
    bool InLaserMode() const;

private:
    const TouchTraits &m_traits;
};
