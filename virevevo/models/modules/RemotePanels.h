#pragma once

#include "virevevo/models/modules/ModuleTraits.h"
#include "virevevo/panel/PanelVirevevo.h"

// The handheld and table-top remotes: plain areas from the device database on their
// faceplate picture, which shows the caps; the row says whether the caps are outlined
// over it.
class CPanelRemote : public CPanelVirevevo
{
public:
    CPanelRemote(const PanelContext &context, const ModuleTraits &traits);

    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;

private:
    const ModuleTraits &m_traits;
};

// TOBRIN-2: sixteen caps, outlined.
class CPanelTobrin2 : public CPanelRemote
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Tobrin2;
    explicit CPanelTobrin2(const PanelContext &context) : CPanelRemote(context, Traits) {}
};

// TOBRIN-1: nine caps, shown by the picture alone.
class CPanelTobrin1 : public CPanelRemote
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Tobrin1;
    explicit CPanelTobrin1(const PanelContext &context) : CPanelRemote(context, Traits) {}
};

// LORVEX-5: eight caps on a table-top remote, outlined.
class CPanelLorvex5 : public CPanelRemote
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Lorvex5;
    explicit CPanelLorvex5(const PanelContext &context) : CPanelRemote(context, Traits) {}
};
