/*
 * Declares the reference-counted object that callers of ILiveUpdate hold. It lives on the heap and
 * ends in Release, which deletes it when the last reference goes; a caller must not delete it or
 * place it on the stack. Its CLiveUpdate is a member, so settings and the fetched catalogue last
 * from one call to the next and end with the object.
 */
#pragma once

#include "restivo/ILiveUpdate.h"
#include "restivo/LiveUpdate.h"

#include <atomic>

// The object behind ILiveUpdate: forwards each method to its one CLiveUpdate.
class CLiveUpdateX final : public ILiveUpdate
{
public:
    CLiveUpdateX();
    ~CLiveUpdateX();

    // How many objects of the module live.
    static int LiveObjects();

    unsigned long AddRef() override;
    unsigned long Release() override;

    HRESULT SetAppId(int iAppId) override;
    HRESULT SetAppVersion(long lAppVersion) override;
    HRESULT SetDisplayAtStartup(VARIANT_BOOL bDisplayAtStartup) override;
    HRESULT IsDisplayAtStartup(VARIANT_BOOL *pbDisplayAtStartup) override;
    HRESULT SetHelp(const QString &bstrHelpPath, long lHelpId, VARIANT_BOOL bHTMLHelp) override;
    HRESULT SetDownloadPath(const QString &bstrDownloadPath) override;
    HRESULT GetDownloadPath(QString *pBstrDownloadPath) override;
    HRESULT IsUpdateable(int iAppId, long lAppVersion, VARIANT_BOOL *pbUpdateable) override;
    HRESULT AskUpdate(long hWnd, const QString &bstrTitle, VARIANT_BOOL *pbUpdate) override;
    HRESULT DoUpdate(long hWnd, const QString &bstrTitle, VARIANT_BOOL bThreadable, long lUpdateProc,
                     VARIANT_BOOL *pbUpdate) override;
    HRESULT IsUpdateableEx(int iAppId, long lAppVersion, long lAppBuild, VARIANT_BOOL *pbUpdateable) override;
    HRESULT IsUpdateableStr(int iAppId, const QString &bstrAppVersion, VARIANT_BOOL *pbUpdateable) override;
    HRESULT IsUpdateableStrEx(int iAppId, const QString &bstrAppVersion, const QString &bstrAppBuild,
                              VARIANT_BOOL *pbUpdateable) override;
    HRESULT SetAppVersionStr(const QString &bstrAppVersion) override;
    HRESULT SetAppBuild(long lAppBuild) override;
    HRESULT SetAppBuildStr(const QString &bstrAppBuild) override;

private:
    // Starts at 1: the creator already holds a reference and calls Release without an AddRef
    // before it.
    std::atomic<unsigned long> m_nRefs{1};
    // Its constructor reads the download folder from the registry, so making the object does too.
    CLiveUpdate m_update;
};
