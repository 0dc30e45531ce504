/*
 * Runs the engraver commands on the panel the document holds at the time of the call. The macro
 * path settles a file name first and then lets the panel write the file; the laser path makes sure
 * the file on disk matches the layout before the panel is asked to send it.
 */
#include "virevevo/output/EngraverCommands.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/LayoutFileShell.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/ButtonTextFit.h"

#include <QObject>

EngraverCommands::EngraverCommands(CVirevevoDoc &doc, ILaserMarkingHost &marking)
    : m_doc(doc)
    , m_marking(marking)
{
}

QString EngraverCommands::WriteMacroFile(bool buttons)
{
    if (!m_doc.m_pPanel)
        return QString();
    const QString path = MacroFilePath();
    // An empty path is a cancelled prompt, or no shell to ask with, so it ends without a message.
    if (path.isEmpty())
        return QString();
    QString error;
    const PanelTextMeasure measure(*m_doc.m_pPanel);
    if (m_doc.m_pPanel->WriteMacroFile(measure, buttons, path, &error))
        return path;
    ShowMessageBox(m_doc.Messages(), QObject::tr("The macro file %1 could not be written:\n%2").arg(path, error), true,
                   MessageIcon::Warning);
    return QString();
}

QString EngraverCommands::MacroFilePath() const
{
    const QString &layout = m_doc.m_PanelInfo.FilePath;
    // The ending is added to the whole file name, so "plan.abc" gives "plan.abc.xem" beside it.
    if (!layout.isEmpty() && layout != kUntitledPath)
        return layout + QStringLiteral(".xem");
    // A layout never saved has no folder: the dealer chooses where its macro file goes
    // rather than finding it in whatever folder the program was started from.
    ILayoutFileShell *shell = m_doc.LayoutFileShell();
    if (!shell)
        return QString();
    QString folder;
    m_doc.GetLastUsedPath(&folder);
    return shell->PromptMacroPath(folder);
}

bool EngraverCommands::SendTextToRofin(int mode)
{
    if (!m_doc.m_pPanel)
        return false;
    if (m_doc.IsModified()) {
        const int answer = ShowMessageBox(m_doc.Messages(),
                                          QObject::tr("The laser marking application reads the saved layout file. "
                                                      "Save your changes first?"),
                                          true, MessageIcon::Question, MessageButtons::YesNo);
        if (answer != IDYES)
            return false;
        m_doc.OnFileSave();
        // The modified flag tells whether the save took place: if it is still set, sending now
        // would engrave the older file.
        if (m_doc.IsModified())
            return false;
    }
    return m_doc.m_pPanel->SendTextToRofin(mode, m_marking);
}

void EngraverCommands::OpenRofinMarkingApp()
{
    if (m_doc.m_pPanel)
        m_doc.m_pPanel->OpenRofinMarkingApp(m_marking);
}
