/*
 * Creates, dissolves and edits the titles that span groups of buttons on a paper panel. Creating
 * one turns the selected buttons into members, takes a strip off each for the title's area and
 * appends the title to the document's list; deleting one gives the strip back. The list holds
 * plain pointers to areas that the panel owns, so list and areas have to change together. A double
 * click leads to the text dialog, for a title through its area and for a button through its index.
 */
#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"

#include "virevevo/panel/text/AreaTextDialogs.h"
#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

namespace {

constexpr int EditedRepaintMargin = 3;
// A button leaving its title may take two lines again.
constexpr int FreedButtonLines = 2;

} // namespace

void CPaperGroupTitlePanelBase::CreateGroupTitleFromSelection()
{
    CPanelDocument &doc = MutableDoc();
    SPaperGroupTitle &working = doc.m_CurrentGroupTitle;
    std::vector<const CAreaVirevevo *> members;
    for (int index : SelectionList()) {
        // Only buttons of no title can be listed; a list set from outside is held to that.
        const CAreaVirevevo *area = index >= 1 && index <= LastButtonIndex() ? Area(index) : nullptr;
        if (!area || area->IsShortened)
            continue;
        working.m_areaIds.push_back(area->ButtonId);
        members.push_back(area);
    }
    if (!members.empty()) {
        working.m_strText.clear();
        // The area is made before the members shrink because it is sized from the leftmost
        // member's full rectangle. With top -100 and bottom -500 the share is 400 / 2 + 1 = 201:
        // the title spans -100 to -299 and the member's top then drops to -301.
        working.m_pArea = MakeTitleArea(members);
        ShrinkTitleMembers(working, nullptr);
        DeselectAll(nullptr);
        working.m_pArea->IsSelected = 1;
        InvalidateTitleArea(*working.m_pArea, nullptr);
        // The list takes a copy that shares the area pointer, so the title must be complete by
        // now.
        doc.m_lstGroupTitles.push_back(working);
    }
    ClearGroupSelection();
    doc.SetModifiedFlag(true);
}

void CPaperGroupTitlePanelBase::DeleteGroupTitle(CAreaVirevevo *titleArea)
{
    CPanelDocument &doc = MutableDoc();
    if (SPaperGroupTitle *title = FindTitle(titleArea)) {
        for (int id : title->m_areaIds) {
            if (CAreaVirevevo *member = FindAreaByButtonId(id)) {
                // The title's top is the leftmost member's top from before shrinking, so -301
                // returns to -100 in a row of level buttons.
                member->Rect.top = titleArea->Rect.top;
                member->IsShortened = 0;
                member->MaxTextLines = FreedButtonLines;
                InvalidateTitleArea(*member, nullptr);
            }
        }
        InvalidateTitleArea(*titleArea, nullptr);
        // Entries are matched by area pointer, so this comes before the area is freed; `title`
        // dangles from here on.
        doc.m_lstGroupTitles.remove_if([titleArea](const SPaperGroupTitle &t) { return t.m_pArea == titleArea; });
        FreeTitleArea(titleArea);
        ClearGroupSelection();
    }
    doc.SetModifiedFlag(true);
}

void CPaperGroupTitlePanelBase::SetGroupTitleText(CAreaVirevevo *titleArea, const QString &text)
{
    // Drawing reads the area's TextLine1, which BuildTitleArea fills from this text.
    if (SPaperGroupTitle *title = FindTitle(titleArea))
        title->m_strText = text;
}

// A double click follows the button-up of its first click, which has selected what lies
// under the pointer: so the dialog of that title or button opens.
void CPaperGroupTitlePanelBase::OnDoubleClick(unsigned /*flags*/, int x, int y)
{
    CPanelDocument &doc = MutableDoc();
    if (doc.m_PanelInfo.BezelColorId == 0)
        return;
    const POINT p{x, y};
    const auto under = [&](const CAreaVirevevo &area) {
        return DeviceRect(area.Rect, nullptr).contains(p) && !area.IsHidden && !area.IsObsolete;
    };
    SetKeyDown(false);
    CAreaVirevevo *titleHit = nullptr;
    for (const SPaperGroupTitle &title : doc.m_lstGroupTitles) {
        if (title.m_pArea && under(*title.m_pArea))
            titleHit = titleHit ? titleHit : title.m_pArea;
    }
    if (titleHit) {
        if (titleHit->IsSelected) {
            // A title's area has no index among the panel's areas, so no button stays current
            // while it is edited.
            doc.m_nSelectedArea = 0;
            InvalidateTitleArea(*titleHit, nullptr);
            EditAreaText(titleHit);
        }
        return;
    }
    for (int i = 1; i <= LastButtonIndex() + TitleRows(); ++i) {
        CAreaVirevevo &area = *Area(i);
        if (!under(area))
            continue;
        InvalidateTitleArea(area, nullptr);
        if (area.IsSelected) {
            doc.m_nSelectedArea = i;
            EditAreaText(i);
        }
    }
}

void CPaperGroupTitlePanelBase::EditAreaText(CAreaVirevevo *area)
{
    if (!area || (!area->IsEngravable() && !area->IsHidden))
        return;
    CPanelDocument &doc = MutableDoc();
    IPanelView *view = Context().view;
    if (view)
        view->UpdateAllViews();
    auto *dialogs = dynamic_cast<IAreaTextDialogs *>(view);
    // Without a view that offers the dialogs there is no answer, and the text stays as it was.
    const std::optional<SAreaTextAnswer> answer = dialogs ? dialogs->RunAreaTextDialog(*area, -1, false) : std::nullopt;
    if (answer) {
        doc.SetModifiedFlag(true);
        if (answer->accepted) {
            area->TextLine1 = answer->text;
            doc.SetModifiedFlag(true);
        }
        InvalidateArea(*area, nullptr, EditedRepaintMargin);
    }
    doc.m_nSecondArea = 0;
    if (view)
        view->UpdateAllViews();
}
