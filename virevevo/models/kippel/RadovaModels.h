#pragma once

#include "virevevo/models/keypads/PanelBexolBase.h"
#include "virevevo/models/kippel/KippelAreas.h"
#include "virevevo/models/kippel/KippelTraits.h"

// The Radova wall keypads with a faceplate picture, and the models with nothing to
// engrave. Each is its row of the Radova table (KippelTraits.h) and a constructor.

// RADOVA-1: the finish's faceplate picture and the outlines of its buttons; no caps.
class CPanelRadova1 : public CPanelVirevevo
{
public:
    static constexpr const KeypadTraits &Traits = RadovaTable::Radova1;
    explicit CPanelRadova1(const PanelContext &c) : CPanelVirevevo(c, Traits.model)
    {
        CreateModelAreas<CAreaRadova1>(Traits.model.lastIndex);
    }
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
};

// RADOVA-2 to RADOVA-5: the keypad base's drawing with their own outlines and, on
// RADOVA-5 only, short bars over the caps.
class CPanelRadova2 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = RadovaTable::Radova2;
    explicit CPanelRadova2(const PanelContext &c) : CPanelBexolBase(c, Traits)
    {
        CreateModelAreas<CAreaRadova2>(Traits.model.lastIndex);
    }
};

class CPanelRadova3 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = RadovaTable::Radova3;
    explicit CPanelRadova3(const PanelContext &c) : CPanelBexolBase(c, Traits)
    {
        CreateModelAreas<CAreaRadova3>(Traits.model.lastIndex);
    }
};

class CPanelRadova4 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = RadovaTable::Radova4;
    explicit CPanelRadova4(const PanelContext &c) : CPanelBexolBase(c, Traits)
    {
        CreateModelAreas<CAreaRadova4>(Traits.model.lastIndex);
    }
};

class CPanelRadova5 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = RadovaTable::Radova5;
    explicit CPanelRadova5(const PanelContext &c) : CPanelBexolBase(c, Traits)
    {
        CreateModelAreas<CAreaRadova5>(Traits.model.lastIndex);
    }
};

// SIVERN-1 to SIVERN-3: nothing to engrave. The panel keeps only the base's spare area,
// so no walk over the buttons visits anything whatever number the database gives.
class CPanelSivern : public CPanelVirevevo
{
public:
    static constexpr const KeypadTraits &Traits = RadovaTable::Sivern;
    explicit CPanelSivern(const PanelContext &c) : CPanelVirevevo(c, Traits.model) {}
};
