#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

// The panels whose view's push-button (command 301) switches what they show: the two
// display modes of the two-mode panels and the lighting wall boxes, the run and set modes
// of the run/set box, the two pages of the two-page panel (ModePanel.h holds the button
// and the core's bodies). Reached through `As` (PanelCapability.h): the layout's set-up
// makes the button, the view and the automation place it anew, the command and the
// automation's selection switch.
class IModeSwitch
{
public:
    virtual ~IModeSwitch() = default;

    // A new or opened layout: the button where the model puts one, and the mode or page
    // the layout starts in, shown.
    virtual void CreateModeButton() = 0;
    // The button made anew where the view now shows its place; nothing without one.
    virtual void PositionModeButton() = 0;
    // Command 301: the other mode or page, where the model has one, shown.
    virtual void ToggleMode() = 0;
    // Selecting an area that is taken out (a cap of the other mode or page) acts as a
    // click on the button.
    virtual void OnAreaSelected(int areaIndex) = 0;
    // Shows the picture and the areas of the current mode or page and repaints the whole
    // view.
    virtual void RefreshModeDisplay() = 0;
    // The areas of the current mode in the layout and selectable, the other mode's out;
    // the device database's rows have just set them all.
    virtual void ApplyModeVisibility() = 0;
};

// The models whose button the command switches; the wall boxes of one mode share the
// class, and have neither button nor switch.
template <>
inline constexpr ModelTest OfferedWhen<IModeSwitch> = &ModelTests::HasModeButton;
