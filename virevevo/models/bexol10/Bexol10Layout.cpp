#include "virevevo/models/bexol10/PanelBexol10.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

CPanelBexol10::CPanelBexol10(const PanelContext &context)
    : CPanelBexolBase(context, Traits)
{
    // Exactly the masters, whatever count the finish or a file gave the document.
    CreateAreas<CAreaVirevevo>(MasterCount);
    for (std::size_t i = 0; i < m_pMasterAreas.size(); ++i)
        m_pMasterAreas[i] = Area(i);
}

void CPanelBexol10::UseMasterOrder(int count)
{
    PutAreasFirst({m_pMasterAreas.begin(), m_pMasterAreas.end()});
    MutableDoc().m_PanelInfo.NumButtons = count;
}

bool CPanelBexol10::InitNewLayout()
{
    SPanelInfo &info = MutableDoc().m_PanelInfo;
    // Every master is reset and loaded, whichever parts were shown before.
    UseMasterOrder(info.NumButtons > 0 ? MasterCount : 0);
    const bool loaded = CPanelBexolBase::InitNewLayout();
    info.bGroupLabel1 = info.bGroupLabel2 = info.bGroupLabel3 = info.bGroupLabel4 = 1;
    return loaded;
}

bool CPanelBexol10::LoadButtonGroups()
{
    UseMasterOrder(MasterCount);
    const bool loaded = CPanelBexolBase::LoadButtonGroups();
    DeriveColumnTypes();
    return loaded;
}

// A saved layout's fonts are the last of its areas to be read; its in-layout flags are
// back on the masters by then.
void CPanelBexol10::SetupAreaFonts(const std::vector<SSavedFontRow> &rows)
{
    UseMasterOrder(MasterCount);
    CPanelBexolBase::SetupAreaFonts(rows);
    DeriveColumnTypes();
}

// Every master is saved, whatever parts are shown: the in-layout flags record which.
std::vector<CAreaVirevevo *> CPanelBexol10::SavedAreas() const
{
    return {m_pMasterAreas.begin() + 1, m_pMasterAreas.end()};
}

void CPanelBexol10::LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags)
{
    for (const SSavedInLayoutFlag &flag : flags) {
        if (flag.PanelButtonNumber >= 1 && flag.PanelButtonNumber <= MasterCount)
            Master(flag.PanelButtonNumber)->IsVisible = flag.IsVisible ? 1 : 0;
    }
}
