#pragma once

#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"

// The switchers' inserts: four title rows; LUMOVA-6 titles its buttons in runs of eight,
// the others by their combine groups.
class CPanelNiskel7 : public CPaperGroupTitlePanelBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Niskel7;
    explicit CPanelNiskel7(const PanelContext &context, const PaperTraits &traits = Traits)
        : CPaperGroupTitlePanelBase(context, traits)
    {
    }
};

// The matrix units' inserts: three title rows and pictures of their own.
class CPanelNiskel6 : public CPanelNiskel7
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Niskel6;
    explicit CPanelNiskel6(const PanelContext &context) : CPanelNiskel7(context, Traits) {}
};
