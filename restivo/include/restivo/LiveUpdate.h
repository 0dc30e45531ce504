#pragma once

#include "restivo/ProductInfo.h"

#include <QString>

#include <memory>
#include <vector>

class ILiveUpdateUi;
class QWidget;
namespace pugi {
class xml_document;
}

// The live-update client of the maker's products: asks the update server which versions
// are published, compares them with the host program and with what is installed here,
// lets the user choose what to fetch and hands the choice on. The catalogue is fetched
// at most once per object, by the first operation that needs it; a failed fetch is
// tried again by the next one. Operations that answer a question return 1 for yes.
class CLiveUpdate
{
public:
    CLiveUpdate();
    CLiveUpdate(int appId, long version, long build);
    CLiveUpdate(int appId, const QString &version, const QString &build);
    // Copies share the fetched document and copy the catalogue.
    CLiveUpdate(const CLiveUpdate &other) = default;
    CLiveUpdate &operator=(const CLiveUpdate &other) = default;
    virtual ~CLiveUpdate();

    // Meant to be overridden; answers 0.
    virtual long OnUpdate(unsigned message, unsigned wParam, long lParam);

    void SetAppId(int appId) { m_nAppId = appId; }
    void SetAppVersion(long version) { m_lAppVersion = version; }
    void SetAppVersion(const QString &version) { m_strAppVersion = version; }
    void SetAppBuild(long build) { m_lAppBuild = build; }
    void SetAppBuild(const QString &build) { m_strAppBuild = build; }
    void SetDisplayAtStartup(bool display) { m_bDisplayAtStartup = display; }
    bool IsDisplayAtStartup() const { return m_bDisplayAtStartup; }
    void SetDownloadPath(const QString &folder) { m_strDownloadPath = folder; }
    const QString &GetDownloadPath() const { return m_strDownloadPath; }
    void SetHelp(const QString &path, long id, bool htmlHelp);

    // The windows and message boxes the object shows; by default the real ones.
    void SetUserInterface(ILiveUpdateUi *ui) { m_pUi = ui; }
    ILiveUpdateUi &GetUserInterface() const;

    // 1 when the catalogue offers a newer version of product `appId` than (version,
    // build), both numbers of all their digits; nonzero arguments replace the stored ones.
    int IsUpdateable(int appId, long version, long build);
    // The same with version texts compared number by number (5.10 is above 5.9.1); a
    // nonzero id and non-null texts replace the stored ones.
    int IsUpdateable(int appId, const QString &version, const QString &build);

    // 1 when the catalogue's version of the product is newer than the installed one, or
    // nothing is installed; 0 when the catalogue cannot be read or `info` is null.
    int IsProductNew(const CProductInfo *info);

    // "An update is available": 1 when the user chose to get it now. The start-up check
    // box's final state becomes the display-at-start-up flag; a title becomes the caption.
    int AskUpdate(QWidget *parent, const QString &title);

    // The selection of products and of the download folder, then the download: with
    // `threadable` the selection is handed to the downloader program and the answer
    // says whether it took it; 0 when the user closed the dialog, declined a folder, or
    // the catalogue cannot be read. `proc` is not used.
    using DownloadCallback = int (*)(long, int, long, long);
    int DoUpdate(QWidget *parent, const QString &title, bool threadable, DownloadCallback proc = nullptr);

protected:
    QWidget *GetUpdateWindow() const { return m_pUpdateWindow; }
    int CreateInstance();
    int GetXMLFile();

private:
    int Init();
    // Hands the selected products of `catalogue` to the downloader; 1 when it took them.
    int ExportData(std::vector<CProductInfo> *catalogue);
    // The download folder the user settled on, or an empty text when none.
    QString SettleFolder(QWidget *parent, const QString &typed);
    bool GetRegistryInfo();
    bool SetRegistryInfo();
    const CProductInfo *FindCatalogueEntry(int appId) const;

    std::shared_ptr<pugi::xml_document> m_pXmlDoc;
    QString m_strDownloadPath;
    bool m_bDisplayAtStartup = true;
    bool m_bInitialized = false;
    int m_nAppId = 0;
    long m_lAppVersion = 0;
    long m_lAppBuild = 0;
    QString m_strAppVersion;
    QString m_strAppBuild;
    QWidget *m_pUpdateWindow = nullptr;
    QString m_strHelpPath;
    long m_lHelpId = 0;
    bool m_bHtmlHelp = false;
    std::vector<CProductInfo> m_vecProducts;
    ILiveUpdateUi *m_pUi = nullptr;
};
