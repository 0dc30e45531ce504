#pragma once

#include "virevevo/document/ShellViewOptions.h"

// The main frame's View options as a test sets them; areas, text and the panel shown,
// lines not, unless it says otherwise.
class ScriptedViewOptions : public IShellViewOptions
{
public:
    bool ShowAreas() const override { return areas; }
    bool ShowText() const override { return text; }
    bool ShowLines() const override { return lines; }
    bool ShowPanel() const override { return panel; }

    bool areas = true;
    bool text = true;
    bool lines = false;
    bool panel = true;
};
