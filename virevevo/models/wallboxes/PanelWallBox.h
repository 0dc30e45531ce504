#pragma once

#include "virevevo/models/wallboxes/WallBoxTraits.h"
#include "virevevo/panel/capabilities/ModePanel.h"

// The base of the lighting wall boxes shown by a picture: a few caps on a small plate.
// What the models differ in (their caps, pictures, display modes and drawing) is read
// from the model's row of the wall boxes' table (WallBoxTraits.h). Every wall box is a
// two-mode panel of the core; a row of one mode keeps none of its mode operations, and
// one that keeps only the mode has no button and no area sets.
class CPanelWallBox : public CTwoModePanel
{
public:
    // On the plate below the caps, layout units.
    static constexpr RECT ModeButtonRect{650, -3550, 2050, -3800};

    const WallBoxTraits &Row() const { return m_traits; }

    // ---- Pictures and drawing (WallBoxDrawing.cpp) ----
    // A two-mode box out of adjust mode shows the row's preset picture.
    bool InPictureMode() const override { return HasTwoModes() && m_nMode != AdjustMode; }
    // The bezel, the picture in the bezel's contrast, the outlines and the lit indicators;
    // or, drawn as a faceplate, the panel base's faceplate pass and the outlines.
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Fills the whole area of each indicator (an area outside the tab order) whose level
    // is 1 to 100.
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;
    // A click or a key may light or clear indicators anywhere on the plate: the whole view
    // is repainted, the picture with it.
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    void OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc) override;

    // ---- Display modes (WallBoxModes.cpp) ----
    void CreateModeButton() override;
    void PositionModeButton() override;
    void ToggleMode() override;
    // The active set of the current mode in the layout and selectable, the other set
    // excluded.
    void ApplyModeVisibility() override;
    void OnAreaSelected(int areaIndex) override;

protected:
    CPanelWallBox(const PanelContext &context, const WallBoxTraits &traits);

    bool HasTwoModes() const { return m_traits.modes == WallBoxModes::Two; }
    bool HasMode() const { return m_traits.modes != WallBoxModes::One; }

private:
    const WallBoxTraits &m_traits;
};
