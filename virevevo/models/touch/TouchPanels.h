#pragma once

#include "virevevo/models/touch/PanelTouchBase.h"
#include "virevevo/panel/capabilities/LaserRasters.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"

// The touch-panel models: each is its row of the touch panels' table, and overrides only
// the rules in which it behaves differently.

// QUAVIN-1 and QUAVIN-2: hard buttons beside the screen, the base of three more bezels.
class CPanelQuavin3 : public CPanelTouchBase
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Quavin3;
    explicit CPanelQuavin3(const PanelContext &context) : CPanelTouchBase(context, Traits) {}

protected:
    CPanelQuavin3(const PanelContext &context, const TouchTraits &traits) : CPanelTouchBase(context, traits) {}
};

// MERIN-1: the picture under its caps, which are rounded in the laser modes.
class CPanelMerin1 : public CPanelQuavin3
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Merin1;
    explicit CPanelMerin1(const PanelContext &context) : CPanelQuavin3(context, Traits) {}
};

// MERIN-11: its picture follows the finish; pressed buttons show grey.
class CPanelMerin11 : public CPanelQuavin3
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Merin11;
    explicit CPanelMerin11(const PanelContext &context) : CPanelQuavin3(context, Traits) {}
};

// BEXOL-9 and HULVAN-8: as MERIN-11 with its own picture, printing its text black.
class CPanelBexol9 : public CPanelQuavin3
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Bexol9;
    explicit CPanelBexol9(const PanelContext &context) : CPanelQuavin3(context, Traits) {}
};

// The Merin bezels' area: a plain area record of its own class.
class CAreaMerin3 : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;
};

// MERIN-3, MERIN-4 and MERIN-5: five real-size areas; they differ in their pictures and
// in the width of their caps' outline.
class CPanelMerin3 : public CPanelTouchBase
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Merin3;
    explicit CPanelMerin3(const PanelContext &context) : CPanelTouchBase(context, Traits) {}
};

class CPanelMerin4 : public CPanelTouchBase
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Merin4;
    explicit CPanelMerin4(const PanelContext &context) : CPanelTouchBase(context, Traits) {}
};

class CPanelMerin5 : public CPanelTouchBase
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Merin5;
    explicit CPanelMerin5(const PanelContext &context) : CPanelTouchBase(context, Traits) {}
};

// The touch panels that send their texts to the laser engraver as rasters
// (TouchRasters.cpp): the texts alone at layout size, bold, a height of 80 raised to 90;
// the areas' fonts are as before afterwards.
class CPanelTouchRasters : public CPanelTouchBase, public ILaserRasters
{
public:
    // No finish refuses them.
    bool AcceptsLaserRasters() override { return true; }
    void PrintLaserRasters(PaintContext &dc) override;

protected:
    CPanelTouchRasters(const PanelContext &context, const TouchTraits &traits) : CPanelTouchBase(context, traits) {}
};

// The real-size panels with as many areas as their layout: the document's button count
// plus the spare entry, or the saved layout's count when the document names none. Their
// texts go to the engraver on a finish with an engraved label.
class CPanelRealSizeBase : public CPanelTouchRasters
{
public:
    bool EngravesOnFinish() const override;

protected:
    CPanelRealSizeBase(const PanelContext &context, const TouchTraits &traits) : CPanelTouchRasters(context, traits) {}
};

class CPanelMerin12 : public CPanelRealSizeBase
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Merin12;
    explicit CPanelMerin12(const PanelContext &context) : CPanelRealSizeBase(context, Traits) {}
};

// LORVEX-6: a finish whose name holds "Only BL" has no areas 19 and 20.
class CPanelLorvex6 : public CPanelRealSizeBase, public ISavedInLayoutFlags
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Lorvex6;
    static constexpr int FirstBlankedArea = 19;
    static constexpr int LastBlankedArea = 20;
    explicit CPanelLorvex6(const PanelContext &context) : CPanelRealSizeBase(context, Traits) {}
    // Takes the two areas out of the layout; it never puts them back.
    void OnFinishApplied() override;
    // An opened layout keeps the areas its finish took out of it.
    void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags) override;
};

// The Voskar1 bezel's area: a plain area record of its own class.
class CAreaVoskar1 : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;
};

// VOSKAR-1, VOSKAR-2, VOSKAR-3 and MERIN-2: ten buttons beside a screen, their texts
// engraved on any finish. In the laser modes it draws its bezel, screen and buttons itself
// instead of its picture.
class CPanelVoskar1 : public CPanelTouchRasters
{
public:
    static constexpr const TouchTraits &Traits = TouchTable::Voskar1;
    // The screen, in layout units.
    static constexpr RECT Screen{2000, -1000, 6750, -4500};
    explicit CPanelVoskar1(const PanelContext &context) : CPanelTouchRasters(context, Traits) {}

    bool EngravesOnFinish() const override { return true; }

    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The bezel's shape in the inlay colour; there is no hatched inlay.
    void DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
};
