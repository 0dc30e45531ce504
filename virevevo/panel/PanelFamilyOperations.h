#pragma once

#include "virevevo/records/CombinableButtonInfo.h"

class CAreaVirevevo;

// The operations of the model families that the automation and the frame's commands
// reach beyond the panel base: a family's panel class implements this interface beside
// CPanelVirevevo, and the callers find it with dynamic_cast. A panel that does not
// implement it answers as the defaults here, which are those of a panel without the
// family's feature.
class IPanelFamilyOperations
{
public:
    virtual ~IPanelFamilyOperations() = default;

    // ---- Configurable keypads (area ids of positions) ----
    virtual bool IsSpacer(int /*areaId*/) const { return false; }
    virtual bool IsNormalShingle(int /*areaId*/) const { return false; }
    virtual bool IsEngravableProgrammingArea(int /*areaId*/) const { return false; }
    virtual int GetProgramConfigType(int /*areaId*/) const { return 0; }
    // Each of these offers the action to the host, changes the position and reports it.
    virtual void SetProgramConfigType(int /*areaId*/, int /*type*/) {}
    // 0 one engravable area, 1 left and right, 2 left, right and centre.
    virtual void SetEngraveConfigType(int /*areaId*/, int /*type*/) {}
    // Not for spacers.
    virtual void SetNormalShingle(int /*areaId*/, bool /*normal*/) {}
    // Converts the position's button to a spacer, or back.
    virtual void SetSpacer(int /*areaId*/, bool /*spacer*/) {}
    // Position 1..6.
    virtual void SetDigitalFeedback(int /*position*/, bool /*on*/) {}

    // ---- The coloured-cap keypad ----
    virtual bool IsLongCap(const CAreaVirevevo & /*area*/) const { return false; }
    virtual bool IsCombinedVertically(const CAreaVirevevo & /*area*/) const { return false; }
    // The two cap values of a cap of the keypad.
    virtual int FirstCapValue(const CAreaVirevevo & /*area*/) const { return 0; }
    virtual int SecondCapValue(const CAreaVirevevo & /*area*/) const { return 0; }
    // 21 first short cap, 22 second, 23 not a long cap.
    virtual void SetHitPart(int /*part*/) {}
    // Joins the two selected caps or text areas into one, and splits the selected long
    // cap or joined text area into two again.
    virtual void CombineSelectedAreas() {}
    virtual void UncombineSelectedArea() {}

    // ---- Group-title panels ----
    // The text dialog of a group title, named by its own area.
    virtual void EditGroupTitleText(CAreaVirevevo * /*titleArea*/) {}

    // ---- Exclusion by model ----
    virtual void ToggleAlternateAreas(int /*areaIndex*/) {}
    virtual void ToggleColumnButtons(int /*areaIndex*/) {}

    // ---- Combining keypads and the combinable-buttons panel ----
    // The buttons the family counts as selected.
    virtual int GetSelectedCount() const { return 0; }
    virtual SCombinableButtonInfo GetButtonRecord(int /*buttonId*/) const { return {}; }
    virtual void CombineSelectedButtons() {}
    virtual void UncombineSelectedButtons() {}
    virtual void CombineEngravableAreas() {}
    virtual void SplitButton(int /*areaIndex*/) {}
    virtual void UnsplitButton(int /*areaIndex*/) {}
};
