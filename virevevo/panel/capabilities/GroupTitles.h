#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

class CAreaVirevevo;

// The group titles of a panel whose buttons can be gathered under a title. Reached
// through `As` (PanelCapability.h); Enter Text needs it while a title is selected.
class IGroupTitles
{
public:
    virtual ~IGroupTitles() = default;

    // The text dialog of a group title, named by its own area.
    virtual void EditGroupTitleText(CAreaVirevevo *titleArea) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IGroupTitles> = &ModelTests::HasGroupTitles;
