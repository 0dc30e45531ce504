/*
 * Adapts CLiveUpdate to the ILiveUpdate interface: flags become bool and back, window handles
 * become widgets, empty titles and versions become null, and results go out through pointers. The
 * HRESULT methods return S_OK whatever happens, so a caller learns of a failed check or download
 * from a 0 in the out value. Lifetime is counted twice: by references within the object, and by a
 * module-wide count of living objects that decides whether the module may be unloaded.
 */
#include "restivo/com/LiveUpdateX.h"

#include <QWidget>

namespace {

// Atomic, so that objects made and released on different threads do not lose a count.
std::atomic<int> liveObjects{0};

// A handle owns a dialog only when it names a window of this process.
QWidget *ownWindow(long hWnd)
{
    return hWnd ? QWidget::find(static_cast<WId>(hWnd)) : nullptr;
}

// Where an empty text means "none".
QString nullIfEmpty(const QString &text)
{
    // CLiveUpdate tells "not given" by isNull, so an empty but non-null text would overwrite the
    // version or build set before.
    return text.isEmpty() ? QString() : text;
}

HRESULT answer(VARIANT_BOOL *result, int value)
{
    // The call has already run by now, so a null pointer loses the result but not its effects.
    if (result)
        *result = static_cast<VARIANT_BOOL>(value);
    return S_OK;
}

} // namespace

CLiveUpdateX::CLiveUpdateX()
{
    ++liveObjects;
}

CLiveUpdateX::~CLiveUpdateX()
{
    --liveObjects;
}

int CLiveUpdateX::LiveObjects()
{
    return liveObjects.load();
}

unsigned long CLiveUpdateX::AddRef()
{
    return ++m_nRefs;
}

unsigned long CLiveUpdateX::Release()
{
    // The count is copied first, because after the delete no member may be read.
    const unsigned long left = --m_nRefs;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CLiveUpdateX::SetAppId(int iAppId)
{
    m_update.SetAppId(iAppId);
    return S_OK;
}

HRESULT CLiveUpdateX::SetAppVersion(long lAppVersion)
{
    m_update.SetAppVersion(lAppVersion);
    return S_OK;
}

HRESULT CLiveUpdateX::SetDisplayAtStartup(VARIANT_BOOL bDisplayAtStartup)
{
    m_update.SetDisplayAtStartup(bDisplayAtStartup != 0);
    return S_OK;
}

HRESULT CLiveUpdateX::IsDisplayAtStartup(VARIANT_BOOL *pbDisplayAtStartup)
{
    return answer(pbDisplayAtStartup, m_update.IsDisplayAtStartup() ? 1 : 0);
}

HRESULT CLiveUpdateX::SetHelp(const QString &bstrHelpPath, long lHelpId, VARIANT_BOOL bHTMLHelp)
{
    m_update.SetHelp(bstrHelpPath, lHelpId, bHTMLHelp != 0);
    return S_OK;
}

HRESULT CLiveUpdateX::SetDownloadPath(const QString &bstrDownloadPath)
{
    m_update.SetDownloadPath(bstrDownloadPath);
    return S_OK;
}

HRESULT CLiveUpdateX::GetDownloadPath(QString *pBstrDownloadPath)
{
    if (pBstrDownloadPath)
        *pBstrDownloadPath = m_update.GetDownloadPath();
    return S_OK;
}

HRESULT CLiveUpdateX::IsUpdateable(int iAppId, long lAppVersion, VARIANT_BOOL *pbUpdateable)
{
    // The build of 0 leaves a build set earlier in force.
    return answer(pbUpdateable, m_update.IsUpdateable(iAppId, lAppVersion, 0L));
}

HRESULT CLiveUpdateX::AskUpdate(long hWnd, const QString &bstrTitle, VARIANT_BOOL *pbUpdate)
{
    return answer(pbUpdate, m_update.AskUpdate(ownWindow(hWnd), nullIfEmpty(bstrTitle)));
}

HRESULT CLiveUpdateX::DoUpdate(long hWnd, const QString &bstrTitle, VARIANT_BOOL bThreadable, long,
                               VARIANT_BOOL *pbUpdate)
{
    return answer(pbUpdate, m_update.DoUpdate(ownWindow(hWnd), nullIfEmpty(bstrTitle), bThreadable != 0));
}

HRESULT CLiveUpdateX::IsUpdateableEx(int iAppId, long lAppVersion, long lAppBuild, VARIANT_BOOL *pbUpdateable)
{
    return answer(pbUpdateable, m_update.IsUpdateable(iAppId, lAppVersion, lAppBuild));
}

HRESULT CLiveUpdateX::IsUpdateableStr(int iAppId, const QString &bstrAppVersion, VARIANT_BOOL *pbUpdateable)
{
    // The null build does the same for texts: a build set earlier still counts.
    return answer(pbUpdateable, m_update.IsUpdateable(iAppId, nullIfEmpty(bstrAppVersion), QString()));
}

HRESULT CLiveUpdateX::IsUpdateableStrEx(int iAppId, const QString &bstrAppVersion, const QString &bstrAppBuild,
                                        VARIANT_BOOL *pbUpdateable)
{
    return answer(pbUpdateable,
                  m_update.IsUpdateable(iAppId, nullIfEmpty(bstrAppVersion), nullIfEmpty(bstrAppBuild)));
}

HRESULT CLiveUpdateX::SetAppVersionStr(const QString &bstrAppVersion)
{
    m_update.SetAppVersion(bstrAppVersion);
    return S_OK;
}

HRESULT CLiveUpdateX::SetAppBuild(long lAppBuild)
{
    m_update.SetAppBuild(lAppBuild);
    return S_OK;
}

HRESULT CLiveUpdateX::SetAppBuildStr(const QString &bstrAppBuild)
{
    m_update.SetAppBuild(bstrAppBuild);
    return S_OK;
}
