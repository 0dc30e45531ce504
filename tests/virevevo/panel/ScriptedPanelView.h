#pragma once

#include "virevevo/panel/ButtonTextEdit.h"
#include "virevevo/panel/PanelContext.h"

#include <functional>
#include <optional>
#include <vector>

// A view that a test scripts: it records what the panel asks it to repaint and runs the
// button-text dialog as the test says (cancelled unless told otherwise).
class ScriptedPanelView : public IPanelView
{
public:
    void ResetToolTipArea() override {}
    void InvalidateDeviceRect(const RECT &rect) override { invalidated.push_back(rect); }
    bool IsShiftDown() const override { return shift; }
    RECT GetLabelAreaRect() const override { return labelArea; }
    void AddAreaToolTip(int toolId) override { toolIds.push_back(toolId); }
    void SetToolTipTiming(int initialMs, int reshowMs, int autoPopMs, int maxWidth) override
    {
        toolTipTiming = {initialMs, reshowMs, autoPopMs, maxWidth};
    }
    SBehaviorLegendRects GetBehaviorLegendRects() const override { return legend; }
    std::optional<SButtonTextEdit> RunButtonTextDialog(int areaIndex) override
    {
        dialogAreas.push_back(areaIndex);
        return dialog ? dialog(areaIndex) : std::nullopt;
    }

    bool shift = false;
    RECT labelArea;
    SBehaviorLegendRects legend;
    std::function<std::optional<SButtonTextEdit>(int)> dialog;
    std::vector<RECT> invalidated;
    std::vector<int> toolIds;
    std::vector<int> toolTipTiming;
    std::vector<int> dialogAreas;
};
