#pragma once

#include "virevevo/models/kippel/KippelAreas.h"
#include "virevevo/models/kippel/PanelKippelBase.h"

// The Kippel keypads and the two wall keypads on the Kippel base: each is its row of the
// Kippel table, a constructor that gives it areas of its own class, and, for the
// keypads with fixed legends, the legends.

class CPanelKippel1 : public CPanelKippelBase
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel1;
    explicit CPanelKippel1(const PanelContext &c) : CPanelKippelBase(c, Traits)
    {
        CreateModelAreas<CAreaKippel1>(Traits.model.lastIndex);
    }
};

class CPanelKippel2 : public CPanelKippelBase
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel2;
    explicit CPanelKippel2(const PanelContext &c) : CPanelKippelBase(c, Traits)
    {
        CreateModelAreas<CAreaKippel2>(Traits.model.lastIndex);
    }
};

class CPanelKippel3 : public CPanelKippelBase
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel3;
    explicit CPanelKippel3(const PanelContext &c) : CPanelKippelBase(c, Traits)
    {
        CreateModelAreas<CAreaKippel3>(Traits.model.lastIndex);
    }
};

class CPanelKippel4 : public CPanelKippelBase
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel4;
    explicit CPanelKippel4(const PanelContext &c) : CPanelKippelBase(c, Traits)
    {
        CreateModelAreas<CAreaKippel4>(Traits.model.lastIndex);
    }
};

class CPanelKippel5 : public CPanelKippelBase
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel5;
    explicit CPanelKippel5(const PanelContext &c) : CPanelKippelBase(c, Traits)
    {
        CreateModelAreas<CAreaKippel5>(Traits.model.lastIndex);
    }
};

// A keypad whose twelve keys carry the fixed legends its row names. The legends are the
// layout's text from the start, after every opening and after any setter: the user
// cannot type over them, and drawing changes nothing.
class CPanelKippelLegends : public CPanelKippelBase
{
public:
    CPanelKippelLegends(const PanelContext &context, const KippelTraits &traits);

    bool InitNewLayout() override;
    // A saved layout's fonts are its last part to be read.
    void SetupAreaFonts(const std::vector<SSavedFontRow> &rows) override;
    bool CanEditAreaText(int areaIndex) const override;
    void ShowInputDialog(int areaIndex) override;
    // Sets the legends on the keys the panel has.
    void ApplyLegends();
    bool HasLegend(int areaIndex) const { return areaIndex >= 1 && areaIndex <= Row().model.lastIndex; }
};

class CPanelKippel6 : public CPanelKippelLegends
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel6;
    explicit CPanelKippel6(const PanelContext &c) : CPanelKippelLegends(c, Traits)
    {
        CreateModelAreas<CAreaKippel6>(Traits.model.lastIndex);
    }
};

class CPanelKippel7 : public CPanelKippelLegends
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Kippel7;
    explicit CPanelKippel7(const PanelContext &c) : CPanelKippelLegends(c, Traits)
    {
        CreateModelAreas<CAreaKippel7>(Traits.model.lastIndex);
    }
};

class CPanelRadova6 : public CPanelKippelLegends
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Radova6;
    explicit CPanelRadova6(const PanelContext &c) : CPanelKippelLegends(c, Traits)
    {
        CreateModelAreas<CAreaRadova6>(Traits.model.lastIndex);
    }
};

class CPanelRadova7 : public CPanelKippelLegends
{
public:
    static constexpr const KippelTraits &Traits = KippelTable::Radova7;
    explicit CPanelRadova7(const PanelContext &c) : CPanelKippelLegends(c, Traits)
    {
        CreateModelAreas<CAreaRadova7>(Traits.model.lastIndex);
    }
};
