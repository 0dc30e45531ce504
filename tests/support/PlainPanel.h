#pragma once

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

// A panel model with plain areas, as the simplest model class builds itself.
class PlainPanel : public CPanelVirevevo
{
public:
    explicit PlainPanel(const PanelContext &context)
        : CPanelVirevevo(context)
    {
        CreateAreas<CAreaVirevevo>(context.document->m_PanelInfo.NumButtons);
    }
};
