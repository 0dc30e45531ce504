#pragma once

#include "virevevo/panel/AreaTextAnswer.h"

#include <optional>

// What the view does for a panel whose areas are edited in the area text dialogs rather
// than the button-text dialog. The shell's view implements it beside IPanelView; a panel
// asks its view for it and treats a view without it as one that shows no dialog.
class IAreaTextDialogs
{
public:
    virtual ~IAreaTextDialogs() = default;

    // Runs an area text dialog on area `areaIndex`: the multi-line one when `multiLine`,
    // else the one-line one; nothing when it was cancelled.
    virtual std::optional<SAreaTextAnswer> RunAreaTextDialog(int areaIndex, bool multiLine) = 0;
};
