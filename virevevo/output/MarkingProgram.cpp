#include "virevevo/output/NoMarkingControl.h"

#include "virevevo/document/DocumentHelpers.h"

#include <QObject>

bool NoMarkingControl::SendLayout(const QString & /*layoutPath*/, short /*mode*/)
{
    Tell();
    return false;
}

void NoMarkingControl::OpenMarkingApplication()
{
    Tell();
}

void NoMarkingControl::Tell() const
{
    ShowMessageBox(m_messages,
                   QObject::tr("No laser marking control is installed on this system, so nothing can be sent to "
                               "the laser marking application."),
                   true, MessageIcon::Information);
}
