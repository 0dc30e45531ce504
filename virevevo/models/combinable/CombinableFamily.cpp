/*
 * Registers the combinable buttons panel class with the panel factory.
 */
#include "virevevo/models/combinable/CombinableButtonsPanel.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterCombinablePanelFamily()
{
    PanelFactory::RegisterPanelClasses<CCombinableButtonsPanel>();
}
