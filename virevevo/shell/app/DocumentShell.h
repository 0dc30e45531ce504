#pragma once

#include "virevevo/document/LayoutFileShell.h"

class CVirevevoApp;

// What saving, opening and exporting a layout ask of the shell: the file prompts, the
// title and the view's picture of the panel.
class CDocumentShell : public ILayoutFileShell
{
public:
    explicit CDocumentShell(CVirevevoApp &app) : m_app(app) {}

    // The panel's warnings about blank buttons, before a save.
    void ShowOrderWarnings() override;
    void UpdateTitle(bool named) override;
    QString PromptLayoutPath(const QString &folder) override;
    QString PromptJpegPath(const QString &folder) override;
    QString PromptMacroPath(const QString &folder) override;
    // The view's snapshot, with the area outlines left out.
    QImage CapturePanel() override;

private:
    CVirevevoApp &m_app;
};
