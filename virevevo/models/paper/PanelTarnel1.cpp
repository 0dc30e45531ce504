/*
 * Chooses the picture id from a white or black bezel before the base's step runs; other colours
 * leave it unchanged here.
 */
#include "virevevo/models/paper/PaperModels.h"

#include "virevevo/panel/PanelDocument.h"

void CPanelTarnel1::SetPanelBitmapId()
{
    SPanelInfo &info = GetActiveVirevevoDoc()->m_PanelInfo;
    if (info.BezelColorId == WhiteBezel)
        info.PanelImageResId = PaperBitmaps::Tarnel1White;
    else if (info.BezelColorId == BlackBezel)
        info.PanelImageResId = PaperBitmaps::Tarnel1Black;
    CPanelPrintableBase::SetPanelBitmapId();
}
