#pragma once

#include "virevevo/models/modules/ModuleTraits.h"
#include "virevevo/models/plus/PanelVirevevoPlus.h"

// The models drawn by the picture panel base under a class of their own.

// MERIN-13: a touch panel.
class CPanelMerin13 : public CPanelVirevevoPlus
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Merin13;
    explicit CPanelMerin13(const PanelContext &context) : CPanelVirevevoPlus(context, Traits.model) {}
};

// PELLAN-4, PELLAN-3 and PELLAN-2: the two-page panel's family on one page.
class CPanelPellan4 : public CPanelVirevevoPlus
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Pellan4;
    explicit CPanelPellan4(const PanelContext &context) : CPanelVirevevoPlus(context, Traits.model) {}
};

// JARVEL-1 to JARVEL-10: modules whose text areas are edited in the area text dialogs,
// not the button-text dialog, and only those the panel information lists as engravable
// text: an area of more than one line in the multi-line dialog, any other in the
// one-line dialog.
class CPanelJarvel : public CPanelVirevevoPlus
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Jarvel;
    explicit CPanelJarvel(const PanelContext &context) : CPanelVirevevoPlus(context, Traits.model) {}

    void EditAreaText(int areaIndex) override;
    bool CanEditAreaText(int areaIndex) const override;
};
