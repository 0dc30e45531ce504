/*
 * Makes the keypad models available in one call, giving the panel factory its ten classes and then
 * registering their pictures; a new model class must join the list.
 */
#include "virevevo/models/keypads/FixedKeypads.h"
#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/models/keypads/PanelMirlet.h"
#include "virevevo/models/keypads/PanelOrbix.h"
#include "virevevo/models/keypads/PanelZolvar1.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterKeypadsPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelBexol1, CPanelBexol2, CPanelBexol3, CPanelBexol4, CPanelBexol5,
                                       CPanelBexol12, CPanelOppal1, CPanelOrbix, CPanelZolvar1, CPanelMirlet>();
    KeypadBitmaps::registerAll();
}
