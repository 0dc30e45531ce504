/*
 * Makes the paper-insert panels available to the program: one call registers their classes with
 * the panel factory, then the pictures they name by id.
 */
#include "virevevo/models/paper/GroupTitleModels.h"
#include "virevevo/models/paper/PaperBitmaps.h"
#include "virevevo/models/paper/PaperModels.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterPaperPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanel4X2, CPanel5X1, CPanel7X2, CPanel8X8, CPanelSopel1, CPanelSopel,
                                       CPanelLumova1, CPanelTarnel1, CPaperGroupTitlePanelBase, CPanelNiskel7,
                                       CPanelNiskel6>();
    PaperBitmaps::registerAll();
}
