/*
 * Makes the plus panel class known to the panel factory.
 */
#include "virevevo/models/plus/PanelVirevevoPlus.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterPlusPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelVirevevoPlus>();
}
