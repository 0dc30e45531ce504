#include "virevevo/panel/PanelVirevevo.h"

int CPanelVirevevo::GetPositionCode(const SAreaRecord &area) const
{
    int tens = 20;
    switch (area.JustificationHorz) {
    case 0: tens = 10; break;
    case 2: tens = 30; break;
    default: break;
    }
    int thousands = 2000;
    switch (area.JustificationVert) {
    case 0: thousands = 3000; break;
    case 8: thousands = 1000; break;
    default: break;
    }
    return tens + thousands;
}

int CPanelVirevevo::SetAlignmentFromPositionCode(int code, SAreaRecord *area) const
{
    const int thousands = (code / 1000) * 1000;
    const int rest = code - thousands;
    // A code this program never writes (another writer's) leaves the text centred, as
    // the text dialog shows it: no other value places the text inside its area.
    constexpr int centred = 1;
    constexpr int unknown = 4;
    const int vertical = thousands == 1000 ? 8 : thousands == 2000 ? 4 : thousands == 3000 ? 0 : unknown;
    const int horizontal = rest == 10 ? 0 : rest == 20 ? 1 : rest == 30 ? 2 : centred;
    const bool verticalKnown = thousands >= 1000 && thousands <= 3000;
    const bool horizontalKnown = rest == 10 || rest == 20 || rest == 30;
    if (!verticalKnown && !horizontalKnown) {
        // A bare alignment, as the oldest files hold it.
        area->JustificationHorz = code >= 0 && code <= 2 ? code : centred;
        area->JustificationVert = 4;
        return unknown;
    }
    area->JustificationHorz = horizontal;
    area->JustificationVert = vertical;
    return horizontal;
}
