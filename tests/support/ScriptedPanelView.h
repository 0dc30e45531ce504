#pragma once

#include "virevevo/panel/text/ButtonTextEdit.h"
#include "virevevo/panel/PanelContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A view that a test scripts: it records what the panel asks it to repaint and refresh,
// and runs the button-text dialog as the test says (cancelled unless told otherwise).
class ScriptedPanelView : public IPanelView
{
public:
    void ResetToolTipArea() override { calls << QStringLiteral("ResetToolTipArea"); }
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
    void RefreshAfterModelChange() override { calls << QStringLiteral("RefreshAfterModelChange"); }
    void RefreshButtonArea() override { calls << QStringLiteral("RefreshButtonArea"); }
    void UpdateAllViews() override { calls << QStringLiteral("UpdateAllViews"); }
    void RaiseShowOptionEvents() override { calls << QStringLiteral("RaiseShowOptionEvents"); }

    // How often the panel asked for the call named `call`.
    int count(const QString &call) const { return static_cast<int>(calls.count(call)); }

    bool shift = false;
    RECT labelArea;
    SBehaviorLegendRects legend;
    std::function<std::optional<SButtonTextEdit>(int)> dialog;
    std::vector<RECT> invalidated;
    std::vector<int> toolIds;
    std::vector<int> toolTipTiming;
    std::vector<int> dialogAreas;
    // The reset, refresh and repaint calls, in the order they came.
    QStringList calls;
};
