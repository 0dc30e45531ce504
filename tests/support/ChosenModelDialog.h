#pragma once

#include "virevevo/document/NewPanelDialog.h"

// The new-panel dialog of a user who chooses `answer` at once.
class ChosenModelDialog : public INewPanelDialog
{
public:
    bool exec(const QString &, int, SNewPanelChoice *choice) override
    {
        *choice = answer;
        return true;
    }
    SNewPanelChoice answer;
};
