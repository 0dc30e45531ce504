/*
 * Holds the library's single application object, its start and end, and the choice of the current
 * panel. The object is built on first use and owns the maps that the lookups fill on demand.
 * Selecting a panel stores its name and loads its record and join data if they are not held yet;
 * getters called without a panel name then refer to it. The walk positions defined here are
 * static, so they outlive the object and have to be reset separately.
 */
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoDatabase.h"

namespace {

// Returns a reference to the owning pointer itself, so that ResetForTests can replace the object
// behind it.
std::unique_ptr<CVorpex32App> &theApp()
{
    static std::unique_ptr<CVorpex32App> app = std::make_unique<CVorpex32App>();
    return app;
}

} // namespace

// Positions start at 1 because the entry at 0 is handed out by the matching first call.
int CVorpex32App::s_nPageSizeCursor = 1;
int CVorpex32App::s_nDigitalDefCursor = 1;
int CVorpex32App::s_nReservedDigitalCursor = 1;
int CVorpex32App::s_nAnalogDefCursor = 1;
int CVorpex32App::s_nReservedAnalogCursor = 1;
int CVorpex32App::s_nKeyboardJoinCursor = 1;
int CVorpex32App::s_nMotherInputCursor = 1;
int CVorpex32App::s_nDaughterInputCursor = 1;
int CVorpex32App::s_nPadTypeCursor = 1;
int CVorpex32App::s_nPadCommCursor = 1;
int CVorpex32App::s_nPadCommListCursor = 1;
int CVorpex32App::s_nEmbeddedAppCursor = 1;
int CVorpex32App::s_nEmbeddedAppListCursor = 1;

CVorpex32App &CVorpex32App::instance()
{
    return *theApp();
}

// References obtained from instance() earlier are invalid after this call.
void CVorpex32App::ResetForTests()
{
    // The old object is destroyed before the new one is built, so the two never exist side by
    // side.
    theApp().reset();
    theApp() = std::make_unique<CVorpex32App>();
    // A new object does not touch static members, so any position added above needs a line here
    // too.
    s_nPageSizeCursor = 1;
    s_nDigitalDefCursor = 1;
    s_nReservedDigitalCursor = 1;
    s_nAnalogDefCursor = 1;
    s_nReservedAnalogCursor = 1;
    s_nKeyboardJoinCursor = 1;
    s_nMotherInputCursor = 1;
    s_nDaughterInputCursor = 1;
    s_nPadTypeCursor = 1;
    s_nPadCommCursor = 1;
    s_nPadCommListCursor = 1;
    s_nEmbeddedAppCursor = 1;
    s_nEmbeddedAppListCursor = 1;
}

CVorpex32App::CVorpex32App()
{
    InitInstance();
}

CVorpex32App::~CVorpex32App()
{
    ExitInstance();
}

void CVorpex32App::InitInstance()
{
    m_nLoadState = LoadOk;
    // An empty name means that no panel is selected.
    m_strCurrentPanel.clear();
}

void CVorpex32App::ExitInstance()
{
    if (m_pPanelMap && !m_pPanelMap->empty())
        FreeAll();
}

// Drops all cached data, and with it every pointer the lookups handed out. The current panel's
// name and the walk positions stay.
void CVorpex32App::FreeAll()
{
    m_pPanelMap.reset();
    m_pDigitalJoinMap.reset();
    m_pAnalogJoinMap.reset();
    m_pReservedDigitalMap.reset();
    m_pReservedAnalogMap.reset();
    m_pAnalogValueMap.reset();
    m_pKeyboardJoinMap.reset();
    m_pFontMap.reset();
    m_pHelpIdMap.reset();
    m_pResolutionMap.reset();
    m_pVideoInputMap.reset();
    m_pPadMap.reset();
    m_pNewPadMap.reset();
    m_pPadCommMap.reset();
    m_pEmbeddedAppsMap.reset();
    m_pEmbeddedAppsDataMap.reset();
    m_pEmbeddedAppsListMap.reset();
    m_pObjectPropMap.reset();
    m_pKelvoPropsMap.reset();
}

// Returns 0 when the panel is current afterwards and -1 when the name is refused, in which case
// the previous panel stays selected.
int CVorpex32App::SetCurrentPanelType(const char *name)
{
    if (!name || m_nLoadState != LoadOk)
        return -1;
    const QString wanted = QString::fromUtf8(name);
    // Selecting the same panel again succeeds without validation or database access.
    if (wanted == m_strCurrentPanel)
        return 0;
    if (!m_pPanelMap || m_pPanelMap->empty() || !IsValidPanelType(wanted))
        return -1;
    // A record that cannot be read leaves the name current; its getters answer as for
    // a panel without a record and try the database again.
    m_strCurrentPanel = wanted;
    // One opening serves the record and the join data, whichever is missing; clearing
    // the current panel reads neither.
    if (wanted.isEmpty())
        return 0;
    const bool recordHeld = HeldPanelData(wanted) != nullptr;
    const bool joinsHeld = HasMapEntry(m_pDigitalJoinMap, wanted);
    // Returning here avoids opening the database when switching back to a panel whose data is
    // already held.
    if (recordHeld && joinsHeld)
        return 0;
    const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase();
    // LoadPanelData takes a reference and so needs an open database, while LoadPanelJoins gets a
    // pointer and is called even when that is null.
    if (!recordHeld && database)
        LoadPanelData(wanted, *database);
    if (!joinsHeld)
        LoadPanelJoins(wanted, database.get());
    return 0;
}

int CVorpex32App::GetCurrentPanelType(char *buf, int len) const
{
    if (m_nLoadState != LoadOk)
        return -2;
    // Having no current panel is a valid answer, so the empty text is allowed; -2 then means a
    // null buffer or one that is too small.
    return WriteText(m_strCurrentPanel, buf, len, EmptyText::Allowed) ? 0 : -2;
}

int CVorpex32App::GetDisplayType(const QString &name)
{
    const CPanelData *record = GetPanelData(name);
    // The answer -3 stands for a panel without a record.
    return record ? record->m_nDisplayType : -3;
}
