#pragma once

#include "virevevo/panel/text/AreaTextAnswer.h"

#include <optional>

class CAreaVirevevo;

// What the view does for a panel whose areas are edited in the area text dialogs rather
// than the button-text dialog (the modules, the paper inserts' group titles). The shell's
// view implements it beside IPanelView; a panel asks its view for it and treats a view
// without it as one that shows no dialog.
class IAreaTextDialogs
{
public:
    virtual ~IAreaTextDialogs() = default;

    // Runs an area text dialog on `area`, whose index in the panel is `areaIndex` (-1 for
    // an area the panel keeps apart, a group title): the multi-line one when `multiLine`,
    // which needs the index, else the one-line one; nothing when it was cancelled.
    virtual std::optional<SAreaTextAnswer> RunAreaTextDialog(CAreaVirevevo &area, int areaIndex, bool multiLine) = 0;
};
