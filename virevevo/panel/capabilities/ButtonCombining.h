#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

class CAreaPicks;

// A panel whose user merges picked buttons into one and splits a merged button again:
// the rows-of-three keypads, the configurable keypads, the coloured-cap keypad and the
// combinable-buttons panel. Reached through `As` (PanelCapability.h); the frame's combine
// commands and their menu rules, the automation's combining methods and the exclude
// command ask it. What only one family does beside it is its own capability: the
// coloured caps' text areas (ColouredCapCombining.h), the combinable buttons' splitting
// (CombinableButtons.h).
class IButtonCombining
{
public:
    // What an area is to the combining, as the automation's IsCombinable reports it.
    enum class Role {
        // The panel tells nothing of the area.
        None = 0,
        // A button that may be merged with others.
        Single = 1,
        // A merged button, which may be uncombined or split.
        Merged = 2,
    };

    virtual ~IButtonCombining() = default;

    // ---- Questions ----
    virtual bool CanCombineSelection() const = 0;
    // One button picked, the current area, and it uncombines.
    virtual bool CanUncombineSelection() const = 0;
    virtual bool CanCombineButtons(int first, int second) const = 0;
    virtual bool CanUncombineButton(int areaIndex) const = 0;
    virtual Role RoleOf(int areaIndex) const = 0;
    // The area leaves the order only with the button it is merged into: the exclude
    // command is greyed on it.
    virtual bool IsExcludedOnlyWithItsButton(int areaIndex) const = 0;
    // The text-area commands are offered on the selection as well as the cap commands;
    // false where only caps combine.
    virtual bool OffersTextAreaCombining() const = 0;

    // ---- Actions; a family that answers to an embedding host asks it first ----
    virtual void CombineSelectedButtons() = 0;
    virtual void CombineButtons(int first, int second) = 0;
    virtual void UncombineSelectedButtons() = 0;
    virtual void UncombineButton(int areaIndex) = 0;
    // The combine of the picked buttons without a word to the host; false, changing
    // nothing, where the panel has no such combine.
    virtual bool CombineEngravableAreas() = 0;
};

// The selection's questions and actions as every family that keeps its picks in a
// CAreaPicks answers them: the family derives from this instead of the bare interface.
class CPickedCombining : public IButtonCombining
{
public:
    bool CanUncombineSelection() const final;
    // The current area, as UncombineButton takes it.
    void UncombineSelectedButtons() override;

protected:
    virtual const CAreaPicks &Picks() const = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IButtonCombining> = &ModelTests::CombinesButtons;
