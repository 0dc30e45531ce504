#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

namespace {

std::unique_ptr<CVorpex32App> &theApp()
{
    static std::unique_ptr<CVorpex32App> app = std::make_unique<CVorpex32App>();
    return app;
}

} // namespace

int CVorpex32App::s_nPageSizeCursor = 1;

CVorpex32App &CVorpex32App::instance()
{
    return *theApp();
}

void CVorpex32App::ResetForTests()
{
    theApp().reset();
    theApp() = std::make_unique<CVorpex32App>();
    s_nPageSizeCursor = 1;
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
    m_strCurrentPanel.clear();
}

void CVorpex32App::ExitInstance()
{
    if (m_pPanelMap && !m_pPanelMap->empty())
        FreeAll();
}

void CVorpex32App::FreeAll()
{
    m_pPanelMap.reset();
}

int CVorpex32App::SetCurrentPanelType(const char *name)
{
    if (!name || m_nLoadState != LoadOk)
        return -1;
    const QString wanted = QString::fromUtf8(name);
    if (wanted == m_strCurrentPanel)
        return 0;
    if (!m_pPanelMap || m_pPanelMap->empty() || !IsValidPanelType(wanted))
        return -1;
    // A record that cannot be read leaves the name current; its getters answer as for
    // a panel without a record and try the database again.
    m_strCurrentPanel = wanted;
    EnsurePanelLoaded(wanted);
    return 0;
}

int CVorpex32App::GetCurrentPanelType(char *buf, int len) const
{
    if (m_nLoadState != LoadOk)
        return -2;
    return WriteText(m_strCurrentPanel, buf, len, EmptyText::Allowed) ? 0 : -2;
}

int CVorpex32App::GetDisplayType(const QString &name)
{
    const CPanelData *record = GetPanelData(name);
    return record ? record->m_nDisplayType : -3;
}
