#pragma once

#include "virevevo/models/paper/PanelPrintableBase.h"

// The paper-insert models on the printable base: each is its row of the paper table and
// overrides only where it behaves differently.

// HULVAN-4: six labels in two columns.
class CPanel4X2 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Grid4X2;
    explicit CPanel4X2(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// HULVAN-5: six labels in one column.
class CPanel5X1 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Grid5X1;
    explicit CPanel5X1(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// HULVAN-3: nine labels in three columns.
class CPanel7X2 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Grid7X2;
    explicit CPanel7X2(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// HULVAN-2: sixteen labels in two columns, taller than a page shares with its order form.
class CPanel8X8 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Grid8X8;
    explicit CPanel8X8(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// IVREL, IVREL-2 and DURMEL: six labels.
class CPanelSopel1 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Sopel1;
    explicit CPanelSopel1(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// ONDAL: twelve labels.
class CPanelSopel : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Sopel;
    explicit CPanelSopel(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// LUMOVA-1: six labels in one column, drawn as the printable base draws.
class CPanelLumova1 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Lumova1;
    explicit CPanelLumova1(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};

// TARNEL-1 and TARNEL-2: twenty-one labels on a bezel whose picture follows its colour;
// paper shows the document's picture.
class CPanelTarnel1 : public CPanelPrintableBase
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::Tarnel1;
    explicit CPanelTarnel1(const PanelContext &context) : CPanelPrintableBase(context, Traits) {}
};
