/*
 * Makes the panel classes known to PanelFactory and registers the family's bitmaps.
 */
#include "virevevo/models/orbel/OrbelBitmaps.h"
#include "virevevo/models/orbel/PanelOrbel.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterOrbelPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelOrbel, CPanelBexol8>();
    OrbelBitmaps::registerAll();
}
