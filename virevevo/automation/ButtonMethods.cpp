/*
 * Serves a host's requests to combine, uncombine, exclude, split and configure the buttons of the
 * current panel. A request that needs a capability interface is refused or does nothing when the
 * panel does not offer it. Combine, Split and the methods that take area numbers run their own
 * check first, and a positive answer also proves the capability pointer non-null, so they use it
 * without another test. Some actions work on the panel's current selection, others on the area
 * numbers given.
 */
#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/ExclusionSets.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"
#include "virevevo/panel/PanelVirevevo.h"

// The result is the area's role as a number, and callers here test it only against 0, which stands
// for not combinable. A non-null Combining() is taken as proof that there is a panel, so it must
// be tested before Panel() is used.
int CAutomationMethods::IsCombinable(int area)
{
    const IButtonCombining *panel = Combining();
    if (!panel || !Panel()->Area(area) || area < 1)
        return 0;
    return int(panel->RoleOf(area));
}

// The area only admits the request: what gets combined is the panel's selection. True therefore
// means that the area was combinable, even when the selection could not be combined and nothing
// changed.
bool CAutomationMethods::Combine(int area)
{
    if (IsCombinable(area) == 0)
        return false;
    if (Combining()->CanCombineSelection())
        Combining()->CombineSelectedButtons();
    return true;
}

bool CAutomationMethods::UnCombine(int area)
{
    if (IsCombinable(area) == 0)
        return false;
    IButtonCombining &panel = *Combining();
    // Having nothing to uncombine still counts as success; false is kept for an area that is not
    // combinable.
    if (!panel.CanUncombineSelection())
        return true;
    // The combinable buttons uncombine the button named, the keypads the current one.
    if (As<ICombinableButtons>(Panel()))
        panel.UncombineButton(area);
    else
        panel.UncombineSelectedButtons();
    return true;
}

bool CAutomationMethods::CombineEngravableAreas()
{
    IButtonCombining *panel = Combining();
    return panel && panel->CanCombineSelection() && panel->CombineEngravableAreas();
}

bool CAutomationMethods::IsExcluded(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    return a && a->IsHidden != 0;
}

// A panel with exclusion sets takes the number without an area lookup, because 0 and -1 are valid
// there. On other panels the flag flipped is the one IsExcluded reads. Once there is a ready panel
// the answer is true, even if no area matched.
bool CAutomationMethods::ToggleExcluded(int area)
{
    if (!Ready() || !Panel())
        return false;
    bool changed = false;
    if (auto *sets = As<IExclusionSets>(Panel())) {
        // Any number names a set: the keypad's parity (-1 the odd keys, 0 the even ones),
        // the two-column keypad's side.
        sets->ToggleExclusionSet(area);
        changed = true;
    } else if (CAreaVirevevo *a = ReadyArea(area)) {
        a->IsHidden = a->IsHidden == 0 ? 1 : 0;
        changed = true;
    }
    // The order changed: closing the layout must offer to save it.
    if (changed)
        m_doc.SetModifiedFlag(true);
    return true;
}

// The two lists pair up by position: Left/Right stands second in both, so its value is 1. Before
// the document is ready the caller's strings stay as they were, while a panel without single row
// positions empties them.
void CAutomationMethods::GetAvailableButtonConfigTypes(int /*area*/, QString *names, QString *values)
{
    if (!Ready())
        return;
    if (SingleRowPositions()) {
        *names = QStringLiteral("Single,Left/Right,Left/Center/Right");
        *values = QStringLiteral("0,1,2");
    } else {
        names->clear();
        values->clear();
    }
}

bool CAutomationMethods::SetButtonConfigType(int area, int type)
{
    IConfigurablePositions *keypad = Positions();
    if (!keypad || !ReadyArea(area))
        return false;
    keypad->SetProgramConfigType(area, type);
    return true;
}

// -1 means that there is no answer, which keeps it apart from 0, the value listed for Single.
int CAutomationMethods::GetButtonConfigType(int area)
{
    const IConfigurablePositions *keypad = Positions();
    if (!keypad || !Ready())
        return -1;
    return keypad->GetProgramConfigType(area);
}

void CAutomationMethods::GetCurrentConfiguration(QString *first, QString *second, QString *third)
{
    if (CPanelVirevevo *panel = Panel()) {
        const CPanelVirevevo::Configuration configuration = panel->GetCurrentConfiguration();
        *first = configuration.cues;
        *second = configuration.settings;
        // The method's third text has never carried anything.
        third->clear();
    }
}

// Shared by CanSplit and UnSplit, which differ only in the member function passed as the rule. The
// null test must stay ahead of the call through the pointer.
int CAutomationMethods::CombinableKeyRule(int area, bool (ICombinableButtons::*rule)(int) const) const
{
    const auto *buttons = As<ICombinableButtons>(Panel());
    return ReadyArea(area) && buttons && (buttons->*rule)(area) ? 1 : 0;
}

int CAutomationMethods::CanSplit(int area)
{
    return CombinableKeyRule(area, &ICombinableButtons::IsSplittableKey);
}

// A host asks this of a piece before the key is split as well, so it is the record's
// answer; whether the piece joins now is UnSplit's.
int CAutomationMethods::CanUnSplit(int area)
{
    const CAreaVirevevo *a = ReadyArea(area);
    const auto *buttons = As<ICombinableButtons>(Panel());
    return a && buttons && buttons->GetButtonRecord(a->ButtonId).CanUnsplit ? 1 : 0;
}

int CAutomationMethods::Split(int area)
{
    if (CanSplit(area) == 0)
        return 0;
    As<ICombinableButtons>(Panel())->SplitButton(area);
    return 1;
}

int CAutomationMethods::UnSplit(int area)
{
    // CanUnSplit will not do as the test here, since it can answer 1 for a key that has not been
    // split yet.
    if (CombinableKeyRule(area, &ICombinableButtons::IsPieceOfSplitKey) == 0)
        return 0;
    As<ICombinableButtons>(Panel())->UnsplitButton(area);
    return 1;
}

bool CAutomationMethods::CanCombineButtonAreas(int first, int second)
{
    const IButtonCombining *panel = Combining();
    return panel && panel->CanCombineButtons(first, second) && !m_doc.m_PanelInfo.IsReadOnly;
}

bool CAutomationMethods::CanUncombineButtonArea(int area)
{
    const IButtonCombining *panel = Combining();
    return panel && panel->CanUncombineButton(area) && !m_doc.m_PanelInfo.IsReadOnly;
}

// The answer tells whether the pair was allowed and the call made, not what the panel did with it.
// A read-only panel is refused by the check.
bool CAutomationMethods::CombineButtonAreas(int first, int second)
{
    const bool can = CanCombineButtonAreas(first, second);
    if (can)
        Combining()->CombineButtons(first, second);
    return can;
}

bool CAutomationMethods::UncombineButtonArea(int area)
{
    const bool can = CanUncombineButtonArea(area);
    if (can)
        Combining()->UncombineButton(area);
    return can;
}

// A count of 3 is sent as 3 for LEFT and as 3 << 16, or 196608, for RIGHT, so the half of the
// other column stays 0. The cast comes before the shift so that it works on an unsigned value. Any
// other side text does nothing.
void CAutomationMethods::SwitchParts(const QString &side, int count)
{
    ITwoColumnPanel *columns = As<ITwoColumnPanel>(Panel());
    if (!columns)
        return;
    // The low 16 bits carry a new left column count, the high 16 bits a new right one.
    if (side.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0)
        columns->OnSwitchParts(std::uint32_t(count));
    else if (side.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0)
        columns->OnSwitchParts(std::uint32_t(count) << 16);
}
