/*
 * Registers the keypad's panel class with the factory, then its bitmaps.
 */
#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/models/vistrel/VistrelBitmaps.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterVistrelPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelVistrel1>();
    VistrelBitmaps::registerAll();
}
