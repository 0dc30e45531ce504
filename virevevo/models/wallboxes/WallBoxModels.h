#pragma once

#include "virevevo/models/wallboxes/PanelWallBox.h"

// The wall boxes shown by a picture: each is its row of the wall boxes' table and a
// constructor. A class derived from another differs only in its row, so that each model
// has a class of its own.

// DORNIX-1 and DORNIX-6: two master caps, and a preset and an adjust pair at the same places.
class CPanelDornix1 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix1;
    explicit CPanelDornix1(const PanelContext &context) : CPanelWallBox(context, Traits) {}
};

// DORNIX-21: two preset and two adjust caps at the same places, and an indicator.
class CPanelDornix21 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix21;
    explicit CPanelDornix21(const PanelContext &context) : CPanelWallBox(context, Traits) {}

protected:
    CPanelDornix21(const PanelContext &context, const WallBoxTraits &traits) : CPanelWallBox(context, traits) {}
};

class CPanelDornix22 : public CPanelDornix21
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix22;
    explicit CPanelDornix22(const PanelContext &context) : CPanelDornix21(context, Traits) {}
};

// DORNIX-23: one preset and one adjust cap at the same place, and an indicator.
class CPanelDornix23 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix23;
    explicit CPanelDornix23(const PanelContext &context) : CPanelWallBox(context, Traits) {}

protected:
    CPanelDornix23(const PanelContext &context, const WallBoxTraits &traits) : CPanelWallBox(context, traits) {}
};

class CPanelDornix24 : public CPanelDornix23
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix24;
    explicit CPanelDornix24(const PanelContext &context) : CPanelDornix23(context, Traits) {}
};

// DORNIX-27: the Dornix23 box with pictures of its own.
class CPanelDornix27 : public CPanelDornix23
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix27;
    explicit CPanelDornix27(const PanelContext &context) : CPanelDornix23(context, Traits) {}
};

class CPanelDornix28 : public CPanelDornix23
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix28;
    explicit CPanelDornix28(const PanelContext &context) : CPanelDornix23(context, Traits) {}
};

// DORNIX-17 and DORNIX-19: three preset and three adjust caps, and an indicator.
class CPanelDornix17 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix17;
    explicit CPanelDornix17(const PanelContext &context) : CPanelWallBox(context, Traits) {}
};

// DORNIX-18 and DORNIX-20: two preset and two adjust caps, and an indicator.
class CPanelDornix18 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix18;
    explicit CPanelDornix18(const PanelContext &context) : CPanelWallBox(context, Traits) {}
};

// DORNIX-25: three caps and an indicator; it keeps a mode but has one picture and no button.
class CPanelDornix25 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix25;
    explicit CPanelDornix25(const PanelContext &context) : CPanelWallBox(context, Traits) {}

protected:
    CPanelDornix25(const PanelContext &context, const WallBoxTraits &traits) : CPanelWallBox(context, traits) {}
};

class CPanelDornix26 : public CPanelDornix25
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix26;
    explicit CPanelDornix26(const PanelContext &context) : CPanelDornix25(context, Traits) {}
};

// DORNIX-7: its faceplate drawn as the panel base draws one, without indicators.
class CPanelDornix7 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix7;
    explicit CPanelDornix7(const PanelContext &context) : CPanelWallBox(context, Traits) {}
};

// DORNIX-8: two caps and an indicator.
class CPanelDornix8 : public CPanelWallBox
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix8;
    explicit CPanelDornix8(const PanelContext &context) : CPanelWallBox(context, Traits) {}

protected:
    CPanelDornix8(const PanelContext &context, const WallBoxTraits &traits) : CPanelWallBox(context, traits) {}
};

class CPanelDornix9 : public CPanelDornix8
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix9;
    explicit CPanelDornix9(const PanelContext &context) : CPanelDornix8(context, Traits) {}
};

// DORNIX-10: the Dornix8 box with a picture of its own.
class CPanelDornix10 : public CPanelDornix8
{
public:
    static constexpr const WallBoxTraits &Traits = WallBoxTable::Dornix10;
    explicit CPanelDornix10(const PanelContext &context) : CPanelDornix8(context, Traits) {}
};
