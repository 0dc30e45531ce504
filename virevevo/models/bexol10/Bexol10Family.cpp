/*
 * Makes the keypad's panel class and its housing pictures known to the program.
 */
#include "virevevo/models/bexol10/Bexol10Bitmaps.h"
#include "virevevo/models/bexol10/PanelBexol10.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterBexol10PanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelBexol10>();
    Bexol10Bitmaps::registerAll();
}
