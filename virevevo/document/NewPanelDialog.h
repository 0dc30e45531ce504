#pragma once

#include "virevevo/records/LayoutControlSettings.h"
#include "virevevo/records/PanelInfo.h"
#include "virevevo/records/PanelLayoutInfo.h"

#include <QString>

// What the user chose in the new-panel dialog.
struct SNewPanelChoice
{
    SPanelInfo panelInfo;
    SPanelLayoutInfo layout;
    SLayoutControlSettings layoutControl;
    // The user chose "Open an existing Dovizero file"; the dialog opened it itself.
    bool openExisting = false;
};

// The new-panel dialog, which the shell provides; tests script it.
class INewPanelDialog
{
public:
    virtual ~INewPanelDialog() = default;
    // False when the user left the dialog without a panel.
    virtual bool exec(const QString &caption, int mode, SNewPanelChoice *choice) = 0;
};
