/*
 * Passes the document's stored file path, not its contents, to the marking host and returns the
 * host's answer unchanged.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/order/LaserMarkingHost.h"
#include "virevevo/panel/PanelDocument.h"

bool CPanelVirevevo::SendTextToRofin(int mode, ILaserMarkingHost &host)
{
    return host.SendLayout(Doc().m_PanelInfo.FilePath, static_cast<short>(mode));
}

void CPanelVirevevo::OpenRofinMarkingApp(ILaserMarkingHost &host)
{
    host.OpenMarkingApplication();
}
