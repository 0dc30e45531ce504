#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

// The Kippel family's split of an area into two lines: the upper half starts 150 below
// the area's top.
void SplitKippelRect(CAreaVirevevo &area);

class CAreaKippel5 : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;
    void SplitRect() override { SplitKippelRect(*this); }
};

// The smaller Kippel keypads' areas; KIPPEL-1's start stacked on two lines.
class CAreaKippel1 : public CAreaKippel5
{
public:
    explicit CAreaKippel1(CPanelVirevevo *panel = nullptr) : CAreaKippel5(panel) { IsVertical = 1; }
};

template <int Tag>
class CAreaKippelSmall : public CAreaKippel5
{
public:
    using CAreaKippel5::CAreaKippel5;
};
using CAreaKippel2 = CAreaKippelSmall<2>;
using CAreaKippel3 = CAreaKippelSmall<3>;
using CAreaKippel4 = CAreaKippelSmall<4>;

// The areas of the keypads with fixed legends split as the others do.
template <int Tag>
class CAreaKippelSplit : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;
    void SplitRect() override { SplitKippelRect(*this); }
};
using CAreaKippel6 = CAreaKippelSplit<6>;
using CAreaKippel7 = CAreaKippelSplit<7>;
using CAreaRadova6 = CAreaKippelSplit<16>;
using CAreaRadova7 = CAreaKippelSplit<17>;

// The Radova wall keypads' areas are plain areas, each model its own class.
template <int Tag>
class CAreaRadova : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;
};
using CAreaRadova1 = CAreaRadova<1>;
using CAreaRadova2 = CAreaRadova<2>;
using CAreaRadova3 = CAreaRadova<3>;
using CAreaRadova4 = CAreaRadova<4>;
using CAreaRadova5 = CAreaRadova<5>;
