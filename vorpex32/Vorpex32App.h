#pragma once

#include "vorpex32/PanelData.h"
#include "vorpex32/PanelValues.h"

#include "platform/dao/DaoName.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <unordered_map>

class CDaoDatabase;
class CDaoRecordset;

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
// of it. Databases are opened read-only for the length of one call and closed again.
class CVorpex32App
{
public:
    // Panel records by exact name.
    using PanelMap = std::unordered_map<QString, std::unique_ptr<CPanelData>>;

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

private:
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

    // One position for the page sizes of every panel, kept for the library's lifetime.
    static int s_nPageSizeCursor;
};
