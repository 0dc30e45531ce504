/*
 * Makes the module family known to the program in one call: its panel classes go to the factory,
 * and the pictures its table names by id to the program's bitmaps.
 */
#include "virevevo/models/modules/ModuleBitmaps.h"
#include "virevevo/models/modules/ModulePlusPanels.h"
#include "virevevo/models/modules/PanelLorvex12.h"
#include "virevevo/models/modules/PanelPellan1.h"
#include "virevevo/models/modules/RemotePanels.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterModulesPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelTobrin2, CPanelTobrin1, CPanelLorvex5, CPanelLorvex12, CPanelPellan1,
                                       CPanelMerin13, CPanelPellan4, CPanelJarvel>();
    ModuleBitmaps::registerAll();
}
