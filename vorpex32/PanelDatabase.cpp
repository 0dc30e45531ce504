/*
 * Finds the panel database through the registry, opens it for reading and fills the application's
 * lists from it. LoadPanels looks up the folder and hands it to OpenNewDatabase, which replaces
 * the loaded data through LoadAll only once the opening has succeeded. The outcome stays in
 * m_nLoadState, which other methods check before they use the data. OpenRegistryDatabase and
 * OpenJoinsDatabase open databases for later reads, the latter choosing its file by the format
 * that LoadAll detected.
 */
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DecimalText.h"
#include "vorpex32/DefinitionRecordset.h"

#include "platform/Registry.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kRegistryKey = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database");
const QString kFolderValue = QStringLiteral("TalvorinDBPath");
const QString kPanelDefFile = QStringLiteral("PanelDef.mdb");
const QString kJoinsFile = QStringLiteral("ReservedJoins.mdb");
const QString kFallbackFile = QStringLiteral("Kelvo-e.mdb");

// Above this numeric version a database is in the new format.
constexpr int kNewFormatAbove = 10069999;

// Holds one folder for the whole process, not one per application object. Empty means that none
// was set, and GetFallbackDatabasePath then uses the executable's folder.
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString fileIn(const QString &folder, const QString &file)
{
    return folder + QLatin1Char('/') + file;
}

} // namespace

void CVorpex32App::SetProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

std::optional<QString> CVorpex32App::ReadDatabaseFolder()
{
    // Read again at every opening: the user may have moved the database meanwhile.
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kRegistryKey);
    if (!key.isOpen())
        return std::nullopt;
    return key.stringValue(kFolderValue);
}

int CVorpex32App::LoadPanels()
{
    const std::optional<QString> folder = ReadDatabaseFolder();
    if (!folder) {
        // Data from an earlier load stays in memory, but GetPanelData answers null while the state
        // is not LoadOk.
        m_nLoadState = LoadNoDatabase;
        return m_nLoadState;
    }
    return OpenNewDatabase(*folder);
}

int CVorpex32App::OpenNewDatabase(const QString &folder)
{
    // The file is only read: its permissions stay as the user left them.
    const QString path = fileIn(folder, kPanelDefFile);
    // Tested before the opening so that a missing file is reported as LoadNoDatabase, not as an
    // engine error.
    if (!QFileInfo::exists(path)) {
        m_nLoadState = LoadNoDatabase;
        return m_nLoadState;
    }
    CDaoDatabase database;
    const int state = OpenPanelDatabase(path, database);
    if (state == LoadOk) {
        // The old data goes only now, after the new database has opened, so a failed opening does
        // not empty the lists. LoadAll puts a default record in the map, so the map is not empty
        // after a completed load.
        if (m_pPanelMap && !m_pPanelMap->empty())
            FreeAll();
        LoadAll(database);
    }
    // The state describes the opening only. A table that LoadAll could not read leaves its list
    // empty or unchanged, and the state is still LoadOk.
    m_nLoadState = state;
    return m_nLoadState;
}

// Turns the engine's exception into a state code, so callers need no try block. It leaves
// m_nLoadState alone, which lets OpenRegistryDatabase use it without disturbing the result of the
// last load.
int CVorpex32App::OpenPanelDatabase(const QString &path, CDaoDatabase &database)
{
    try {
        database.OpenToRead(path);
    } catch (const CDaoException &) {
        return LoadEngineError;
    }
    if (!TableExists(database, QStringLiteral("Panel Definitions"))) {
        database.Close();
        return LoadNoPanelTable;
    }
    return LoadOk;
}

// The caller owns the database. Null stands for a missing folder, a failed opening and a missing
// panel table alike.
std::unique_ptr<CDaoDatabase> CVorpex32App::OpenRegistryDatabase() const
{
    const std::optional<QString> folder = ReadDatabaseFolder();
    if (!folder)
        return nullptr;
    auto database = std::make_unique<CDaoDatabase>();
    if (OpenPanelDatabase(fileIn(*folder, kPanelDefFile), *database) != LoadOk)
        return nullptr;
    return database;
}

std::unique_ptr<CDaoDatabase> CVorpex32App::OpenJoinsDatabase() const
{
    // In the new format the joins are read from the panel database itself; older formats keep them
    // in a file of their own.
    if (m_bNewFormat)
        return OpenRegistryDatabase();
    const std::optional<QString> folder = ReadDatabaseFolder();
    QString path = folder ? fileIn(*folder, kJoinsFile) : QString();
    // Without a registry folder the path is empty, which does not exist as a file, so that case
    // reaches the fallback too.
    if (!QFileInfo::exists(path)) {
        path = GetFallbackDatabasePath();
        if (!QFileInfo::exists(path))
            return nullptr;
    }
    auto database = std::make_unique<CDaoDatabase>();
    // An exception thrown by this opening is not caught here and reaches the caller, whereas a
    // missing file gives null.
    database->OpenToRead(path);
    return database;
}

QString CVorpex32App::GetFallbackDatabasePath()
{
    // Only read, like every database of the library: its permissions are left alone.
    QString folder = programFolderOverride();
    // On Linux this link leads to the running executable, so the result does not depend on the
    // working directory.
    if (folder.isEmpty())
        folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return fileIn(folder, kFallbackFile);
}

int CVorpex32App::TableExists(const CDaoDatabase &database, const QString &name)
{
    return database.GetTableNames().contains(name, Qt::CaseSensitive) ? 1 : 0;
}

int CVorpex32App::FieldExists(const CDaoRecordset &recordset, const QString &name)
{
    return FieldIndexOf(recordset, name) >= 0 ? 1 : 0;
}

// Answers 0 for a table that cannot be read as well as for an empty one.
int CVorpex32App::GetTableRecordCount(CDaoDatabase &database, DaoName table)
{
    try {
        CDaoRecordset count(&database);
        // The quotes are needed because table names contain spaces. A count without grouping gives
        // exactly one row, so the value is fetched without testing for the end.
        count.Open(CDaoRecordset::dbOpenSnapshot, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table.toString()));
        return count.GetFieldValue(0).toInt();
    } catch (const CDaoException &) {
        return 0;
    }
}

// Joins the digits into one number: "1.007.0000" becomes 10070000, which is above kNewFormatAbove.
int CVorpex32App::GetVersionNumeric() const
{
    QString digits = m_strDbVersion;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    return AtoiValue(digits);
}

// The order matters: the version must be read before the format is decided and before LoadPads,
// which picks its pad layout by it. The map must exist before AddDefaultPanelData writes to it.
void CVorpex32App::LoadAll(CDaoDatabase &database)
{
    m_nPanelCount = GetTableRecordCount(database, "Panel Definitions");
    m_pPanelMap = std::make_unique<PanelMap>();
    // Cleared first, so that an older database loaded after a new one does not keep the flag.
    m_bNewFormat = 0;
    ReadDatabaseVersion(database);
    ReadPanelList(database);
    ReadSoundPanelList(database);
    AddDefaultPanelData();
    if (GetVersionNumeric() > kNewFormatAbove)
        m_bNewFormat = 1;
    LoadPads(database);
    LoadObjectProps();
}

void CVorpex32App::ReadDatabaseVersion(CDaoDatabase &database)
{
    if (!TableExists(database, QStringLiteral("Database Versions")))
        return;
    try {
        // The last row's version counts.
        CDaoRowCursor versions(database, "Database Versions");
        const int column = versions.ColumnIndex(QStringLiteral("Database Version"));
        if (column < 0)
            return;
        // Tells a table without rows, which keeps the earlier version, from a last row whose
        // version is empty, which replaces it.
        std::optional<QString> version;
        while (versions.Next())
            version = versions.Text(column);
        if (version)
            m_strDbVersion = *version;
    } catch (const CDaoException &) {
        // The version of the earlier load stands.
    }
}

void CVorpex32App::ReadPanelList(CDaoDatabase &database)
{
    // A load replaces the list of the one before; it is never appended to. An
    // unreadable table lists no panels.
    m_astrPanelNames.clear();
    m_astrPanelDescriptions.clear();
    m_astrPanelVersions.clear();
    // Filled aside and moved over at the end, so that an exception halfway leaves no partial
    // lists. The three lists share their positions: GetDescriptionForPanel finds a name's index
    // and uses it in the others.
    QStringList names;
    QStringList descriptions;
    QStringList versions;
    try {
        CDaoRowCursor panels(database, "Panel Definitions");
        // The columns are found once, not once for every row.
        const int shown = panels.ColumnIndex(QStringLiteral("ShowInTargetList"));
        const int name = panels.ColumnIndex(QStringLiteral("Panel_Name"));
        const int description = panels.ColumnIndex(QStringLiteral("Description"));
        const int version = panels.ColumnIndex(QStringLiteral("Version"));
        while (panels.Next()) {
            if (!ParseYesByte(panels.Text(shown)))
                continue;
            names << panels.Text(name);
            descriptions << panels.Text(description);
            // Narrowed to 16 signed bits before it becomes text: 2200 stays "2200", while 65535
            // would become "-1".
            versions << QString::number(qint16(panels.Integer(version)));
        }
    } catch (const CDaoException &) {
        return;
    }
    m_astrPanelNames = std::move(names);
    m_astrPanelDescriptions = std::move(descriptions);
    m_astrPanelVersions = std::move(versions);
}

void CVorpex32App::ReadSoundPanelList(CDaoDatabase &database)
{
    m_astrSoundPanels.clear();
    if (!TableExists(database, QStringLiteral("Sound Definitions")))
        return;
    try {
        CDaoRecordset sounds(&database);
        // Asks for no rows, since only the column names matter: apart from "Sound_Name", each
        // column stands for a panel.
        sounds.Open(CDaoRecordset::dbOpenSnapshot, QStringLiteral("SELECT * FROM \"Sound Definitions\" LIMIT 0"));
        for (int i = 0; i < sounds.GetFieldCount(); ++i) {
            if (sounds.GetFieldName(i) != QLatin1String("Sound_Name"))
                m_astrSoundPanels << sounds.GetFieldName(i);
        }
    } catch (const CDaoException &) {
        // No sound panels.
    }
}

// Stores a record with default values under the empty name. GetPanelData does not return it for an
// empty name, because it turns that into the current panel first.
void CVorpex32App::AddDefaultPanelData()
{
    (*m_pPanelMap)[QString()] = std::make_unique<CPanelData>();
}
