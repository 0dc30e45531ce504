#pragma once

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"

#include <QString>

#include <memory>

// The view's mode push-button that a panel placed on it: the panel holds it, the view
// owns its window, which goes with the handle or with the view.
class IModeButton
{
public:
    virtual ~IModeButton() = default;

    virtual void SetCaption(const QString &caption) = 0;
};

// What the view does for the panels with a mode push-button (the two-mode panels and
// the two-page panel). The shell's view implements it beside IPanelView; a panel asks its
// view for it (ModeButtonView) and works without one: no button, the rest the same.
class IModeButtonView
{
public:
    virtual ~IModeButtonView() = default;

    // Places the view's one push-button with `caption` over `rect` (pixels of the panel's
    // canvas, unscrolled), its text `pointTenths` tenths of a point high; a button made
    // before goes. Its clicks run OnSetModeButton.
    virtual std::unique_ptr<IModeButton> CreateModeButton(const QString &caption, const RECT &rect,
                                                          int pointTenths) = 0;
    // Display units to the pixels of the canvas at the document's extent.
    virtual RECT PanelRectToDevice(const RECT &rect) const = 0;
    // The handler of command 301, as a click on the push-button runs it.
    virtual void OnSetModeButton() = 0;
    // A press or a release of the left button at a point of the panel (display units),
    // as if the user had pressed or released the mouse there.
    virtual void PressButtonAt(POINT point) = 0;
    virtual void ReleaseButtonAt(POINT point) = 0;
    // The automation's SetWidth: the extent becomes `width` pixels wide and, with
    // `keepProportions`, as high as the panel's proportions make it.
    virtual void SetWidth(int width, bool keepProportions) = 0;
};

// The panel's view as a mode-button view; null without one.
IModeButtonView *ModeButtonView(const CPanelVirevevo &panel);

// How a panel's push-button looks, and when it has one.
struct SModeButtonLook
{
    // The text's height in tenths of a point: when the button is made, and when it is
    // placed anew at the view's scale.
    int createdTenths = 200;
    int placedTenths = 120;
    // The placed button's text is scaled to the document's extent; else it keeps its size.
    bool scalesPlacedText = true;
    // Standalone as well as embedded; else standalone has no button, only the view's width.
    bool standalone = true;
};

// The push-button with which a panel switches its display mode or page.
class CModePushButton
{
public:
    explicit CModePushButton(CPanelVirevevo &panel, SModeButtonLook look = {})
        : m_panel(panel)
        , m_look(look)
    {
    }

    bool Exists() const { return m_button != nullptr; }
    // Unless the button exists: the extent becomes the panel's width (unless embedded)
    // and the button is made, where the look has one, with `caption` over `layoutRect`.
    // False when it existed already.
    bool Create(const QString &caption, RECT layoutRect);
    // The button made anew at the view's current scale: `caption` over `layoutRect` in
    // the view's pixels. Nothing while there is no button.
    void Position(const QString &caption, RECT layoutRect);
    void SetCaption(const QString &caption);

private:
    // The height of area 1's first font set to `tenths` tenths of a point, scaled to
    // the extent when `scaled`.
    int FontTenths(int tenths, bool scaled) const;

    CPanelVirevevo &m_panel;
    SModeButtonLook m_look;
    std::unique_ptr<IModeButton> m_button;
};

// What the panels with a mode or page switch ask of the view.
namespace ModeDisplay {

// The whole view repaints: the picture, the indicators and every cap, not only the
// areas whose selection changed.
void RepaintWholeView(const CPanelVirevevo &panel);
// After a switch, a selected area that went out with its mode or page is released at
// its centre, so that the area that took its place becomes the selection.
void ReleaseSelectionIfTakenOut(const CPanelVirevevo &panel);
// Command 301 as a click on the push-button runs it: the view's handler; without a view
// the panel switches itself as that handler would, with no button to caption.
void RunModeCommand(CPanelVirevevo &panel);
// The picture of the current mode, the model's area sets, the whole view repainted.
void Refresh(CPanelVirevevo &panel, IModeSwitch &modes);

} // namespace ModeDisplay

// The panels that switch what they show with the view's push-button (command 301):
// the two display modes of the two-mode panels, the two pages of the two-page panel.
class CModeSwitchPanel : public CPanelVirevevo, public IModeSwitch
{
public:
    CModeSwitchPanel(const PanelContext &context, const PanelTraits &row);

    // Selecting an area that is taken out (a non-zero area state: a cap of the other
    // mode or page) runs the view's command 301, as a click on the push-button does.
    void OnAreaSelected(int areaIndex) override;
    // Both modes or pages show the same areas, but where a model says otherwise.
    void ApplyModeVisibility() override {}

protected:
    CModePushButton m_modeButton;
};

// The panels with the two display modes, adjust and preset, and the view's push-button
// that switches them: the touch panel with two modes and the lighting wall boxes. A
// model gives the button's place and its own picture and area sets for each mode
// (SetPanelBitmapId, ApplyModeVisibility); a click on a cap, or a key, repaints the
// whole view. The mode is not saved: every new or opened layout starts in adjust mode.
class CTwoModePanel : public CModeSwitchPanel
{
public:
    static constexpr int AdjustMode = 24;
    static constexpr int PresetMode = 23;

    // `modeButtonRect` in layout units.
    CTwoModePanel(const PanelContext &context, const PanelTraits &row, RECT modeButtonRect);

    int Mode() const { return m_nMode; }
    // The caption of the button in `mode`: the mode it leads to.
    static QString ModeButtonCaption(int mode);
    // The caption the button is first made with.
    static QString NewModeButtonCaption();

    void CreateModeButton() override;
    void PositionModeButton() override;
    void ToggleMode() override;
    void RefreshModeDisplay() override;
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    void OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc) override;

protected:
    int m_nMode = AdjustMode;

private:
    RECT m_modeButtonRect;
};
