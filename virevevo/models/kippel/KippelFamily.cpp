/*
 * Registers the family's fifteen panel classes with the panel factory, then the Radova bitmaps; a
 * new model of the family has to be added to this list.
 */
#include "virevevo/models/kippel/KippelModels.h"
#include "virevevo/models/kippel/RadovaBitmaps.h"
#include "virevevo/models/kippel/RadovaModels.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterKippelPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelKippel1, CPanelKippel2, CPanelKippel3, CPanelKippel4, CPanelKippel5,
                                       CPanelKippel6, CPanelKippel7, CPanelRadova6, CPanelRadova7, CPanelRadova1,
                                       CPanelRadova2, CPanelRadova3, CPanelRadova4, CPanelRadova5, CPanelSivern>();
    RadovaBitmaps::registerAll();
}
