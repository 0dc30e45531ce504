/*
 * Serves the document's file code with what needs a window: warnings, the title, save prompts and
 * a picture of the panel. The document and the frame are looked up through the application on each
 * call, so this object can be built before either exists.
 */
#include "virevevo/shell/app/DocumentShell.h"

#include "platform/FileChooser.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

void CDocumentShell::ShowOrderWarnings()
{
    CVirevevoDoc *doc = m_app.GetActiveDocument();
    if (doc && doc->m_pPanel)
        doc->m_pPanel->GetOrderWarnings();
}

void CDocumentShell::UpdateTitle(bool named)
{
    if (CVirevevoDoc *doc = m_app.GetActiveDocument())
        doc->UpdateTitle(named);
}

QString CDocumentShell::PromptLayoutPath(const QString &folder)
{
    // The last argument is the suffix without its dot; the filter carries the pattern.
    return m_app.FileChooser().saveFile(QStringLiteral("Save As"), folder, QStringLiteral("Dovizero Files (*.egr)"),
                                        QStringLiteral("egr"));
}

QString CDocumentShell::PromptJpegPath(const QString &folder)
{
    return m_app.FileChooser().saveFile(QStringLiteral("Export to JPEG"), folder,
                                        QStringLiteral("Dovizero Graphic Files (*.jpg)"), QStringLiteral("jpg"));
}

QString CDocumentShell::PromptMacroPath(const QString &folder)
{
    return m_app.FileChooser().saveFile(QStringLiteral("Export to Xenetech Macro"), folder,
                                        QStringLiteral("Xenetech Macro Files (*.xem)"), QStringLiteral("xem"));
}

QImage CDocumentShell::CapturePanel()
{
    CMainFrame *frame = m_app.GetMainFrame();
    // Without a frame there is nothing to draw, and the caller gets a null image.
    if (!frame)
        return QImage();
    // The user's setting is remembered first, because the outlines must be off while the snapshot
    // is redrawn and back as they were afterwards.
    const bool showAreas = frame->ShowAreas();
    frame->SetShowAreas(false);
    const QImage picture = frame->GetActiveView().RefreshSnapshot();
    frame->SetShowAreas(showAreas);
    return picture;
}
