#pragma once

#include "virevevo/models/paper/PanelPrintableBase.h"
#include "virevevo/panel/capabilities/GroupTitles.h"

#include <memory>
#include <vector>

struct SPaperGroupTitle;

// The paper inserts whose buttons are gathered under group titles: a title is a strip
// over the upper half of a run of neighbouring buttons, drawn in capitals on a thin line,
// and its members keep their lower halves. The titles live in the document's list; the
// panel makes their areas and owns them. The last R areas of the array are title rows of
// the device database: their tops and default texts give the titles a layout opened
// without a title table starts with.
class CPaperGroupTitlePanelBase : public CPanelPrintableBase, public IGroupTitles
{
public:
    static constexpr const PaperTraits &Traits = PaperTable::GroupTitleBase;
    explicit CPaperGroupTitlePanelBase(const PanelContext &context, const PaperTraits &traits = Traits);
    // The titles whose areas this panel made leave the document with it; those of
    // another panel (the one an open keeps aside or puts back) stay as they are.
    ~CPaperGroupTitlePanelBase() override;

    int TitleRows() const { return m_nTitleRows; }
    // The last button index, N - R: the areas after it are title rows.
    int LastButtonIndex() const;

    // ---- Model values ----
    int SetInputDlgLineCount(const CAreaVirevevo &area) const override { return area.MaxTextLines; }
    // The pictures are the model's, by its name; a name the row does not list keeps the
    // document's picture and prints none.
    std::optional<int> ScreenPictureFor(const SPanelInfo &info) const override;
    int GetPanelImageId() const override;

    // ---- Titles and their layout (GroupTitleLayout.cpp) ----
    void BuildGroupTitles() override;
    void LayoutGroupTitles() override;
    void PlaceOpenedGroupTitles(bool fileHasTitleTable) override;
    // Gives the title its area over its members and shrinks them; nothing without members.
    void BuildTitleArea(SPaperGroupTitle &title);
    void ShrinkTitleMembers(const SPaperGroupTitle &title, PaintContext *dc);
    // The button 1..N - R with that id; null when none.
    CAreaVirevevo *FindAreaByButtonId(int buttonId) const;
    // The title whose area is `titleArea`; null when none.
    SPaperGroupTitle *FindTitle(const CAreaVirevevo *titleArea);
    // Repaints a button or title with the titles' wider margin.
    void InvalidateTitleArea(const CAreaVirevevo &area, PaintContext *dc) const;

    // ---- Drawing (GroupTitleDrawing.cpp) ----
    void DrawAreaFrames(PaintContext &dc, RECT update) override;
    void DrawAreasText(PaintContext &dc, RECT update) override;
    // One title: its text in capitals on a box of the bezel colour over a thin line.
    void DrawTitleText(PaintContext &dc, const CAreaVirevevo &titleArea);

    // ---- Selection (GroupTitleSelection.cpp) ----
    void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc) override;
    bool ClickTitle(PaintContext *dc, POINT device);
    bool HitTestButtonAreas(PaintContext *dc, POINT device);
    void DeselectAll(PaintContext *dc);
    bool IsAdjacentToSelection(const CAreaVirevevo &area) const;
    void RemoveFromSelection(const CAreaVirevevo &area);
    bool IsSelectionContiguous() const override;

    // ---- Making, dissolving and naming titles (GroupTitleEditing.cpp) ----
    void CreateGroupTitleFromSelection() override;
    void DeleteGroupTitle(CAreaVirevevo *titleArea) override;
    void SetGroupTitleText(CAreaVirevevo *titleArea, const QString &text) override;
    void OnDoubleClick(unsigned flags, int x, int y) override;
    using CPanelVirevevo::EditAreaText;
    // The one-line text dialog on a title's area.
    void EditAreaText(CAreaVirevevo *area);
    void EditGroupTitleText(CAreaVirevevo *titleArea) override { EditAreaText(titleArea); }

private:
    // A new, empty title area over the upper half of the members, from the leftmost
    // member's left edge to the rightmost one's right edge; `members` is not empty.
    CAreaVirevevo *MakeTitleArea(const std::vector<const CAreaVirevevo *> &members);
    void FreeTitleArea(const CAreaVirevevo *area);
    bool OwnsTitleArea(const CAreaVirevevo *area) const;
    // A layout rectangle on the display, in the DC's device units (display units without one).
    RECT DeviceRect(const RECT &layout, PaintContext *dc) const;

    int m_nAreaCount = 0;
    int m_nTitleRows = 0;
    std::vector<std::unique_ptr<CAreaVirevevo>> m_titleAreas;
};
