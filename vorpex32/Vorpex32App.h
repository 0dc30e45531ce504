#pragma once

#include "vorpex32/EmbeddedAppData.h"
#include "vorpex32/FallbackData.h"
#include "vorpex32/JoinData.h"
#include "vorpex32/OutputData.h"
#include "vorpex32/PadData.h"
#include "vorpex32/PanelData.h"
#include "vorpex32/PanelValues.h"
#include "vorpex32/PropertyData.h"

#include "platform/dao/DaoName.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class CDaoDatabase;
class CDaoException;
class CDaoRecordset;
class CDaoRowCursor;
class CDefinitionRecordset;
class IMessageService;

// The result of the last attempt to open a panel-definition database. While it is not
// LoadOk, every panel lookup finds nothing, even when records of an earlier load are held.
enum VorpexLoadState : int {
    LoadOk = 0,            // loaded, or nothing tried yet
    LoadNoPanelTable = 1,  // the file opened but has no table "Panel Definitions"
    LoadNoDatabase = 2,    // no file, or no folder in the registry
    LoadEngineError = 5,   // the file could not be opened as a database
};

// 0 for a name that ends in "-CH", 1 for one that ends in "-HULVAN", else -1.
int GetHomeVersionClass(const QString &name);

// The library's one object: what is loaded from the panel-definition database, the
// current panel and the positions of the enumerations. Each export calls one operation
// of it. Databases are opened read-only for the length of one call, read in one
// transaction and closed again.
class CVorpex32App
{
public:
    // Panel records by exact name.
    using PanelMap = std::unordered_map<QString, std::unique_ptr<CPanelData>>;
    // Join lists by panel, column or list name.
    using JoinMap = std::unordered_map<QString, std::unique_ptr<CJoinList>>;
    using KeyboardJoinMap = std::unordered_map<QString, std::unique_ptr<CJoinValue>>;
    // Reserved analog value ranges by join number.
    using AnalogValueMap = std::unordered_map<quint16, std::unique_ptr<CAnalogResJoins>>;

    static CVorpex32App &instance();
    // Replaces the process's object with one just started, as at library load. For tests.
    static void ResetForTests();
    // Where the fallback database "Kelvo-e.mdb" is looked for: the running program's
    // folder, or `folder` once set (tests). An empty folder restores the default.
    static void SetProgramFolder(const QString &folder);

    CVorpex32App();
    ~CVorpex32App();
    CVorpex32App(const CVorpex32App &) = delete;
    CVorpex32App &operator=(const CVorpex32App &) = delete;

    // Deletes every collection with what it owns; the lists and texts stay.
    void FreeAll();

    // Where the join loaders report an engine error; without a service the text goes
    // to the Qt log, as the library shows no windows of its own.
    void SetMessageService(IMessageService *messages) { m_pMessages = messages; }

    // The current panel.
    int SetCurrentPanelType(const char *name);
    int GetCurrentPanelType(char *buf, int len) const;
    int GetDisplayType(const QString &name);
    const QString &CurrentPanel() const { return m_strCurrentPanel; }

    // Opening and loading.
    int OpenNewDatabase(const QString &folder);
    int LoadPanels();
    int GetVersionNumeric() const;
    int IsNewFormat() const { return m_bNewFormat; }
    int GetMaxNumPanels() const { return m_nPanelCount; }

    static int OpenPanelDatabase(const QString &path, CDaoDatabase &database);
    // The registry folder's "PanelDef.mdb", open; none when it cannot be opened.
    std::unique_ptr<CDaoDatabase> OpenRegistryDatabase() const;
    // The database of the reserved joins: "PanelDef.mdb" in the new format, else
    // "ReservedJoins.mdb" or the fallback file. Throws CDaoException when it cannot be opened.
    std::unique_ptr<CDaoDatabase> OpenJoinsDatabase() const;
    static QString GetFallbackDatabasePath();
    static int TableExists(const CDaoDatabase &database, const QString &name);
    static int FieldExists(const CDaoRecordset &recordset, const QString &name);
    static int GetTableRecordCount(CDaoDatabase &database, DaoName table);

    // Panel records.
    // The record of a listed panel, read on first use; the empty name is the current panel.
    const CPanelData *GetPanelData(const QString &name);
    void EnsurePanelLoaded(const QString &name);
    int LoadPanelData(const QString &name, CDaoDatabase &database);

    // Code tables of the type-name columns.
    static int ParseTypeCode(const QString &text);
    static int ParseYesByte(const QString &text);
    static int ParseObjectType(const QString &text);

    // The panel list.
    int IsValidPanelType(const QString &name) const;
    int GetFirstPanelType(char *buf, int len);
    int GetNextPanelType(char *buf, int len);
    int GetDescriptionForPanel(char *buf, int len, const QString &name) const;
    int GetTargetAppVersion(const QString &name) const;
    int GetPanelNameFromID(char *buf, int id) const;

    // The getter family: a field of the named panel's record (null or empty: the current
    // panel), or the field's answer for a panel without a record.
    int GetPanelValue(const char *name, PanelValue which);
    int GetPanelText(const char *name, PanelText which, char *buf, int len, const TextAnswers &answers);

    // Page sizes, packed as height << 16 | width.
    int GetMaxPageSize(const QString &name);
    int GetNextMaxPageSize(const QString &name);
    // Object IDs of the current panel.
    int GetFirstObjectID();
    int GetNextObjectID();

    // Panel families.
    static int ClassifyLorvexModel(const QString &name);
    static QString GetFamilyPanelName(const QString &name);
    static QString GetFamilyColumnName(const QString &name);
    QString GetJoinNameColumn() const;
    static QString GetReservedJoinColumn(const CDaoRecordset &recordset, const QString &name);
    QString GetProjEquivName(const QString &name) const;

    // Sounds.
    int HasSoundColumn(const QString &name) const;
    int GetFirstSoundDef(char *buf, int len) const;
    int GetNextSoundDef(char *buf, int len, int index) const;

    // Join data (JoinLoading.cpp, JoinReservedLists.cpp).
    int LoadPanelJoins(const QString &name, CDaoDatabase *database);
    int LoadJoinDefinitions(CDaoDatabase *database);
    int LoadReservedJoins(const QString &name, CDaoDatabase *database);
    int LoadReservedList(int analog);
    int CountReservedDigitalJoins(CDaoDatabase &database);
    int LoadReservedDigitalList(CDaoDatabase &database);
    int LoadReservedAnalogList(CDaoDatabase &database);
    void LoadAnalogValues();
    void LoadKeyboardJoins();
    template<class Map>
    static int HasMapEntry(const std::unique_ptr<Map> &collection, const QString &key)
    {
        return collection && !collection->empty() && collection->count(key) ? 1 : 0;
    }
    int IsDovrekCompilerPanel(const QString &name);

    // Join queries (JoinQueries.cpp, KeyboardJoins.cpp); kind 0 digital, 1 analog.
    int GetFirstJoinDescription(int analog, char *buf, int len);
    int GetNextJoinDescription(int analog, char *buf, int len);
    int GetJoinValue(const QString &name);
    int GetJoinDescription(const QString &panel, char *buf, int len, int join, int kind);
    int IsReservedJoin(int join, int type);
    int GetResAnalogValue(int join, char *buf, int len);
    int GetResAnalogFlag(int join);
    int GetFirstKeyboardJoin(char *buf, int len, int type);
    int GetNextKeyboardJoin(char *buf, int len, int type);
    int GetKeyboardJoinValue(const QString &name);
    int GetKeyboardJoinDescription(char *buf, int len, int join, int type);
    int IsKeyboardJoin(int join, int type);

    // Fonts of the current panel's family (FontList.cpp).
    int LoadFontList();
    void ReadFontList(CDefinitionRecordset &table);
    int IsFontInSystem(const QString &font);
    int GetNextFontName(char *buf, int len, int index);

    // Help topics of the current panel (HelpTopics.cpp); `topic` is a CHelpID::Topic.
    int LoadHelpIds();
    int ReadHelpIds(CDefinitionRecordset &table);
    int GetHelpId(int topic);

    // The display-list size of a Motorola S-record file (SRecordFile.cpp): the size its
    // header carries, or the first address after the data of the data record with the
    // highest address; -12 when the path is not a readable regular file or the size
    // does not fit an int.
    static int GetDisplayListSize(const char *path);

    // Output resolutions (Resolutions.cpp); the empty panel is the current panel.
    int LoadResolutions();
    void ReadResolutions(CDaoRowCursor &table);
    int GetFirstResolution(char *buf, int len, const QString &panel);
    int GetNextResolution(char *buf, int len, const QString &panel);
    // The current panel's rates (`rates` 1) or real page size (0) of a resolution.
    int GetResolutionText(const QString &resolution, int rates, char *buf, int len);

    // Video inputs of the current panel (VideoInputs.cpp): `daughter` 1 for the
    // daughter card inputs, 0 for the mother card's.
    void LoadVideoInputs();
    void ReadVideoInputs(CDefinitionRecordset &table);
    int GetVideoSources() const;
    int GetFirstVideoInput(int daughter, char *buf);
    int GetNextVideoInput(int daughter, char *buf);
    int GetVideoInputName(int daughter, int inputValue, char *buf);
    int GetVideoInputValue(int daughter, const QString &name);

    // Pads (Pads.cpp, PadQueries.cpp), read at every load.
    int LoadPads(CDaoDatabase &database);
    int GetFirstPadType(char *buf, int len);
    int GetNextPadType(char *buf, int len);
    int GetFirstComm(char *buf, const QString &pad, int len);
    int GetNextComm(char *buf, const QString &pad, int len);
    int GetPadType(int analogValue, char *buf, int len);
    int GetPadAnalogValue(const QString &pad) const;
    int GetCommType(int index, char *buf, int len) const;
    int GetCommIndex(const QString &commType) const;

    // Embedded applications (EmbeddedApps.cpp, EmbeddedAppQueries.cpp). A question
    // reads the current panel's data when `panel` is empty, but looks it up under the
    // name as given; not-found answers are -19, 0, 320, 240 and 0.
    int EnsureEmbeddedApps(const QString &panel);
    int LoadEmbeddedApps(const QString &name);
    int ReadEmbeddedApps(CDaoRowCursor &table);
    void LoadEmbeddedAppsNew(const QString &name);
    // The code of an application of the old format's "Applications Name"; -1 unknown.
    static int GetEmbeddedAppCode(const QString &name);
    int GetFirstEmbedApp(const QString &panel);
    int GetNextEmbedApp(const QString &panel);
    int IsValidEmbedApp(const QString &panel, int app);
    int GetEmbeddedAppWidth(const QString &panel, int app);
    int GetEmbeddedAppHeight(const QString &panel, int app);
    int GetEmbeddedAppHelpID(const QString &panel, int app);
    // The application's property values, joined with ";", from what an earlier
    // question read (new format only); the empty panel is the current panel.
    int GetEmbeddedAppProps(int app, char *buf, int len, const QString &panel) const;

    // Object properties (ObjectProperties.cpp), read at every load, and a panel's
    // property records (PanelProperties.cpp), read per panel in the new format. The
    // empty panel is the current panel.
    void LoadObjectProps();
    void ReadObjectProps(CDefinitionRecordset &table, int rows);
    int GetPropValue(int objectCode, int propId) const;
    int LoadKelvoProps(const QString &panel);
    int EnsureKelvoProps(const QString &panel);
    int GetPropSignal(int propId, const QString &panel);
    int GetPropIO(int propId, const QString &panel);
    int GetPropDescription(int propId, char *buf, int len, const QString &panel);
    // The "Property ID"s of the object's records owned by `belongsTo`, or with
    // `belongsTo` 0, by kind 3 or by 5 (`flag` set) or 4.
    int GetObjProps(int objectId, int flag, char *buf, int len, int belongsTo, const QString &panel);

private:
    // The old layout's pads by name and the kinds of communication, in a stable order.
    using PadAreaMap = std::map<QString, std::unique_ptr<CPadArea>>;
    using NewPadAreaMap = std::unordered_map<QString, std::unique_ptr<CNewPadArea>>;
    using PadCommMap = std::map<QString, std::unique_ptr<CPadComm>>;
    void ReadPadAreas(CDaoRowCursor &pads);
    void ReadNewPadAreas(CDaoRowCursor &pads);
    int IsNewPadLayoutLoaded() const;
    const CNewPadArea *CurrentPanelPads() const;
    // The communication entries of a pad: of the current panel's pad in the new layout.
    const QStringList *PadComms(const QString &pad) const;

    using ResolutionMap = std::unordered_map<QString, std::unique_ptr<CRefreshRate>>;
    using VideoInputMap = std::unordered_map<QString, std::unique_ptr<CVideoInput>>;
    // A panel's resolutions, read first when `load` is set and nothing is held.
    const CRefreshRate *ResolutionEntry(const QString &panel, int load);
    // The current panel's video inputs, or its equivalent's.
    const CVideoInput *VideoInputEntry();

    using EmbeddedAppsMap = std::unordered_map<QString, std::unique_ptr<CEmbeddedAppsProp>>;
    using EmbeddedAppsDataMap = std::unordered_map<QString, std::unique_ptr<CEmbeddedAppsData>>;
    using EmbeddedAppsListMap = std::unordered_map<QString, std::unique_ptr<CEmbeddedAppsSetting>>;
    // The old format's entry of a panel: its family column's (its own for DOVREK-1 and
    // DOVREK-2), else its project equivalent's.
    const CEmbeddedAppsProp *OldFormatEmbeddedApps(const QString &panel) const;
    const CEmbeddedAppsSetting *EmbeddedAppsList(const QString &panel) const;
    // The first position of the panel's entry that holds the application, read first
    // when needed.
    std::optional<EmbeddedAppWindow> FindEmbeddedApp(const QString &panel, int app);

    using ObjectPropMap = std::unordered_map<quint16, std::unique_ptr<CObjectProp>>;
    using KelvoPropsMap = std::unordered_map<QString, std::unique_ptr<CKelvoPropsData>>;
    // The panel's records, read when not held, and the first position holding the
    // property; none when there is none.
    std::pair<const CKelvoPropsData *, int> FindKelvoProp(int propId, const QString &panel);

    using FontMap = std::unordered_map<QString, std::unique_ptr<CSystemFont>>;
    using HelpIdMap = std::unordered_map<QString, std::unique_ptr<CHelpID>>;

    // The fallback file "Kelvo-e.mdb", open; none when it is missing or cannot be
    // opened (an engine error then shown when `report` is set).
    std::unique_ptr<CDaoDatabase> OpenFallbackDatabase(int report) const;
    // The font list of the current panel's family, or its equivalent's; read when
    // neither is held.
    const CSystemFont *CurrentFontList();

    // The entry of the current panel, or of its project equivalent.
    template<class Map>
    const typename Map::mapped_type::element_type *CurrentOrEquivalentEntry(const Map &collection) const
    {
        auto found = collection.find(m_strCurrentPanel);
        const QString equivalent = GetProjEquivName(m_strCurrentPanel);
        if (found == collection.end() && !equivalent.isEmpty())
            found = collection.find(equivalent);
        return found == collection.end() ? nullptr : found->second.get();
    }

    // The collections and positions of one kind of join (digital or analog).
    struct JoinKind
    {
        std::unique_ptr<JoinMap> &joins;
        std::unique_ptr<JoinMap> &reserved;
        int &cursor;            // new format
        int &definitionsCursor; // old format, join definitions
        int &reservedCursor;    // old format, reserved lists
        int analog;
    };
    // Which panels' entries an old-format lookup tries, in order.
    enum class KeyChain { PanelFamilyEquivalent, FamilyEquivalent, PanelEquivalent };
    struct ChainEntries
    {
        std::vector<const CJoinList *> steps; // held entries, in the chain's order
        const CJoinList *searched = nullptr;  // the first step's entry a search takes
        const CJoinList *equivalent = nullptr;
    };

    JoinKind Kind(int analog);
    ChainEntries LookUpChain(const JoinMap &collection, KeyChain chain, const QString &panel) const;
    // The first entry of a search whose `indexOf` finds the join or the name, and the
    // position; none and -1 when neither the entry found nor the equivalent's has it.
    static std::pair<const CJoinList *, int> SearchChain(const ChainEntries &entries,
                                                         const std::function<int(const CJoinList &)> &indexOf);
    // The range text and flag of a reserved analog join of the current panel.
    std::optional<std::pair<QString, int>> FindAnalogReservedJoin(int join);
    // The new format's entry of a panel, read when not held.
    const CJoinList *ReservedJoinEntry(const JoinKind &kind, const QString &panel);
    // The old format's collection and chain a question about the current panel reads.
    const JoinMap *OldFormatJoins(const JoinKind &kind, KeyChain reservedChain, KeyChain *chain);
    int NeedsReservedList(const JoinKind &kind) const;
    void ReadJoinDefinitionColumns(CDaoRowCursor &table, JoinMap &collection) const;
    int ReadReservedJoinRows(CDaoDatabase &database, const QString &name, int analog);
    // Reads the public rows of a reserved-join table; answers the table's list name.
    QString ReadPublicRows(CDaoDatabase &database, DaoName table,
                           const std::function<void(const QString &names, const CDefinitionRecordset &row)> &row) const;
    void ReadKeyboardJoins(CDefinitionRecordset &table);
    void ShowEngineError(const CDaoException &error) const;
    // The joins database, or none; an engine error opening it is shown.
    std::unique_ptr<CDaoDatabase> OpenJoinsDatabaseReporting() const;
    const CJoinValue *KeyboardJoins();


    void InitInstance();
    void ExitInstance();

    // The folder the registry names; none when the key or the value cannot be read.
    static std::optional<QString> ReadDatabaseFolder();
    void LoadAll(CDaoDatabase &database);
    void ReadDatabaseVersion(CDaoDatabase &database);
    void ReadPanelList(CDaoDatabase &database);
    void ReadSoundPanelList(CDaoDatabase &database);
    void AddDefaultPanelData();
    void ReadPanelSounds(CDaoDatabase &database, CPanelData &record) const;
    static void ReadPanelResolutions(CDaoDatabase &database, CPanelData &record);
    const CPanelData *HeldPanelData(const QString &name) const;

    std::unique_ptr<PanelMap> m_pPanelMap;
    QString m_strCurrentPanel;
    int m_nLoadState = LoadOk;
    int m_nPanelCount = 0;
    QString m_strDbVersion;
    int m_bNewFormat = 0;
    int m_nPanelCursor = 0;
    int m_nObjectIdCursor = 0;
    QStringList m_astrPanelNames;
    QStringList m_astrPanelDescriptions;
    QStringList m_astrPanelVersions;
    QStringList m_astrSoundPanels;

    std::unique_ptr<JoinMap> m_pDigitalJoinMap;
    std::unique_ptr<JoinMap> m_pAnalogJoinMap;
    std::unique_ptr<JoinMap> m_pReservedDigitalMap;
    std::unique_ptr<JoinMap> m_pReservedAnalogMap;
    std::unique_ptr<AnalogValueMap> m_pAnalogValueMap;
    std::unique_ptr<KeyboardJoinMap> m_pKeyboardJoinMap;
    // A First of any join enumeration clears it, so every Next starts again.
    int m_bJoinListContinues = 1;
    int m_nDigitalJoinCursor = 1;
    int m_nAnalogJoinCursor = 1;
    IMessageService *m_pMessages = nullptr;
    std::unique_ptr<FontMap> m_pFontMap;
    std::unique_ptr<HelpIdMap> m_pHelpIdMap;
    std::unique_ptr<ResolutionMap> m_pResolutionMap;
    int m_nResolutionCursor = 1;
    std::unique_ptr<VideoInputMap> m_pVideoInputMap;
    std::unique_ptr<PadAreaMap> m_pPadMap;
    std::unique_ptr<NewPadAreaMap> m_pNewPadMap;
    std::unique_ptr<PadCommMap> m_pPadCommMap;
    // The old layout's next pad name; set by a First only.
    int m_nPadTypePosition = -1;
    // Embedded applications: the old format's panel columns, and per panel the new
    // format's properties and applications.
    std::unique_ptr<EmbeddedAppsMap> m_pEmbeddedAppsMap;
    std::unique_ptr<EmbeddedAppsDataMap> m_pEmbeddedAppsDataMap;
    std::unique_ptr<EmbeddedAppsListMap> m_pEmbeddedAppsListMap;
    // The number of applications of the last new-format First: where Next ends.
    int m_nEmbeddedAppCount = 0;
    std::unique_ptr<ObjectPropMap> m_pObjectPropMap;
    std::unique_ptr<KelvoPropsMap> m_pKelvoPropsMap;

    // One position for the page sizes of every panel, kept for the library's lifetime.
    static int s_nPageSizeCursor;
    // The old format's join positions and the keyboard's, likewise.
    static int s_nDigitalDefCursor;
    static int s_nReservedDigitalCursor;
    static int s_nAnalogDefCursor;
    static int s_nReservedAnalogCursor;
    static int s_nKeyboardJoinCursor;
    static int s_nMotherInputCursor;
    static int s_nDaughterInputCursor;
    static int s_nPadTypeCursor;
    static int s_nPadCommCursor;
    static int s_nPadCommListCursor;
    static int s_nEmbeddedAppCursor;
    static int s_nEmbeddedAppListCursor;
};
