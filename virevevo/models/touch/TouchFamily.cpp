/*
 * Registers the ten touch-panel classes with the panel factory, then the pictures that their
 * traits rows name by number.
 */
#include "virevevo/models/touch/TouchBitmaps.h"
#include "virevevo/models/touch/TouchPanels.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterTouchPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelQuavin3, CPanelMerin1, CPanelMerin11, CPanelBexol9, CPanelMerin3,
                                       CPanelMerin4, CPanelMerin5, CPanelMerin12, CPanelLorvex6, CPanelVoskar1>();
    TouchBitmaps::registerAll();
}
