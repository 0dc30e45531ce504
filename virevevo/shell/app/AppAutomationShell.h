#pragma once

#include "virevevo/automation/AutomationShell.h"

class CVirevevoApp;
class CVirevevoView;

// What the automation asks of the application, its main window and its view, answered
// by the running program.
class CAppAutomationShell : public IAutomationShell
{
public:
    explicit CAppAutomationShell(CVirevevoApp &app) : m_app(app) {}

    POINT ClientToPanelPoint(POINT p) const override;
    bool IsScaledToFit() const override;
    int LogPixelsX() const override;
    int LogPixelsY() const override;
    SIZE ClientSize() const override;
    int BehaviorLegendHeight() const override;
    int LabelStripHeight() const override;
    int ChooserBoxHeight() const override;
    QImage CaptureSnapshot() const override;

    void PrintPanel(bool direct) override;
    void RunPrintSetup() override;

    qint32 MainWindowHandle() const override;
    bool GetShowExcludeWarning() const override;
    void SetShowExcludeWarning(bool show) override;
    void SetHostParent(qint32 handle) override;
    void SetAreaToolTips(bool on) override;
    void ActivateItem() override;

private:
    // The view of the document served: a host's run has made it before serving.
    CVirevevoView &view() const;

    CVirevevoApp &m_app;
};
