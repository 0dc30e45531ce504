/*
 * Makes the wall box models available to the program: one call hands each listed class to the
 * panel factory and then registers the wall box bitmaps, so a new model class has to join this
 * list.
 */
#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/models/wallboxes/WallBoxBitmaps.h"
#include "virevevo/models/wallboxes/WallBoxModels.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterWallBoxesPanelFamily()
{
    PanelFactory::RegisterPanelClasses<CPanelDornix1, CPanelDornix21, CPanelDornix22, CPanelDornix23, CPanelDornix24,
                                       CPanelDornix27, CPanelDornix28, CPanelDornix17, CPanelDornix18, CPanelDornix25,
                                       CPanelDornix26, CPanelDornix7, CPanelDornix8, CPanelDornix9, CPanelDornix10,
                                       CPanelDornix2, CPanelDornix33>();
    WallBoxBitmaps::registerAll();
}
