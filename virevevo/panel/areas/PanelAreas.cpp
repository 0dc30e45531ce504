/*
 * Gives access to the panel's area array by index and answers questions that run over its buttons.
 * Entry 0 is the fallback when no other area is current, and the button count comes from the
 * document, so lookups are bounded by both the count and the array.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

int CPanelVirevevo::LastAreaIndex() const
{
    const int arrayLast = static_cast<int>(m_ppAreas.size()) - 1;
    // The array may be shorter than the count: 10 buttons with 8 entries give 7. An empty array
    // gives -1, and loops up to it do not run.
    return std::min(Doc().m_PanelInfo.NumButtons, arrayLast);
}

int CPanelVirevevo::ModelAreaCount(int ownLastIndex) const
{
    return std::max(Doc().m_PanelInfo.NumButtons, ownLastIndex);
}

void CPanelVirevevo::PutAreasFirst(const std::vector<CAreaVirevevo *> &order)
{
    // Each found area swaps places with the one at the front position: A B C D with the order D, B
    // becomes D B C A. The search starts behind the areas already placed, so a repeated or foreign
    // pointer is skipped and takes no place.
    auto next = m_ppAreas.begin();
    for (const CAreaVirevevo *area : order) {
        const auto at = std::find_if(next, m_ppAreas.end(), [&](const auto &entry) { return entry.get() == area; });
        if (at != m_ppAreas.end())
            std::iter_swap(next++, at);
    }
}

CAreaVirevevo *CPanelVirevevo::Area(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_ppAreas.size()))
        return nullptr;
    return m_ppAreas[static_cast<std::size_t>(index)].get();
}

CAreaVirevevo *CPanelVirevevo::GetCurrentArea() const
{
    const CPanelDocument &doc = Doc();
    if (doc.m_nSelectedArea == 0 && doc.m_strPanelKind == QLatin1String("PRINTABLE")
        && !doc.m_lstGroupTitles.empty()) {
        for (const SPaperGroupTitle &title : doc.m_lstGroupTitles) {
            if (title.m_pArea && title.m_pArea->IsSelected)
                return title.m_pArea;
        }
        if (CAreaVirevevo *last = doc.m_lstGroupTitles.back().m_pArea)
            return last;
    }
    // With nothing selected the edited area counts. An index out of range, or an empty entry,
    // falls back to entry 0.
    const int index = doc.m_nSelectedArea != 0 ? doc.m_nSelectedArea : doc.m_nEditedArea;
    if (index <= LastAreaIndex()) {
        if (CAreaVirevevo *area = Area(index))
            return area;
    }
    return Area(0);
}

CPanelVirevevo::Configuration CPanelVirevevo::GetCurrentConfiguration() const
{
    Configuration configuration;
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsBlank())
            configuration.cues += area.InputCue + QLatin1Char(':') + area.OutputCue + QLatin1Char(',');
    }
    return configuration;
}

QString CPanelVirevevo::GetRelatedProgrammableAreas(int areaId) const
{
    return QString::number(areaId);
}

bool CPanelVirevevo::AnyAreaBlank() const
{
    for (const CAreaVirevevo &area : ButtonAreas()) {
        if (area.IsBlank())
            return true;
    }
    return false;
}
