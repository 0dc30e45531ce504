#include "virevevo/output/EngraverCommands.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QObject>

EngraverCommands::EngraverCommands(CVirevevoDoc &doc, ILaserMarkingHost &marking)
    : m_doc(doc)
    , m_marking(marking)
{
}

bool EngraverCommands::WriteMacroFile(bool buttons)
{
    if (!m_doc.m_pPanel)
        return false;
    QString error;
    if (m_doc.m_pPanel->WriteMacroFile(buttons, &error))
        return true;
    ShowMessageBox(m_doc.Messages(),
                   QObject::tr("The macro file %1.xem could not be written:\n%2").arg(m_doc.m_PanelInfo.FilePath, error),
                   true, MessageIcon::Warning);
    return false;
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
