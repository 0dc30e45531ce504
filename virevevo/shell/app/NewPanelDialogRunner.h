#pragma once

#include "virevevo/document/NewPanelDialog.h"
#include "virevevo/panel/rows/FinishChoice.h"

class CVirevevoApp;

// Runs the new-panel dialog for the document (a new layout) and for the panel (its
// faceplate/trim), over the main window.
class CNewPanelDialogRunner : public INewPanelDialog, public IFacePlateTrimDialog
{
public:
    explicit CNewPanelDialogRunner(CVirevevoApp &app) : m_app(app) {}

    bool exec(const QString &caption, int mode, SNewPanelChoice *choice) override;
    bool RunFacePlateTrim(const QString &caption, SPanelInfo *info) override;

private:
    CVirevevoApp &m_app;
};
