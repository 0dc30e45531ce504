#pragma once

#include "virevevo/models/keypads/PanelBexolBase.h"

// The fixed keypads on the keypad base: each is its row of the keypads' table, and
// overrides only the rules in which it behaves differently.

// BEXOL-1: twelve areas, the base's picture and rules.
class CPanelBexol1 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Bexol1;
    explicit CPanelBexol1(const PanelContext &context) : CPanelBexolBase(context, Traits) {}
};

// BEXOL-4: BEXOL-1 with smaller text; its layouts start from the program's template.
class CPanelBexol4 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Bexol4;
    explicit CPanelBexol4(const PanelContext &context) : CPanelBexolBase(context, Traits) {}
};

// BEXOL-2: six caps of two lines, outlined closely.
class CPanelBexol2 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Bexol2;
    explicit CPanelBexol2(const PanelContext &context) : CPanelBexolBase(context, Traits) {}
};

// BEXOL-3: four long caps (1 to 4) and four small ones (5 to 8), ordered as two parts.
class CPanelBexol3 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Bexol3;
    static constexpr int LastLongCap = 4;
    explicit CPanelBexol3(const PanelContext &context) : CPanelBexolBase(context, Traits) {}
    // Two lines on a cap taller than 200 units; on a lower one the dialog keeps its own
    // count (0) and the lines are no longer stacked.
    int SetInputDlgLineCount(const CAreaVirevevo &area) const override;
    // A line for the long caps and one for the small caps, named from the two halves of
    // the model id ("LONG ... (4)/ SMALL ... (4)").
    QString BuildLayoutParts(int quantity) override;
};

// BEXOL-5: a numeric keypad whose twelve keys carry fixed legends.
class CPanelBexol5 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Bexol5;
    explicit CPanelBexol5(const PanelContext &context);
    // The legends are the layout's text from the start and after every opening; the
    // user cannot type over them.
    bool InitNewLayout() override;
    void SetupAreaFonts(const std::vector<SSavedFontRow> &rows) override;
    bool CanEditAreaText(int areaIndex) const override;
    void ShowInputDialog(int areaIndex) override;
    // Sets the legends on the keys the panel has.
    void ApplyLegends();
    static bool HasLegend(int areaIndex) { return areaIndex >= 1 && areaIndex <= Traits.model.lastIndex; }
};

// HULVAN-1: six caps with their indicator bars upright at their left.
class CPanelBexol12 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Bexol12;
    explicit CPanelBexol12(const PanelContext &context) : CPanelBexolBase(context, Traits) {}
};

// OPPAL-1: sixteen caps with wide outlines and taller bars over them.
class CPanelOppal1 : public CPanelBexolBase
{
public:
    static constexpr const KeypadTraits &Traits = KeypadTable::Oppal1;
    explicit CPanelOppal1(const PanelContext &context) : CPanelBexolBase(context, Traits) {}
};
