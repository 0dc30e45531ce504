/*
 * Keeps the two column types and the order of the area array in step. OnSwitchParts compares a
 * packed request with the current types, asks the host through SwitchParts when the document is
 * embedded, stores the new types and calls RebuildColumnAreas. The position ranges are worked out
 * from the types alone, so they match the array only once it has been rebuilt. Loading goes the
 * other way: DeriveColumnTypes reads the types from the masters' visibility and then rebuilds.
 */
#include "virevevo/models/bexol10/PanelBexol10.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"

#include <QVariantList>

#include <algorithm>

namespace {

enum Column { Left = 1, Right = 2 };

const QString SwitchingCaption = QStringLiteral("Switching Buttons");

bool isPartType(int type)
{
    return type == 6 || type == 3 || type == 2;
}

// A half of the packed request that is 0, the type its column has or no part's type (an
// automation client's) asks for nothing.
bool switchesColumn(int requested, int current)
{
    return requested != 0 && requested != current && isPartType(requested);
}

// The first master of a column's part: six singles, three doubles, two triples.
int firstMaster(int type, int column)
{
    // Masters run 1-6 and 7-12 for singles, 13-15 and 16-18 for doubles, 19-20 and 21-22 for
    // triples, so a right column of type 3 starts at 16.
    switch (type) {
    case 6:
        return column == Left ? 1 : 7;
    case 3:
        return column == Left ? 13 : 16;
    default:
        return column == Left ? 19 : 21;
    }
}

} // namespace

void CPanelBexol10::GetLeftColumnRange(int *first, int *last) const
{
    const bool valid = isPartType(m_nLeftColumnType);
    *first = valid ? 1 : 0;
    *last = valid ? m_nLeftColumnType : 0;
}

void CPanelBexol10::GetRightColumnRange(int *first, int *last) const
{
    // The right column starts where the left one ends, so both types must be valid: left 3 and
    // right 2 give positions 4 to 5.
    const bool valid = isPartType(m_nLeftColumnType) && isPartType(m_nRightColumnType);
    *first = valid ? m_nLeftColumnType + 1 : 0;
    *last = valid ? m_nLeftColumnType + m_nRightColumnType : 0;
}

namespace {

bool anyExcluded(const CPanelVirevevo &panel, int first, int last)
{
    // For the range (0, 0) the loop starts at 1 and ends at once, so entry 0 is not looked at.
    for (int i = std::max(first, 1); i <= last; ++i) {
        const CAreaVirevevo *area = panel.Area(i);
        if (area && area->IsButton && area->IsVisible && area->IsHidden)
            return true;
    }
    return false;
}

} // namespace

bool CPanelBexol10::IsLeftColumnExcluded() const
{
    int first = 0, last = 0;
    GetLeftColumnRange(&first, &last);
    return anyExcluded(*this, first, last);
}

bool CPanelBexol10::IsRightColumnExcluded() const
{
    int first = 0, last = 0;
    GetRightColumnRange(&first, &last);
    return anyExcluded(*this, first, last);
}

void CPanelBexol10::ToggleColumnButtons(int areaIndex)
{
    int first = 0, last = 0;
    if (areaIndex <= m_nLeftColumnType)
        GetLeftColumnRange(&first, &last);
    else
        GetRightColumnRange(&first, &last);
    // Each cap is flipped on its own, so a column with only some caps excluded stays mixed.
    for (int i = std::max(first, 1); i <= last; ++i) {
        if (CAreaVirevevo *area = Area(i))
            area->IsHidden = area->IsHidden ? 0 : 1;
    }
}

std::vector<CAreaVirevevo *> CPanelBexol10::GetColumnAreas(int left, int right, int column) const
{
    const int first = column == Left ? 1 : left + 1;
    // A column has six spaces, which caps the count whatever type the caller passes.
    const int count = std::min(column == Left ? left : right, 6);
    std::vector<CAreaVirevevo *> areas;
    for (int i = first; i < first + count; ++i) {
        if (CAreaVirevevo *area = Area(i))
            areas.push_back(area);
    }
    return areas;
}

namespace {

// The host names areas by their entry in the area array, which holds every master.
QVariantList entryIndexes(const CPanelVirevevo &panel, const std::vector<CAreaVirevevo *> &areas)
{
    QVariantList indexes;
    // An area found at no entry adds no index.
    for (const CAreaVirevevo *area : areas) {
        for (int i = 0; i < panel.AreaArraySize(); ++i) {
            if (panel.Area(i) == area) {
                indexes << i;
                break;
            }
        }
    }
    return indexes;
}

} // namespace

bool CPanelBexol10::SwitchParts(std::uint32_t partSizes)
{
    // A request of 0x00030000 keeps the left column (low half 0) and asks for three doubles on the
    // right.
    const int a = static_cast<int>(partSizes & 0xffffu);
    const int b = static_cast<int>(partSizes >> 16);
    int column = 0, oldCount = 0, newCount = 0;
    if (switchesColumn(a, m_nLeftColumnType)) {
        column = Left;
        oldCount = m_nLeftColumnType;
        newCount = a;
    }
    if (switchesColumn(b, m_nRightColumnType)) {
        column = Right;
        oldCount = m_nRightColumnType;
        newCount = b;
    }
    if (column == 0)
        return true;
    // The types and the array are still the old ones here, so these positions hold the caps about
    // to leave.
    const std::vector<CAreaVirevevo *> leaving = GetColumnAreas(m_nLeftColumnType, m_nRightColumnType, column);
    // The caps of the part that arrives are its masters; the area array does not show
    // them at any position yet.
    std::vector<CAreaVirevevo *> arriving;
    for (int i = 0; i < newCount; ++i)
        arriving.push_back(Master(firstMaster(newCount, column) + i));
    CPanelDocument &doc = MutableDoc();
    // The host is asked about the removal first; if it refuses, no arrival is announced.
    if (!PanelEvents::FireRemoveProgrammableCues(doc, entryIndexes(*this, leaving), oldCount, SwitchingCaption))
        return false;
    PanelEvents::FireAreaListChanged(doc, entryIndexes(*this, arriving), newCount, SwitchingCaption);
    return true;
}

void CPanelBexol10::ClearColumn(int first, int last)
{
    for (int i = std::max(first, 1); i <= last; ++i) {
        if (CAreaVirevevo *area = Area(i)) {
            area->IsHidden = 0;
            area->TextLine1.clear();
            area->TextLine2.clear();
        }
    }
}

void CPanelBexol10::OnSwitchParts(std::uint32_t partSizes)
{
    // A request that switches no column changes nothing, and a host counting the
    // layout's changes hears of none.
    const int a = static_cast<int>(partSizes & 0xffffu);
    const int b = static_cast<int>(partSizes >> 16);
    const bool switchesLeft = switchesColumn(a, m_nLeftColumnType);
    const bool switchesRight = switchesColumn(b, m_nRightColumnType);
    if (!switchesLeft && !switchesRight)
        return;
    CPanelDocument &doc = MutableDoc();
    // A document that is not embedded asks nobody. When SwitchParts is refused, the host gets a
    // second question, and only a second refusal ends the switch, before anything has changed.
    if (doc.IsEmbedded() && !SwitchParts(partSizes) &&
        !PanelEvents::FireConfigurationLayoutChanged(doc, QStringLiteral("SwitchParts")))
        return;
    int first = 0, last = 0;
    if (switchesLeft) {
        GetLeftColumnRange(&first, &last);
        ClearColumn(first, last);
        m_nLeftColumnType = a;
    }
    if (switchesRight) {
        GetRightColumnRange(&first, &last);
        ClearColumn(first, last);
        m_nRightColumnType = b;
    }
    RebuildColumnAreas();
    doc.SetModifiedFlag(true);
}

int CPanelBexol10::GetConfigurationCode() const
{
    return m_nLeftColumnType * 10 + m_nRightColumnType;
}

void CPanelBexol10::RebuildColumnAreas()
{
    for (CAreaVirevevo *master : m_pMasterAreas)
        master->IsVisible = 0;
    // Master 0 stays at entry 0, because the caps' positions count from 1. Types 3 and 2 give the
    // order 0, 13, 14, 15, 21, 22, then the rest.
    std::vector<CAreaVirevevo *> order{Master(0)};
    for (const auto &[type, column] : {std::pair{m_nLeftColumnType, Left}, std::pair{m_nRightColumnType, Right}}) {
        for (int i = 0; i < type; ++i) {
            CAreaVirevevo *area = Master(firstMaster(type, column) + i);
            area->IsVisible = 1;
            order.push_back(area);
        }
    }
    // The masters not shown follow in their own order, so the array keeps all of them beyond
    // position L+R.
    for (CAreaVirevevo *master : m_pMasterAreas) {
        if (std::find(order.begin(), order.end(), master) == order.end())
            order.push_back(master);
    }
    PutAreasFirst(order);
    MutableDoc().m_PanelInfo.NumButtons = m_nLeftColumnType + m_nRightColumnType;
}

void CPanelBexol10::DeriveColumnTypes()
{
    const auto visible = [this](int master) { return Master(master)->IsVisible != 0; };
    // Singles are tested before doubles, and a column showing neither counts as triples, even with
    // no flag set. Both types must be read before the rebuild, which overwrites the flags.
    m_nLeftColumnType = visible(1) ? 6 : visible(13) ? 3 : 2;
    m_nRightColumnType = visible(7) ? 6 : visible(16) ? 3 : 2;
    RebuildColumnAreas();
}
