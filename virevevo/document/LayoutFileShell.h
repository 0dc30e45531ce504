#pragma once

#include <QImage>
#include <QString>

// What saving, opening and exporting a layout ask of the shell: its prompts, the title
// bar and the picture of the panel. The application installs one; tests script it.
class ILayoutFileShell
{
public:
    virtual ~ILayoutFileShell() = default;
    // The panel's order warnings and the exclude-warning question, before a save.
    virtual void ShowOrderWarnings() = 0;
    virtual void UpdateTitle(bool named) = 0;
    // The Save As prompt for a layout, starting in `folder`; empty when cancelled.
    virtual QString PromptLayoutPath(const QString &folder) = 0;
    // The Save As prompt for a JPEG picture, starting in `folder`; empty when cancelled.
    virtual QString PromptJpegPath(const QString &folder) = 0;
    // The prompt for a vector engraver's macro file, starting in `folder`; empty when cancelled.
    virtual QString PromptMacroPath(const QString &folder) = 0;
    // The panel as the view draws it; a null image when there is no view.
    virtual QImage CapturePanel() = 0;
};
