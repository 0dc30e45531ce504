#pragma once

#include <QString>

#include <cstdint>

// The live update for scripting clients and programs built without CLiveUpdate: the
// interface of the LiveUpdate object, as a COM client knows it, and the module's entry
// points that hand it out.

using HRESULT = std::int32_t;
// 1 for yes and 0 for no, as CLiveUpdate answers (not the automation's -1).
using VARIANT_BOOL = std::int16_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);

// The coclass LiveUpdate and its interface ILiveUpdate, as text in braces.
inline constexpr char kLiveUpdateClsid[] = "{ED92C6D0-2EA6-11D5-841C-005004B21CA4}";
inline constexpr char kILiveUpdateIid[] = "{ED92C6CF-2EA6-11D5-841C-005004B21CA4}";

// One CLiveUpdate, built with its default constructor, behind sixteen methods in slot
// order. Every method answers S_OK; what it found comes back through its last pointer.
// Texts belong to the caller; a null text is an empty one. A window handle is the id of
// a window of this process (QWidget::winId()), which then owns the dialog; any other
// value owns nothing. The object lives while it is referenced.
class ILiveUpdate
{
public:
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

    virtual HRESULT SetAppId(int iAppId) = 0;
    virtual HRESULT SetAppVersion(long lAppVersion) = 0;
    virtual HRESULT SetDisplayAtStartup(VARIANT_BOOL bDisplayAtStartup) = 0;
    virtual HRESULT IsDisplayAtStartup(VARIANT_BOOL *pbDisplayAtStartup) = 0;
    virtual HRESULT SetHelp(const QString &bstrHelpPath, long lHelpId, VARIANT_BOOL bHTMLHelp) = 0;
    virtual HRESULT SetDownloadPath(const QString &bstrDownloadPath) = 0;
    virtual HRESULT GetDownloadPath(QString *pBstrDownloadPath) = 0;
    virtual HRESULT IsUpdateable(int iAppId, long lAppVersion, VARIANT_BOOL *pbUpdateable) = 0;
    virtual HRESULT AskUpdate(long hWnd, const QString &bstrTitle, VARIANT_BOOL *pbUpdate) = 0;
    // lUpdateProc is not used.
    virtual HRESULT DoUpdate(long hWnd, const QString &bstrTitle, VARIANT_BOOL bThreadable, long lUpdateProc,
                             VARIANT_BOOL *pbUpdate) = 0;
    virtual HRESULT IsUpdateableEx(int iAppId, long lAppVersion, long lAppBuild, VARIANT_BOOL *pbUpdateable) = 0;
    virtual HRESULT IsUpdateableStr(int iAppId, const QString &bstrAppVersion, VARIANT_BOOL *pbUpdateable) = 0;
    virtual HRESULT IsUpdateableStrEx(int iAppId, const QString &bstrAppVersion, const QString &bstrAppBuild,
                                      VARIANT_BOOL *pbUpdateable) = 0;
    virtual HRESULT SetAppVersionStr(const QString &bstrAppVersion) = 0;
    virtual HRESULT SetAppBuild(long lAppBuild) = 0;
    virtual HRESULT SetAppBuildStr(const QString &bstrAppBuild) = 0;

protected:
    ~ILiveUpdate() = default;
};

extern "C" {
// A new LiveUpdate object, referenced once, for the LiveUpdate class id and the
// ILiveUpdate interface id; CLASS_E_CLASSNOTAVAILABLE or E_NOINTERFACE otherwise.
HRESULT DllGetClassObject(const char *clsid, const char *iid, void **ppv);
// S_OK when no object of the module lives, else S_FALSE.
HRESULT DllCanUnloadNow();
}
