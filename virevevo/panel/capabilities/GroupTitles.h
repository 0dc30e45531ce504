#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

#include <QString>

class CAreaVirevevo;

// The group titles of a panel whose buttons can be gathered under a title. Reached
// through `As` (PanelCapability.h); an open lays the titles out, the frame's title
// commands and their menu rules make and dissolve them, Enter Text and the paper text
// dialog name them.
class IGroupTitles
{
public:
    virtual ~IGroupTitles() = default;

    // The titles of an opened layout without a title table, from the device's title rows.
    virtual void BuildGroupTitles() = 0;
    // The areas of the document's titles over their members.
    virtual void LayoutGroupTitles() = 0;
    // After an open: lays out the titles the file gave and, where the model makes them
    // from its title rows, builds those of a file without a title table.
    virtual void PlaceOpenedGroupTitles(bool fileHasTitleTable) = 0;
    // The selected areas form one run, as a title gathers them.
    virtual bool IsSelectionContiguous() const = 0;

    // Makes one group title of the selection list's areas.
    virtual void CreateGroupTitleFromSelection() = 0;
    // A title is named by its own area: a title made since the layout was opened has no
    // saved id yet.
    virtual void DeleteGroupTitle(CAreaVirevevo *titleArea) = 0;
    // Shows the text in the title too; nothing for an area that is no title.
    virtual void SetGroupTitleText(CAreaVirevevo *titleArea, const QString &text) = 0;
    // The text dialog of a group title.
    virtual void EditGroupTitleText(CAreaVirevevo *titleArea) = 0;
};

template <>
inline constexpr ModelTest OfferedWhen<IGroupTitles> = &ModelTests::HasGroupTitles;
