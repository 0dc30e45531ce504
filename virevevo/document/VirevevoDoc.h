#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"
#include "taskel/RecordList.h"
#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/document/layoutfile/LayoutFileIdentity.h"
#include "virevevo/document/layoutfile/LayoutFileResult.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"
#include "virevevo/document/MessageSink.h"
#include "virevevo/document/SaveHooks.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/records/BezelPartAreaImage.h"
#include "virevevo/records/BezelDrawingImage.h"
#include "virevevo/records/CombinableButtonInfo.h"
#include "virevevo/records/PanelLayoutInfo.h"
#include "virevevo/records/PanelLayoutPartData.h"
#include "virevevo/records/ShippingLabelLayout.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class CBaseDbObj;
class CDaoDatabase;
class IExcludeWarningDialog;
class IOrderInfoDialog;
class ZizadiviRedinitionsRecordSet;
class CPanelVirevevo;
class CRecset_PanelBezelFinishes;
class IDocumentHost;
class IFacePlateTrimDialog;
class IPanelLayoutChooser;
class IShellViewOptions;
class ILayoutFileShell;
class INewPanelDialog;
class LayoutFileReader;
class CRecset_PanelInfo;
struct SOpenedLayout;
class IMessageService;
class IPanelView;
struct SSavedInLayoutFlag;

// The one document of the program: the current panel object, the panel and order
// information, the resolved colours, the layout state and the two database objects.
// What the panel models see of it is CPanelDocument, and the device database's rows they
// read it hands them as their reader.
class CVirevevoDoc : public QObject, public CPanelDocument, public IDeviceRows
{
    Q_OBJECT

public:
    // Messages go to `messages`; without one nothing is shown.
    explicit CVirevevoDoc(IDocumentHost *host = nullptr, IMessageService *messages = nullptr,
                          QObject *parent = nullptr);
    ~CVirevevoDoc() override;

    CVirevevoDoc(const CVirevevoDoc &) = delete;
    CVirevevoDoc &operator=(const CVirevevoDoc &) = delete;

    bool IsModified() const;
    // Setting the flag tells an embedding host (OnDocumentModified); clearing it does not.
    // Either way the program's windows hear of it (changed).
    void SetModifiedFlag(bool modified = true) override;

    bool IsEmbedded() const override;

    IDocumentHost *Host() const { return m_pHost; }
    MessageSink Messages() const { return {m_pMessages, m_pHost}; }

    // ---- The current panel object (DocumentPanel.cpp) ----
    // The shell's view, handed to every panel object made from now on.
    void SetPanelView(IPanelView *view) { m_pPanelView = view; }
    // Make a panel object of the class and make it the current one. On any failure the
    // document keeps the panel object it had.
    PanelFactory::Result CreatePanelByType(int classId);
    PanelFactory::Result CreatePanelByModelName(const QString &modelName);
    // The same for the model the panel information names: by its class when it has one,
    // else by the model's name.
    PanelFactory::Result CreateNamedPanel();
    // The shell's faceplate/trim dialog and layout chooser, handed to every panel object
    // made from now on.
    void SetFacePlateTrimDialog(IFacePlateTrimDialog *dialog) { m_pFacePlateTrimDialog = dialog; }
    void SetLayoutChooser(IPanelLayoutChooser *chooser) { m_pLayoutChooser = chooser; }
    // The panel context a panel object of this document is made with; the document is
    // its reader of device rows.
    PanelContext MakePanelContext()
    {
        return PanelContext{this, m_pPanelView, m_pFacePlateTrimDialog, m_pLayoutChooser, this};
    }

    // ---- What the panel asks of the document while it is edited (DocumentPanelEvents.cpp) ----
    // The program's windows hear of every event (changed), embedded or not.
    bool FirePanelEvent(PanelEvent event, const SVirevevoEventInfo &info) override;

    // ---- Device facts (DocumentDeviceFacts.cpp) ----
    // Kept in memory: read by ReloadDeviceFacts where the finish changes (a finish chosen,
    // a layout set up, opened or made, the automation's finish setters), never by a
    // paint. A failed read is shown once (unless embedded) and answers the defaults.
    const SFinishFacts &FinishFacts() const override;
    // Also read on first use, for the questions asked before any layout exists.
    const SDeviceDbVersion &DeviceDbVersion() const override;
    int CompareDeviceDbVersion(const QString &version) const override;
    void ReloadDeviceFacts() override;

    // ---- The embedded extent (DocumentExtent.cpp) ----
    // The laser modes size an area's texts to the host's extent: both font heights times
    // the extent's height over the panel's displayed height.
    void ScaleFontsToExtent(CAreaVirevevo *area) const override;

    // ---- Document (VirevevoDoc.cpp) ----
    // TRUE when the device database has a table named exactly "NewProgrammableButtons".
    virtual bool HasNewProgrammableButtonsTable() const;
    // The folder last used for layouts; `buffer` keeps the caller's text when the key
    // exists without the value.
    void GetLastUsedPath(QString *buffer) const;
    void SaveLastUsedPath(const QString &folder) const;
    // Prepares the panel information for a new or opened layout.
    void ResetPanelInfo();

    // ---- The frame's View options (DocumentViewOptions.cpp) ----
    void SetViewOptions(const IShellViewOptions *options) { m_pViewOptions = options; }
    bool GetShowLines() const override;
    bool GetShowAreas() const override;
    bool GetShowText() const override;
    bool GetShowPanel() const override;

    // ---- Title, path name and the shell's document commands (DocumentTitle.cpp) ----
    // With a panel and a layout path: the path name becomes the path (told to the recent
    // files when `addToRecentFiles`) and the title the panel name, " - " and the path.
    void UpdateTitle(bool addToRecentFiles);
    const QString &GetPathName() const { return m_strPathName; }
    void SetPathName(const QString &path, bool addToRecentFiles);
    const QString &GetTitle() const { return m_strTitle; }
    void SetTitle(const QString &title);
    // The document's own step of File New; the layout is made by NewLayout.
    bool OnNewDocument();
    // The save-changes question; false when the user cancelled or the save failed.
    bool SaveModified();
    // File New on this document: the save-changes question, then the new-panel dialog.
    void StartNewLayout();
    // Options > Faceplate/Trim Color.
    void OnOptionsFaceplateColor();

    // ---- Saving a layout (DocumentSave.cpp) ----
    // The shell's prompts, title and panel picture; without one nothing is asked and no
    // picture is stored.
    void SetLayoutFileShell(ILayoutFileShell *shell) { m_pLayoutShell = shell; }
    ILayoutFileShell *LayoutFileShell() const { return m_pLayoutShell; }
    // Who a save answers to. The dealer at a window is asked before the layout this
    // document opened or last saved is replaced, when another window or program has
    // changed the file since; a host's call saves as its caller asks, and no question may
    // hold it.
    enum class SaveOrigin { Host, Window };
    // Writes the layout in memory, checks it and only then puts it in place of `path`
    // (FileReplacement): a failed or declined save leaves the old file whole and the
    // document as it was.
    bool SaveLayout(const QString &path, SaveOrigin origin = SaveOrigin::Host);
    // Writes the layout at `path` as a copy: the document keeps its own file, title and
    // modified state.
    bool SaveLayoutCopy(const QString &path);
    void OnFileSave();
    void OnFileSaveAs();
    bool ShowSaveAsDialog(QString *path);
    bool IsValidFileName(const QString &name) const;
    // Why `db`, a layout file just written from the template at `templatePath`, does not
    // read back the document's finish name; empty when it does.
    QString VerifySavedLayout(CDaoDatabase &db, const QString &templatePath);
    // The button group of the finish, 0 when none.
    int GetFinishButtonGroupId(int finishGroupId, int finishId);
    // For tests: what runs between the steps of every save from now on.
    void SetSaveHooks(SaveHooks hooks) { m_saveHooks = std::move(hooks); }

    // ---- Opening a layout (DocumentOpen.cpp) ----
    // The most areas a layout file may give a panel.
    static constexpr int kMaxLayoutAreas = 1000;
    bool OnOpenDocument(const QString &path);
    // Reads the layout at `path` into a new panel object. On any failure the user is
    // told why and the document keeps the layout it had. Only a file the dealer chose
    // (`dealersFile`) goes into File > Recent and gives the folder the file dialogs start
    // in, not a template the program opens itself.
    bool OpenLayoutFile(const QString &path, bool dealersFile = true);

    // ---- New layout (DocumentNewLayout.cpp) ----
    void SetNewPanelDialog(INewPanelDialog *dialog) { m_pNewPanelDialog = dialog; }
    void NewLayout();
    // A new untitled layout of `model` (a Panel_Name) without the dialog, for automation.
    bool NewProjectForModel(const QString &model);
    // Takes `mode` (`EngravingMode`) as the document's, tells the hosts' mode event and the
    // configurable keypads, which show their caps by it.
    void SetEngravingMode(int mode);
    // Takes the panel definition of `model` into the panel information; "Panel <model>
    // selection error." when the device database has none.
    void SelectPanelDefinition(const QString &model);
    // The names of the text-cap and button-cap colour groups; false when one is unknown.
    bool LoadColorGroups();
    // A model whose layouts start from the program's own template file.
    bool CreateLayoutFromTemplate(const QString &model);
    // True when the file exists; otherwise the missing-template message.
    bool ReportMissingTemplate(const QString &path);
    // The missing-image warning, at most once per layout.
    void CheckPanelImage();

    // ---- The panel picture (DocumentSnapshot.cpp) ----
    // Writes the panel as `baseName` + ".jpg" (the layout's path when null); without a
    // view to draw it, or when the file cannot be written, "Create JPEG file error!" and
    // why.
    bool ExportBitmap(const QString *baseName);
    bool PromptJpegFileName(QString *baseName);
    void OnFileExportToJpeg();
    // Writes the picture saved in the layout at `layoutPath` under the name of
    // `picturePath` to that path with "_b.jpg" in place of ".jpg".
    bool ExtractImages(const QString &layoutPath, const QString &picturePath);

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

    // The view's print mode, which its print controller sets; panels read it while they draw.
    int GetPrintMode() const override { return m_nPrintMode; }
    int m_nPrintMode = PrintMode::Plain;

    // ---- What the order form and the order warnings ask (DocumentOrderForm.cpp) ----
    QString InstalledDeviceDbVersion() const override;
    QString ProgramVersion() const override;
    // The ViewMenu value ShowExcludeWarning; on while it is missing.
    bool GetShowExcludeWarning() const override;
    // Stores it: the menu command, the warning's own switch and the hosts write here.
    static void SetShowExcludeWarning(bool show);
    // The shell's warning dialog; without one the warning is not shown.
    void SetExcludeWarningDialog(IExcludeWarningDialog *dialog) { m_pExcludeWarningDialog = dialog; }
    void ShowExcludeWarning(const QString &text) override;

    // ---- The shipping label (DocumentShippingLabel.cpp) ----
    // Draws the label of the current order and panel and keeps it; false, with the
    // previous label kept, when there is no panel to draw.
    bool DrawShippingLabel();
    // Writes the kept label as an enhanced metafile; false with the reason in `error`
    // when there is no label or the file cannot be written (an old file stays whole).
    bool CreateShippingLabelMetafile(const QString &path, QString *error) const;

    // ---- The finishes of a model's group (DocumentFinishRows.cpp) ----
    // Each makes the finish of `info`'s group with that id, finish name or list text
    // (name and model id, as the finish list shows them) the finish of `info`; false when
    // the group has none. The list text is also looked for among discontinued finishes.
    bool SelectFinishById(SPanelInfo *info, int finishId);
    bool SelectFinishByName(SPanelInfo *info, const QString &finishName);
    bool SelectFinishByListText(SPanelInfo *info, const QString &text);
    // `*count` becomes the number of buttons of the group's finish of that name, -1 when
    // there is none; false when the group's finishes cannot be read.
    bool FinishButtonCount(int finishGroupId, const QString &finishName, int *count);
    // The list text of the group's finish with that id, discontinued finishes included;
    // empty when the group has none.
    QString FinishListText(int finishGroupId, int finishId);
    // The group's default finish becomes the finish of `info`, with its colour groups' names.
    void FillFinishFromGroup(SPanelInfo *info);
    // The list texts of the group's finishes, in table order.
    void GetBezelFinishNameList(QStringList *names, int finishGroupId, bool includeDiscontinued);
    int GetPanelBezelFinishes(CRecordList *list, int finishGroupId, bool includeDiscontinued);

    // ---- Panel definitions and finishes (DocumentDefinitionQueries.cpp) ----
    void LoadPanelColors();
    void FindBlankOrEngravedCounterpart(const QString &text1, const QString &text2, SPanelInfo *info) override;
    // Whether the layout holds button text is asked of the current panel, or of
    // `layoutHasText`, only for a finish the answer can change.
    void FindCounterpartForLayoutText(SPanelInfo *info);
    void FindCounterpartForLayoutText(SPanelInfo *info, const std::function<bool()> &layoutHasText);
    void MarkAreasFromIdList(const QString &idList) override;
    bool LoadPanelDefinition(SPanelInfo *info);
    bool LoadBezelFinishDetails(SPanelInfo *info);
    int FindBezelFinishIdByName(SPanelInfo *info);
    bool GetPanelDefinitionById(QString *name, int panelId);
    bool GetPanelNameFromNewName(QString *name);
    // The model a name stands for, whether it is the model's name or its newer one.
    bool GetModelNameOfAnyName(QString *name);
    void GetNewPanelNameAndId(QString *name, int *panelId) const override;
    int GetBezelFinishById(QString *finishName, QString *modelId, int finishId, bool raiseChangeEvent,
                           bool plainColumns);
    bool HasIndividualPhysicalButtons(int panelId) const;
    bool IsProgrammableOnlyPanel(int panelId) const;
    bool CanExcludeAreas(int panelId) const override;
    // Mode 1 lists discontinued models too. With `model`, only that model's row is read:
    // the rows carry id lists that may be long, and a caller after one model need not
    // read every other model's.
    bool GetAllPanelDefinitions(CRecordList *list, int mode, const QString &model = QString());

    // ---- The model list and whole-panel ordering (DocumentModelList.cpp) ----
    // The current model is ordered and listed as one whole panel.
    bool IsOrderedAsWholePanel() const override;
    // Appends the newer names of the device database's models; untouched on failure.
    void BuildNewPanelModelList(QStringList *out, int mode);

    // ---- Optional device-database tables (DocumentLayoutQueries.cpp) ----
    bool DeviceDbHasTable(const QString &name) const;
    bool GetPanelPrintOptions(SPanelInfo *info);
    bool GetPanelButtonLayoutControlSettings(SLayoutControlSettings *settings, int panelId);
    bool GetPanelButtonLayout(SPanelLayoutInfo *layout, int finishId, int layoutId, bool raiseChangeEvent);
    bool GetPanelButtonLayouts(std::vector<SPanelLayoutInfo> *layouts, int finishId);
    bool GetPanelFontUsage(SPanelInfo *info);
    bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *parts, int buttonLayoutId, int finishId) override;
    bool GetCombinableButtonsVisibility(std::list<SCombinableButtonInfo> *list, const QList<int> &buttonIds) override;
    bool GetBezelPartAreaImageData(std::list<SBezelPartAreaImage> *list, int finishId) override;
    bool GetBezelDrawingImageData(std::list<SBezelDrawingImage> *list, int finishId) override;

    // ---- Record lists (DocumentRequests.cpp) ----
    // Each appends one record per row to the caller's list, which owns them. The
    // GetSaved... lists read the open layout file's rows by the file's own saved queries,
    // one recordset class each, with the query library's error message; opening a layout
    // reads its rows through LayoutFileReader instead, in one pass over one connection.
    int GetSavedPanelInfo(CRecordList *list);
    int GetSavedRequestedButtons(CRecordList *list) const override;
    // The order information rows (OrderInfo).
    int GetSavedOrderInfo(CRecordList *list);
    int GetSavedLogfont(CRecordList *list);
    // The button rows as the discontinued QUAVIN-3 stored them, 27 columns each.
    int GetSavedAreasQuavin3(CRecordList *list);
    // The coloured-cap keypad's button rows, its 44 columns each.
    int GetSavedAreasVistrel1(CRecordList *list);
    // The layout format's Version rows.
    int GetSaveDBVersion(CRecordList *list);
    // The six physical buttons' rows of the configurable keypads (OrbelFields).
    int GetSavedAreasOrbel(CRecordList *list);
    int GetVistrelAreas(CRecordList *list);
    int GetColors(CRecordList *list, int colorId) const;
    int GetProgButtons(CRecordList *list, int panelId);
    int GetButtons(CRecordList *list, int buttonGroupId);
    int GetColorGroupName(QString *name, int colorGroupId);
    // The [Version ID] of the latest version row; `text` becomes " <id>, <version>".
    int GetDeviceDbVersion(QString *text) const;
    // The program, device-database and layout-format versions the open layout was saved
    // with, read from the file; Review Saved Image asks SavedFormatVersion, from memory.
    int GetSavedEgrVersion(QString *programVersion, QString *deviceDbVersion, QString *formatVersion);
    int GetSavedVersions(QString *programVersion, QString *deviceDbVersion, QString *formatVersion,
                         CDaoDatabase *database);
    // The layout file's "EngravedPanel Version" as its panel found it at open and save,
    // from memory: empty for a file without one or without a panel.
    QString SavedFormatVersion() const;

    // ---- What the panel's layout set-up asks (DocumentPanelRows.cpp) ----
    void ShowWarning(const QString &text) const override;
    void ShowImageMessage(const QString &text) const override;
    int LoadedButtonCount() const override { return m_nLoadedButtonCount; }
    bool GetButtonRows(std::vector<SButtonRow> *rows, int buttonGroupId) override;
    bool GetProgButtonRows(std::vector<SProgButtonRow> *rows, int panelId) override;

    // ---- The rows only some models read (DocumentDeviceRows.cpp) ----
    // A database that cannot be read is shown as a warning (unless embedded).
    bool GetFinishPartIds(int finishId, SFinishPartIds *ids) override;
    LabelLookup GetEngraveableLabel(int finishId, SEngraveableLabel *label) override;
    // Through GetVistrelAreas and the messages it shows.
    bool GetColouredCapRows(std::vector<SColouredCapRow> *rows) override;
    void ReloadPanelColors() override;
    void ReadLayoutControlSettings() override;
    void ReadPanelButtonLayout(int layoutId) override;
    CPanelVirevevo *CurrentPanel() const override;

    SShippingLabelLayout m_ShippingLabel;
    int m_nRButtonArea = 0;
    bool m_bOpenFailed = false;
    bool m_bOpenRequested = false;
    QString m_strProgramFolder;
    QString m_strHelpPath;
    QString m_strResourcesFolder;
    QString m_strDeviceDbVersion;
    QString m_strDeviceDbPath;
    QString m_strTemplatesFolder;
    std::unique_ptr<CPanelVirevevo> m_pPanel;
    std::unique_ptr<CBaseDbObj> m_pLayoutDb;
    POINT m_ptRButton;
    bool m_bExporting = false;
    bool m_bImageMissingReported = false;
    int m_nLoadedButtonCount = 0;
    bool m_bProjectReady = true;
    bool m_bHasGroupTitleTable = false;
    std::unique_ptr<CBaseDbObj> m_pDeviceDb;

private:
    void LocateDeviceDatabase();
    // Applies every finish of `info`'s group that `matches` accepts: the last one wins.
    bool SelectFinishWhere(SPanelInfo *info, bool includeDiscontinued,
                           const std::function<bool(const CRecset_PanelBezelFinishes &)> &matches);
    // The device database readied for a query, or null. A database that cannot be opened
    // is reported the first time only: every query after it fails the same way.
    CDaoDatabase *DeviceDb() const;
    // The device database's object once DeviceDb() opened it, for the query holder.
    CBaseDbObj *OpenDeviceDbObj() const;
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

    // The steps of an open answer why they failed and show nothing: OpenLayoutFile tells
    // the user. Each throws CDaoException for a database error.

    // The whole read of the layout at `path` into `layout` and a new panel; a database
    // error is its reason.
    LayoutFileResult ReadLayoutFile(const QString &path, SOpenedLayout *layout);

    // Reads the layout's panel information, without taking any of it: failed for a file
    // that cannot be opened as a layout.
    LayoutFileResult ReadLayoutHeader(LayoutFileReader &reader, SOpenedLayout *layout);
    // The rest of what the file holds outside its areas. Throws CDaoException.
    void ReadLayoutBody(LayoutFileReader &reader, SOpenedLayout *layout);
    // Each file format's reader of the panel information, by one signature.
    LayoutFileResult ReadSavedPanelInfo(LayoutFileReader &reader, SOpenedLayout *layout);
    LayoutFileResult ReadLegacyPanelInfo(LayoutFileReader &reader, SOpenedLayout *layout);
    // The opened panel's number of areas: the file's count, raised to its finish's (or,
    // without one, to the rows of the model's areas in the device database).
    LayoutFileResult ReadSavedButtonCount(SPanelInfo *info, int fileCount,
                                          std::optional<std::vector<SButtonRow>> *buttons);
    // One row of the oldest format's panel information, and the size its definition gives.
    void TakeLegacyPanelRow(LayoutFileReader &reader, const CRecset_PanelInfo &row, SOpenedLayout *layout);
    LayoutFileResult ReadLegacyPanelSize(SPanelInfo *info);
    // Makes the layout's panel and loads its areas, then takes what was read; the document
    // is as it was when that fails.
    LayoutFileResult InstallOpenedLayout(LayoutFileReader &reader, SOpenedLayout *layout);
    struct SPanelSetup;
    // The document's panel object and what making one reads of it trade places with `setup`.
    void SwapPanelSetup(SPanelSetup *setup);
    // Failed when the model cannot be made.
    LayoutFileResult MakeOpenedPanel(LayoutFileReader &reader, SOpenedLayout *layout);
    // The opened layout in the title (and File > Recent when it is the dealer's file), the
    // views and the model's own lists.
    void ShowOpenedLayout(const QString &path, bool dealersFile, const SOpenedLayout &layout);
    // Loads the panel's areas; reads the layout's buttons when the panel information did
    // not, and keeps the areas' saved in-layout flags in `layout`.
    LayoutFileResult LoadSavedAreas(LayoutFileReader &reader, SOpenedLayout *layout);
    // Lays the device database's rows on the areas a file of `savedRows` rows restored:
    // rectangles and per-button metrics always come from the device database, and the
    // areas it lists beyond those the file saved start empty.
    void LayDeviceRows(int savedRows, const std::vector<SButtonRow> &buttons);
    // The saved button layout of a model that has several, in the view and its chooser;
    // `saved` are the file's in-layout flags.
    void RestorePanelLayout(const std::vector<SSavedInLayoutFlag> &saved);
    // Opens a shared template as a new, untitled layout.
    bool OpenTemplateAsUntitled(const QString &path);
    // The save up to the file in place, without taking it as the document's file; the
    // one place that tells the user how it went. `placed` becomes the file put in place.
    bool WriteLayout(const QString &path, SaveOrigin origin, SLayoutFileIdentity *placed = nullptr);
    // False when `replacement` would put a layout over this document's own file that
    // another window or program has changed since it was opened or last saved here, and
    // the dealer says not to replace it.
    bool MayReplaceLayoutOnDisk(const FileReplacement &replacement, const QString &path);
    // Writes the layout with `writer` into a copy of the template in memory, checks it and
    // gives its bytes in `image`.
    LayoutFileResult WriteLayoutFile(LayoutFileWriter &writer, const QString &targetPath, QByteArray *image);

    IOrderInfoDialog *m_pOrderInfoDialog = nullptr;
    IExcludeWarningDialog *m_pExcludeWarningDialog = nullptr;
    ILayoutFileShell *m_pLayoutShell = nullptr;
    SaveHooks m_saveHooks;
    // The layout file as this document last opened or saved it.
    std::optional<SLayoutOnDisk> m_layoutOnDisk;
    INewPanelDialog *m_pNewPanelDialog = nullptr;
    IPanelView *m_pPanelView = nullptr;
    IFacePlateTrimDialog *m_pFacePlateTrimDialog = nullptr;
    IPanelLayoutChooser *m_pLayoutChooser = nullptr;
    const IShellViewOptions *m_pViewOptions = nullptr;
    QString m_strPathName;
    QString m_strTitle;
    SFinishFacts m_finishFacts;
    // Read with the finish facts; a query before the first reload reads it then.
    mutable std::optional<SDeviceDbVersion> m_deviceDbVersion;
    IDocumentHost *m_pHost = nullptr;
    IMessageService *m_pMessages = nullptr;
    bool m_bModified = false;
    mutable bool m_bDeviceDbFailureReported = false;

signals:
    // The layout or the pick may have changed: with every panel event the program fires (a
    // click, a key, an edit, a combine, a finish) and when a layout is made, opened or
    // saved. One action of the user raises it several times, some before the change is
    // made: a listener that does more than take note waits for the action to end.
    void changed();
    void titleChanged(const QString &title);
    // The recent-file list takes the path when `addToRecentFiles` is set.
    void pathNameChanged(const QString &path, bool addToRecentFiles);
};
