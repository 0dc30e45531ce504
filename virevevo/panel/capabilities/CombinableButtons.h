#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/records/CombinableButtonInfo.h"

// The combinable-buttons panel, whose buttons take one or more spaces and split into
// parts, as the document's records of its buttons allow. Reached through
// `As` (PanelCapability.h); the split command, the combine hint and the automation's
// split methods need it. Its combining is the one every combining panel offers
// (ButtonCombining.h).
class ICombinableButtons
{
public:
    // Why the selected buttons may not be combined into one.
    enum class CombineRefusal {
        None,
        // No button takes as many spaces as they do together.
        Spaces,
        // No one button takes their places.
        NotNeighbours,
        // The button that would cover them is not offered on the panel.
        NotOffered,
    };

    virtual ~ICombinableButtons() = default;

    // The buttons the panel counts as selected.
    virtual int GetSelectedCount() const = 0;
    virtual CombineRefusal WhyNotCombinable() const = 0;
    // A copy of the document's record of the button; an empty record when there is none.
    virtual SCombinableButtonInfo GetButtonRecord(int buttonId) const = 0;
    // Whether the key can be split, whoever asks: it is a button of the arrangement and its
    // record splits it into pieces the panel has. Likewise whether a piece of a split key
    // can join its whole again.
    virtual bool IsSplittableKey(int areaIndex) const = 0;
    virtual bool IsPieceOfSplitKey(int areaIndex) const = 0;
    // The split command's rules: one button picked, and the key's rule holds.
    virtual bool CanSplitButton(int areaIndex) const = 0;
    virtual bool CanUnsplitButton(int areaIndex) const = 0;
    // Each changes nothing where the key's rule does not hold, and reports the change to
    // an embedding host.
    virtual void SplitButton(int areaIndex) = 0;
    virtual void UnsplitButton(int areaIndex) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<ICombinableButtons> = &ModelTests::IsCombinablePanel;
