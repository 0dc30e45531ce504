#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"
#include "taskel/RecordList.h"
#include "virevevo/document/BezelDrawingImage.h"
#include "virevevo/document/BezelPartAreaImage.h"
#include "virevevo/document/CombinableButtonInfo.h"
#include "virevevo/document/LayoutControlSettings.h"
#include "virevevo/document/PanelInfo.h"
#include "virevevo/document/PanelLayoutInfo.h"
#include "virevevo/document/PanelLayoutPartData.h"
#include "virevevo/document/PaperGroupTitle.h"
#include "virevevo/document/RgbColor.h"
#include "virevevo/document/ShippingLabelLayout.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <vector>

class CBaseDbObj;
class CDaoDatabase;
class IOrderInfoDialog;
class ZizadiviRedinitionsRecordSet;
class CPanelVirevevo;
class IDocumentHost;

// The one document of the program: the current panel object, the panel and order
// information, the resolved colours, the layout state and the two database objects.
class CVirevevoDoc : public QObject
{
    Q_OBJECT

public:
    explicit CVirevevoDoc(IDocumentHost *host = nullptr, QObject *parent = nullptr);
    ~CVirevevoDoc() override;

    CVirevevoDoc(const CVirevevoDoc &) = delete;
    CVirevevoDoc &operator=(const CVirevevoDoc &) = delete;

    bool IsModified() const;
    // Setting the flag tells an embedding host (OnDocumentModified); clearing it does not.
    void SetModifiedFlag(bool modified = true);

    bool IsEmbedded() const;

    IDocumentHost *Host() const { return m_pHost; }

    // ---- Document (VirevevoDoc.cpp) ----
    // TRUE when the device database has a table named exactly "NewProgrammableButtons".
    virtual bool HasNewProgrammableButtonsTable() const;
    // The folder last used for layouts; `buffer` keeps the caller's text when the key
    // exists without the value.
    void GetLastUsedPath(QString *buffer) const;
    void SaveLastUsedPath(const QString &folder) const;
    // Prepares the panel information for a new or opened layout.
    void ResetPanelInfo();

    // ---- Order information (DocumentOrderInfo.cpp) ----
    // The shell's order dialog; without one the order cannot be entered.
    void SetOrderInfoDialog(IOrderInfoDialog *dialog) { m_pOrderInfoDialog = dialog; }
    bool IsOrderInfoComplete() const;
    bool PromptOrderInfo();
    bool EnsureOrderInfo();
    void ClearOrderNumbers();
    void LoadDealerInfoFromRegistry();
    void SaveDealerInfoToRegistry() const;
    void OnOptionsOrderInfo();
    void InitShippingLabel(bool keyPresent);

    // ---- Panel definitions and finishes (DocumentDefinitionQueries.cpp) ----
    void LoadPanelColors();
    void FindBlankOrEngravedCounterpart(const QString &text1, const QString &text2, SPanelInfo *info);
    void FindCounterpartForLayoutText(SPanelInfo *info);
    void MarkAreasFromIdList(const QString &idList);
    bool LoadPanelDefinition(SPanelInfo *info);
    bool LoadBezelFinishDetails(SPanelInfo *info);
    void FillFinishFromGroup(SPanelInfo *info);
    int FindBezelFinishIdByName(SPanelInfo *info);
    bool GetPanelDefinitionById(QString *name, int panelId);
    bool GetPanelNameFromNewName(QString *name);
    void GetNewPanelNameAndId(QString *name, int *panelId);
    int GetBezelFinishById(QString *finishName, QString *modelId, int finishId, bool raiseChangeEvent,
                           bool plainColumns);
    bool HasIndividualPhysicalButtons(int panelId) const;
    bool IsProgrammableOnlyPanel(int panelId) const;
    bool CanExcludeAreas(int panelId) const;
    bool IsPaperCutFinish() const;
    bool IsEngraveOnBezelOnlyFinish() const;
    void GetBezelFinishNameList(QStringList *names, int finishGroupId, bool includeDiscontinued);
    // Mode 1 lists discontinued models too.
    bool GetAllPanelDefinitions(CRecordList *list, int mode);

    // ---- The model list and whole-panel ordering (DocumentModelList.cpp) ----
    // The current model is ordered and listed as one whole panel.
    bool IsOrderedAsWholePanel() const;
    // Appends the newer names of the device database's models; untouched on failure.
    void BuildNewPanelModelList(QStringList *out, int mode);

    // ---- Optional device-database tables (DocumentLayoutQueries.cpp) ----
    bool DeviceDbHasTable(const QString &name) const;
    bool GetPanelPrintOptions(SPanelInfo *info);
    bool GetPanelButtonLayoutControlSettings(SLayoutControlSettings *settings, int panelId);
    bool GetPanelButtonLayout(SPanelLayoutInfo *layout, int finishId, int layoutId, bool raiseChangeEvent);
    bool GetPanelButtonLayouts(std::vector<SPanelLayoutInfo> *layouts, int finishId);
    bool GetPanelFontUsage(SPanelInfo *info);
    bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *parts, int buttonLayoutId, int finishId);
    bool GetCombinableButtonsVisibility(std::list<SCombinableButtonInfo> *list);
    bool GetBezelPartAreaImageData(std::list<SBezelPartAreaImage> *list, int finishId);
    bool GetBezelDrawingImageData(std::list<SBezelDrawingImage> *list, int finishId);

    // ---- Record lists (DocumentRequests.cpp) ----
    // Each appends one record per row to the caller's list, which owns them.
    int GetSavedPanelInfo(CRecordList *list);
    int GetSavedRequestedButtons(CRecordList *list);
    int GetSavedOrderInfo(CRecordList *list);
    int GetSavedLogfont(CRecordList *list);
    int GetSavedAreasQuavin3(CRecordList *list);
    int GetSavedAreasVistrel1(CRecordList *list);
    int GetSaveDBVersion(CRecordList *list);
    int GetSavedAreasOrbel(CRecordList *list);
    int GetVistrelAreas(CRecordList *list);
    int GetColors(CRecordList *list, int colorId) const;
    int GetProgButtons(CRecordList *list, int panelId);
    int GetButtons(CRecordList *list, int buttonGroupId);
    int GetPanelBezelFinishes(CRecordList *list, int finishGroupId, bool includeDiscontinued);
    int GetColorGroupName(QString *name, int colorGroupId);
    // The [Version ID] of the latest version row; `text` becomes " <id>, <version>".
    int GetDeviceDbVersion(QString *text) const;
    int GetSavedEgrVersion(QString *programVersion, QString *deviceDbVersion, QString *formatVersion);
    int GetSavedVersions(QString *programVersion, QString *deviceDbVersion, QString *formatVersion,
                         CDaoDatabase *database);

    SPaperGroupTitle m_CurrentGroupTitle;
    RgbColor m_rgbBezel;
    RgbColor m_rgbInlay;
    RgbColor m_rgbCap;
    RgbColor m_rgbText;
    RgbColor m_rgbPrintText;
    RgbColor m_rgbArea;
    SOrderInfo m_OrderInfo;
    int m_nTotalParts = 0;
    SPanelInfo m_PanelInfo;
    SPanelLayoutInfo m_LayoutInfo;
    SLayoutControlSettings m_LayoutControl;
    SShippingLabelLayout m_ShippingLabel;
    std::list<SBezelPartAreaImage> m_lstPartAreaImages;
    std::list<SCombinableButtonInfo> m_lstCombinableButtons;
    int m_nRButtonArea = 0;
    int m_nLayoutFormatVersion = 0;
    int m_nMode = 11;
    int m_nSelectedArea = 0;
    int m_nEditedArea = 0;
    bool m_bOpenFailed = false;
    bool m_bOpenRequested = false;
    QString m_strProgramFolder;
    QString m_strHelpPath;
    QString m_strResourcesFolder;
    QString m_strDeviceDbVersion;
    QString m_strDeviceDbPath;
    QString m_strImagesFolder;
    QString m_strTemplatesFolder;
    std::unique_ptr<CPanelVirevevo> m_pPanel;
    std::unique_ptr<CBaseDbObj> m_pLayoutDb;
    SIZE m_sizeExtent{9000, 9000};
    POINT m_ptRButton;
    QString m_strPanelKind;
    bool m_bExporting = false;
    bool m_bImageMissingReported = false;
    int m_nLoadedButtonCount = 0;
    bool m_bProjectReady = true;
    std::list<SPaperGroupTitle> m_lstGroupTitles;
    bool m_bHasGroupTitleTable = false;
    std::unique_ptr<CBaseDbObj> m_pDeviceDb;

    Event<> ChangePanelLayoutEvent;
    Event<> ChangeBezelEvent;
    Event<int> SetModeEvent;

private:
    void LocateDeviceDatabase();
    // The device database readied for a query, or null.
    CDaoDatabase *DeviceDb() const;
    // Runs a query; a database error is shown (unless embedded) and answers false.
    bool RunQuery(const std::function<void()> &query) const;
    // Opens a `Recordset` on the device database with `open` and hands each row to
    // `onRow`; false when there was no row or a database error (shown unless embedded).
    template <class Recordset, class Open, class OnRow>
    bool ReadDeviceRows(Open &&open, OnRow &&onRow) const
    {
        CDaoDatabase *db = DeviceDb();
        bool found = false;
        return db && RunQuery([&] {
            Recordset rows(db);
            open(rows);
            for (; !rows.IsEOF(); rows.MoveNext(), found = true)
                onRow(rows);
        }) && found;
    }
    // Which finish of a group a counterpart search takes when several fit.
    enum class CounterpartMatch { First, Last };
    // Takes the finish of the record's group whose model id or newer model id holds `base`
    // and `wantWord` but not `leaveWord`.
    void TakeCounterpartFinish(SPanelInfo *info, const QString &base, const QString &leaveWord,
                               const QString &wantWord, CounterpartMatch match);
    bool DefinitionFlag(int panelId, bool ZizadiviRedinitionsRecordSet::*flag, bool defaultValue) const;
    bool CurrentFinishHasFlag(const char *flagColumn) const;
    // The version part of GetDeviceDbVersion's text, as the version gates compare it.
    QString DeviceDbVersionString() const;

    IOrderInfoDialog *m_pOrderInfoDialog = nullptr;
    IDocumentHost *m_pHost = nullptr;
    bool m_bModified = false;
};
