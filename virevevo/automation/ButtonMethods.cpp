#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/panel/ModelTests.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelFamilyOperations.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

const IPanelFamilyOperations &noFamily()
{
    static const IPanelFamilyOperations none;
    return none;
}

} // namespace

int CAutomationMethods::IsCombinable(int area)
{
    CPanelVirevevo *panel = Panel();
    const CAreaVirevevo *a = panel ? panel->Area(area) : nullptr;
    if (!a || area < 1)
        return 0;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    if (ModelTests::IsCombinablePanel(info)) {
        const IPanelFamilyOperations *family = Family();
        const SCombinableButtonInfo record = (family ? *family : noFamily()).GetButtonRecord(a->ButtonId);
        if (panel->CanCombineSelection())
            return record.SpacesTaken <= 1 ? 1 : 2;
        return panel->CanSplitButton(area) || panel->CanUncombineSelection() ? 2 : 0;
    }
    if (ModelTests::IsMirletModel(info)) {
        const auto *rowArea = dynamic_cast<const CAreaMirlet *>(a);
        return rowArea && rowArea->IsFirstInRow() ? 2 : 1;
    }
    return 0;
}

bool CAutomationMethods::Combine(int area)
{
    if (IsCombinable(area) == 0)
        return false;
    IPanelFamilyOperations *family = Family();
    if (family && Panel()->CanCombineSelection())
        family->CombineSelectedButtons();
    return true;
}

bool CAutomationMethods::UnCombine(int area)
{
    if (IsCombinable(area) == 0)
        return false;
    CPanelVirevevo &panel = *Panel();
    if (!panel.CanUncombineSelection())
        return true;
    if (ModelTests::IsCombinablePanel(m_doc.m_PanelInfo))
        panel.UncombineButton(area);
    else if (IPanelFamilyOperations *family = Family())
        family->UncombineSelectedButtons();
    return true;
}

bool CAutomationMethods::CombineEngravableAreas()
{
    const SPanelInfo &info = m_doc.m_PanelInfo;
    CPanelVirevevo *panel = Panel();
    const bool combining = ModelTests::IsMirletModel(info) || ModelTests::IsCombinablePanel(info)
                           || ModelTests::IsConfigurableKeypad(info);
    IPanelFamilyOperations *family = Family();
    if (!panel || !combining || !family || !panel->CanCombineSelection())
        return false;
    family->CombineEngravableAreas();
    return true;
}

bool CAutomationMethods::IsExcluded(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a && a->IsHidden != 0;
}

bool CAutomationMethods::ToggleExcluded(int area)
{
    if (!Ready() || !Panel())
        return false;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    IPanelFamilyOperations *family = Family();
    bool changed = false;
    if (ModelTests::IsZolvar1Model(info) || ModelTests::IsTwoColumnKeypad(info)) {
        if (family && Panel()->IsButtonIndex(area)) {
            if (ModelTests::IsZolvar1Model(info))
                family->ToggleAlternateAreas(area);
            else
                family->ToggleColumnButtons(area);
            changed = true;
        }
    } else if (CAreaVirevevo *a = ReadyArea(area)) {
        a->IsHidden = a->IsHidden == 0 ? 1 : 0;
        changed = true;
    }
    // The order changed: closing the layout must offer to save it.
    if (changed)
        m_doc.SetModifiedFlag(true);
    return true;
}

void CAutomationMethods::GetAvailableButtonConfigTypes(int /*area*/, QString *names, QString *values)
{
    if (!Ready())
        return;
    if (ModelTests::IsSingleRowConfigurableKeypad(m_doc.m_PanelInfo)) {
        *names = QStringLiteral("Single,Left/Right,Left/Center/Right");
        *values = QStringLiteral("0,1,2");
    } else {
        names->clear();
        values->clear();
    }
}

bool CAutomationMethods::SetButtonConfigType(int area, int type)
{
    if (!ReadyArea(area) || !ModelTests::IsConfigurableKeypad(m_doc.m_PanelInfo))
        return false;
    if (IPanelFamilyOperations *family = Family())
        family->SetProgramConfigType(area, type);
    return true;
}

int CAutomationMethods::GetButtonConfigType(int area)
{
    if (!Ready() || !ModelTests::IsConfigurableKeypad(m_doc.m_PanelInfo))
        return -1;
    const IPanelFamilyOperations *family = Family();
    return family ? family->GetProgramConfigType(area) : 0;
}

void CAutomationMethods::GetCurrentConfiguration(QString *first, QString *second, QString *third)
{
    if (CPanelVirevevo *panel = Panel())
        panel->GetCurrentConfiguration(*first, *second, *third);
}

int CAutomationMethods::CombinableRecordFlag(int area, bool SCombinableButtonInfo::*flag) const
{
    const CAreaVirevevo *a = ReadyArea(area);
    const IPanelFamilyOperations *family = Family();
    if (!a || !family || !ModelTests::IsCombinablePanel(m_doc.m_PanelInfo))
        return 0;
    return family->GetButtonRecord(a->ButtonId).*flag ? 1 : 0;
}

int CAutomationMethods::CanSplit(int area)
{
    return CombinableRecordFlag(area, &SCombinableButtonInfo::CanSplit);
}

int CAutomationMethods::CanUnSplit(int area)
{
    return CombinableRecordFlag(area, &SCombinableButtonInfo::CanUnsplit);
}

int CAutomationMethods::Split(int area)
{
    if (CanSplit(area) == 0)
        return 0;
    Family()->SplitButton(area);
    return 1;
}

int CAutomationMethods::UnSplit(int area)
{
    if (CanUnSplit(area) == 0)
        return 0;
    Family()->UnsplitButton(area);
    return 1;
}

bool CAutomationMethods::CanCombineButtonAreas(int first, int second)
{
    return Panel() && Panel()->CanCombineButtons(first, second) && !m_doc.m_PanelInfo.IsReadOnly;
}

bool CAutomationMethods::CanUncombineButtonArea(int area)
{
    return Panel() && Panel()->CanUncombineButton(area) && !m_doc.m_PanelInfo.IsReadOnly;
}

bool CAutomationMethods::CombineButtonAreas(int first, int second)
{
    const bool can = CanCombineButtonAreas(first, second);
    if (can)
        Panel()->CombineButtons(first, second);
    return can;
}

bool CAutomationMethods::UncombineButtonArea(int area)
{
    const bool can = CanUncombineButtonArea(area);
    if (can)
        Panel()->UncombineButton(area);
    return can;
}

void CAutomationMethods::SwitchParts(const QString &side, int count)
{
    CPanelVirevevo *panel = Panel();
    if (!panel)
        return;
    // The low 16 bits carry a new left column count, the high 16 bits a new right one.
    if (side.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0)
        panel->OnSwitchParts(std::uint32_t(count));
    else if (side.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0)
        panel->OnSwitchParts(std::uint32_t(count) << 16);
}
