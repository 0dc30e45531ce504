#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"

#include <algorithm>
#include <cmath>

namespace {

// Titles are repainted with this margin, wider than a button's, for their text box.
constexpr int TitleRepaintMargin = 10;
// A hidden title row passes over one run of this many buttons; the model that titles its
// buttons in such runs, whatever their groups.
constexpr int RunLength = 8;

// The title rows follow the document's class id, not the class made: a model reached by
// its name may be made as the other group-title class.
int titleRowsOf(int classId)
{
    for (const PaperTraits *row : {&PaperTable::Niskel6, &PaperTable::Niskel7}) {
        if (static_cast<int>(row->model.panelClass) == classId)
            return row->titleRows;
    }
    return 0;
}

const NamedPicture *pictureOf(const PaperTraits &traits, const QString &model)
{
    const auto found = std::find_if(traits.picturesByName.begin(), traits.picturesByName.end(),
                                    [&](const NamedPicture &p) { return RowText(p.model) == model; });
    return found == traits.picturesByName.end() ? nullptr : &*found;
}

// The member with the smallest left edge, or the largest right edge; the latest in the
// list on ties. Edges compare as single-precision values.
const CAreaVirevevo *extremeMember(const std::vector<const CAreaVirevevo *> &members, bool rightmost)
{
    const CAreaVirevevo *best = nullptr;
    for (const CAreaVirevevo *area : members) {
        const float edge = static_cast<float>(rightmost ? area->Rect.right : area->Rect.left);
        const float bestEdge = best ? static_cast<float>(rightmost ? best->Rect.right : best->Rect.left) : 0.0f;
        if (!best || (rightmost ? edge >= bestEdge : edge <= bestEdge))
            best = area;
    }
    return best;
}

// Half a member's height and one thousandth: the title takes that much of its top.
double titleShare(const RECT &r)
{
    return std::abs(r.bottom - r.top) * 0.5 + 1.0;
}

} // namespace

CPaperGroupTitlePanelBase::CPaperGroupTitlePanelBase(const PanelContext &context, const PaperTraits &traits)
    : CPanelPrintableBase(context, traits)
    , m_nAreaCount(AreaArraySize())
    , m_nTitleRows(titleRowsOf(Doc().m_PanelInfo.ClassID))
{
}

CPaperGroupTitlePanelBase::~CPaperGroupTitlePanelBase()
{
    if (CPanelDocument *doc = Context().document) {
        doc->m_lstGroupTitles.remove_if([this](const SPaperGroupTitle &t) { return OwnsTitleArea(t.m_pArea); });
        if (OwnsTitleArea(doc->m_CurrentGroupTitle.m_pArea))
            CPanelVirevevo::ClearGroupSelection();
    }
    MutableSelectionList().clear();
}

int CPaperGroupTitlePanelBase::LastButtonIndex() const
{
    const int n = std::min(LastAreaIndex(), AreaArraySize() - 1);
    return std::max(n - m_nTitleRows, 0);
}

std::optional<int> CPaperGroupTitlePanelBase::ScreenPictureFor(const SPanelInfo &info) const
{
    if (const NamedPicture *p = pictureOf(Row(), info.PanelName); p && p->picture != 0)
        return p->picture;
    return std::nullopt;
}

int CPaperGroupTitlePanelBase::GetPanelImageId() const
{
    const NamedPicture *p = pictureOf(Row(), Doc().m_PanelInfo.PanelName);
    return p ? p->printPicture : 0;
}

CAreaVirevevo *CPaperGroupTitlePanelBase::FindAreaByButtonId(int buttonId) const
{
    for (int i = 1; i <= LastButtonIndex(); ++i) {
        if (Area(i)->ButtonId == buttonId)
            return Area(i);
    }
    return nullptr;
}

SPaperGroupTitle *CPaperGroupTitlePanelBase::FindTitle(const CAreaVirevevo *titleArea)
{
    if (!titleArea)
        return nullptr;
    auto &titles = MutableDoc().m_lstGroupTitles;
    const auto found = std::find_if(titles.begin(), titles.end(),
                                    [&](const SPaperGroupTitle &t) { return t.m_pArea == titleArea; });
    return found == titles.end() ? nullptr : &*found;
}

bool CPaperGroupTitlePanelBase::OwnsTitleArea(const CAreaVirevevo *area) const
{
    return area && std::any_of(m_titleAreas.begin(), m_titleAreas.end(),
                               [area](const auto &owned) { return owned.get() == area; });
}

void CPaperGroupTitlePanelBase::FreeTitleArea(const CAreaVirevevo *area)
{
    std::erase_if(m_titleAreas, [area](const auto &owned) { return owned.get() == area; });
}

void CPaperGroupTitlePanelBase::InvalidateTitleArea(const CAreaVirevevo &area, PaintContext *dc) const
{
    InvalidateArea(area, dc, TitleRepaintMargin);
}

CAreaVirevevo *CPaperGroupTitlePanelBase::MakeTitleArea(const std::vector<const CAreaVirevevo *> &members)
{
    const CAreaVirevevo &leftmost = *extremeMember(members, false);
    auto area = std::make_unique<CAreaVirevevo>(this);
    const RECT &l = leftmost.Rect;
    area->Rect = {l.left, l.top, extremeMember(members, true)->Rect.right,
                  static_cast<int>(l.bottom + titleShare(l))};
    area->IsVisible = 1;
    area->TabOrder = m_nAreaCount;
    area->IsHidden = 0;
    area->IsObsolete = 0;
    area->ArialFontHeightMM = leftmost.ArialFontHeightMM;
    area->TalvorinFontHeightMM = leftmost.TalvorinFontHeightMM;
    area->JustificationHorz = 1;
    area->JustificationVert = 4;
    area->MaxTextLines = 1;
    area->NumTextLines = 1;
    area->LogFont1.lfFaceName = TextFaces::Arial;
    m_titleAreas.push_back(std::move(area));
    return m_titleAreas.back().get();
}

// Members that name no button of the panel (a layout file may hold such ids) are
// dropped here, so that shrinking and dissolving only ever meet real buttons.
void CPaperGroupTitlePanelBase::BuildTitleArea(SPaperGroupTitle &title)
{
    std::erase_if(title.m_areaIds, [this](int id) { return !FindAreaByButtonId(id); });
    if (title.m_areaIds.empty())
        return;
    std::vector<const CAreaVirevevo *> members;
    for (int id : title.m_areaIds)
        members.push_back(FindAreaByButtonId(id));
    if (OwnsTitleArea(title.m_pArea))
        FreeTitleArea(title.m_pArea);
    title.m_pArea = MakeTitleArea(members);
    title.m_pArea->TextLine1 = title.m_strText;
    ShrinkTitleMembers(title, nullptr);
}

void CPaperGroupTitlePanelBase::ShrinkTitleMembers(const SPaperGroupTitle &title, PaintContext *dc)
{
    for (int id : title.m_areaIds) {
        CAreaVirevevo *member = FindAreaByButtonId(id);
        if (!member)
            continue;
        member->Rect.top = static_cast<int>(member->Rect.top - titleShare(member->Rect));
        member->IsShortened = 1;
        member->MaxTextLines = 1;
        member->IsVertical = 0;
        member->TextLine2.clear();
        InvalidateTitleArea(*member, dc);
    }
}

void CPaperGroupTitlePanelBase::LayoutGroupTitles()
{
    auto &titles = MutableDoc().m_lstGroupTitles;
    for (SPaperGroupTitle &title : titles)
        BuildTitleArea(title);
    // A title none of whose members is a button of this panel cannot be shown or edited.
    titles.remove_if([](const SPaperGroupTitle &t) { return !t.m_pArea; });
}

void CPaperGroupTitlePanelBase::PlaceOpenedGroupTitles(bool fileHasTitleTable)
{
    const CPanelDocument &doc = Doc();
    if (!doc.m_lstGroupTitles.empty())
        LayoutGroupTitles();
    if (ModelTests::BuildsGroupTitlesOnOpen(doc.m_PanelInfo) && !fileHasTitleTable)
        BuildGroupTitles();
}

void CPaperGroupTitlePanelBase::BuildGroupTitles()
{
    CPanelDocument &doc = MutableDoc();
    const int lastButton = LastButtonIndex();
    const bool runsOfEight = ModelTests::TitlesInRunsOfEight(doc.m_PanelInfo);
    int b = 1;
    int key = 1;
    for (int k = lastButton + 1; m_nTitleRows > 0 && k <= lastButton + m_nTitleRows; ++k) {
        CAreaVirevevo &row = *Area(k);
        if (!row.IsVisible) {
            // The next row starts in the group of the button after the run. Past the
            // last button there is no group to read, and no later row can gather
            // members either.
            b += RunLength;
            if (b <= lastButton)
                key = Area(b)->CombineGroupId;
            continue;
        }
        SPaperGroupTitle &working = doc.m_CurrentGroupTitle;
        working.m_strText = row.TextLine1;
        row.TextLine1.clear();
        if (runsOfEight) {
            for (int i = b; i < b + RunLength && i <= lastButton; ++i) {
                if (Area(i)->Rect.top == row.Rect.top)
                    working.m_areaIds.push_back(Area(i)->ButtonId);
            }
            b += RunLength;
        } else {
            for (; b <= lastButton; ++b) {
                const CAreaVirevevo &button = *Area(b);
                if (button.CombineGroupId != key) {
                    key = button.CombineGroupId;
                    break;
                }
                if (button.Rect.top == row.Rect.top)
                    working.m_areaIds.push_back(button.ButtonId);
            }
        }
        if (!working.m_areaIds.empty()) {
            BuildTitleArea(working);
            if (working.m_pArea)
                doc.m_lstGroupTitles.push_back(working);
        }
        ClearGroupSelection();
    }
    doc.SetModifiedFlag(true);
}
