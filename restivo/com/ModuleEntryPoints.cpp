/*
 * Hands out new ILiveUpdate objects directly, with no class factory between, and says when none
 * are left. The caller owns the first reference and ends it with Release.
 */
#include "restivo/ILiveUpdate.h"
#include "restivo/com/LiveUpdateX.h"

#include <QByteArray>

extern "C" HRESULT DllGetClassObject(const char *clsid, const char *iid, void **ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // Identifiers are hexadecimal: any case names the same one.
    if (!clsid || qstricmp(clsid, kLiveUpdateClsid) != 0)
        return CLASS_E_CLASSNOTAVAILABLE;
    if (!iid || qstricmp(iid, kILiveUpdateIid) != 0)
        return E_NOINTERFACE;
    *ppv = static_cast<ILiveUpdate *>(new CLiveUpdateX);
    return S_OK;
}

extern "C" HRESULT DllCanUnloadNow()
{
    return CLiveUpdateX::LiveObjects() == 0 ? S_OK : S_FALSE;
}
