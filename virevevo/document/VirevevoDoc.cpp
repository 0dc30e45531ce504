/*
 * Sets up the document's paths and its device database object from the registry when it is
 * constructed, and gives the queries their common way into that database. The constructor settles
 * the program folder first, then the database location, the label and the embedded state. A query
 * goes through DeviceDb(), which opens the database on demand and answers null when it cannot,
 * while RunQuery() turns a database error into a warning and false. The rest keeps the modified
 * flag, the last used folder and the panel information that is cleared before a layout is taken
 * in.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/Registry.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QFileInfo>

namespace {

const QString kLastUsedPath = QStringLiteral("LastUsedPath");

// The folder of the running program, with its trailing separator.
QString programFolder()
{
    // The link resolves to the program's real path and section() drops its last part:
    // "/opt/app/bin/prog" gives "/opt/app/bin", and the separator is added back.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2)
           + QLatin1Char('/');
}

QString notInstalledMessage(const QString &fileName)
{
    return QStringLiteral("Database %1 is not installed properly!").arg(fileName);
}

} // namespace

CVirevevoDoc::CVirevevoDoc(IDocumentHost *host, IMessageService *messages, QObject *parent)
    : QObject(parent)
    , m_pHost(host)
    , m_pMessages(messages)
{
    // Must come before LocateDeviceDatabase(), which builds the fallback help path from this
    // folder.
    m_strProgramFolder = programFolder();
    LocateDeviceDatabase();
    InitShippingLabel(RegistryKey::exists(RegistryHive::LocalMachine, RegistryPaths::ShippingLabel));
    m_strResourcesFolder = QStringLiteral("Resources/");

    // An embedded document waits for its host before it shows the layout strip or lets
    // the automation interface act on the layout.
    const bool embedded = IsEmbedded();
    m_LayoutControl.Visible = !embedded;
    m_bProjectReady = !embedded;
}

void CVirevevoDoc::LocateDeviceDatabase()
{
    // What was read of another database no longer holds; the next layout reads it anew.
    m_finishFacts = {};
    m_deviceDbVersion.reset();
    QString folder;
    bool found = false;
    bool ownKey = false;
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
    const std::optional<QString> ownFolder = key.isOpen() ? key.stringValue(QStringLiteral("TalvorinDBPath"))
                                                          : std::nullopt;
    // Empty both when the key cannot be opened and when it lacks the value; either way the older
    // key is tried.
    if (ownFolder) {
        ownKey = true;
        folder = *ownFolder;
        if (const std::optional<QString> help = key.stringValue(QStringLiteral("Help")))
            m_strHelpPath = *help + QLatin1Char('/') + kHelpFileName;
        // An installation without its version is incomplete.
        const std::optional<QString> version = key.stringValue(QStringLiteral("Version"));
        // Without a version `found` stays false, yet the folder and `ownKey` are kept, so the
        // paths and the message below still name ZizadiviRed.mdb.
        m_strDeviceDbVersion = version.value_or(QString());
        found = version.has_value();
    } else {
        const RegistryKey older = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::OlderDeviceDatabase);
        const std::optional<QString> olderFolder = older.stringValue(QStringLiteral("TalvorinDBPath"));
        folder = olderFolder.value_or(QString());
        found = olderFolder.has_value();
        m_strHelpPath = m_strProgramFolder + QLatin1Char('/') + kHelpFileName;
    }

    m_strImagesFolder = folder + QStringLiteral("/Images/Dovizero/");
    m_strTemplatesFolder = folder + QStringLiteral("/Templates/Dovizero/");
    const QString fileName = ownKey ? QStringLiteral("ZizadiviRed.mdb") : QStringLiteral("PanelDef.mdb");
    m_strDeviceDbPath = folder + QLatin1Char('/') + fileName;

    // The paths are already set here, but no database object is made. After construction
    // DeviceDb() then answers null without a second message.
    if (!found) {
        ShowMessageBox(Messages(), notInstalledMessage(fileName), false);
        return;
    }
    // The device database is only ever read: it is opened read-only by each query, and
    // its file's permissions stay as the installer set them.
    m_pDeviceDb = std::make_unique<CBaseDbObj>(m_strDeviceDbPath);
}

CVirevevoDoc::~CVirevevoDoc()
{
    // The databases are closed explicitly, layout before device; plain member destruction would
    // release the device database first. The panel goes while the document it was made with still
    // has its members.
    if (m_pLayoutDb)
        m_pLayoutDb->DeInit();
    m_pLayoutDb.reset();
    if (m_pDeviceDb)
        m_pDeviceDb->DeInit();
    m_pDeviceDb.reset();
    m_pPanel.reset();
}

bool CVirevevoDoc::IsModified() const
{
    return m_bModified;
}

void CVirevevoDoc::SetModifiedFlag(bool modified)
{
    // Stored before anyone is told, so a listener that asks IsModified() gets the new value.
    m_bModified = modified;
    // The event tells the windows of a change; a layout made, opened or saved fires none.
    if (modified)
        PanelEvents::FireDocumentModified(*this);
    else
        emit changed();
}

bool CVirevevoDoc::IsEmbedded() const
{
    return m_pHost && m_pHost->isEmbedded();
}

bool CVirevevoDoc::HasNewProgrammableButtonsTable() const
{
    CDaoDatabase *db = DeviceDb();
    return db && db->GetTableNames().contains(QStringLiteral("NewProgrammableButtons"), Qt::CaseSensitive);
}

void CVirevevoDoc::GetLastUsedPath(QString *buffer) const
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::Paths);
    // The Projects default is for a missing key only.
    if (!key.isOpen()) {
        *buffer = m_strProgramFolder + QStringLiteral("Projects");
        return;
    }
    if (const std::optional<QString> folder = key.stringValue(kLastUsedPath))
        *buffer = *folder;
}

void CVirevevoDoc::SaveLastUsedPath(const QString &folder) const
{
    // Saving or opening again in the same folder leaves the settings file untouched.
    const RegistryKey stored = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::Paths);
    // A missing value compares unequal to any folder, even an empty one, so it is still written.
    if (stored.isOpen() && stored.stringValue(kLastUsedPath) == folder)
        return;
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::Paths).setValue(kLastUsedPath, folder);
}

void CVirevevoDoc::ResetPanelInfo()
{
    SPanelInfo &info = m_PanelInfo;
    for (QString *text : {&info.ModelId, &info.NewModelId, &info.FilePath, &info.PanelName, &info.NewPanelName,
                          &info.BezelFinishName, &info.NewBezelFinishName, &info.BezelImageFileName,
                          &info.BezelPrintImageFileName, &info.ButtonCapColorGroupName,
                          &info.TextCapColorGroupName, &info.TemplateName})
        text->clear();
    // Only the fields listed in these two loops are cleared; a field added to SPanelInfo keeps the
    // previous layout's value until it is listed too.
    for (std::int32_t *number :
         {&info.CapColorId, &info.TextColorId, &info.PrintTextColorId, &info.AreaColorId, &info.BezelColorId,
          &info.InlayColorId, &info.BezelFinishGroupId, &info.InlayColorGroupId, &info.BezelTextColorGroupId,
          &info.ButtonCapColorGroupId, &info.TextCapColorGroupId, &info.ButtonGroupId, &info.NumButtons,
          &info.PanelImageResId, &info.PanelHeight, &info.PanelWidth, &info.IsSideway, &info.HasGroupTitle,
          &info.HasPanelLayout, &info.IsReadOnly})
        *number = 0;
    // Starts at 100, so it must stay out of the zeroing loop.
    info.IndicatorIntensity = 100;
    InitDefaultLogFont(&info.DefaultLogFont1);
    InitDefaultLogFont(&info.DefaultLogFont2);
    m_nSelectedArea = 0;
    m_nEditedArea = 0;
}

CDaoDatabase *CVirevevoDoc::DeviceDb() const
{
    if (!m_pDeviceDb)
        return nullptr;
    CDaoDatabase *db = m_pDeviceDb->Init(0);
    if (!db && !m_bDeviceDbFailureReported) {
        // Set before the message is shown, so a query that runs while the box is open does not
        // raise another.
        m_bDeviceDbFailureReported = true;
        ShowMessageBox(Messages(),
                       notInstalledMessage(QFileInfo(m_strDeviceDbPath).fileName()) + QStringLiteral("\r\n\r\n")
                           + m_pDeviceDb->GetLastErrorMessage(),
                       false);
    }
    return db;
}

CBaseDbObj *CVirevevoDoc::OpenDeviceDbObj() const
{
    // DeviceDb() runs first for its opening and its failure message; the document keeps ownership
    // of the object returned.
    return DeviceDb() ? m_pDeviceDb.get() : nullptr;
}

bool CVirevevoDoc::RunQuery(const std::function<void()> &query) const
{
    // Only CDaoException is caught; anything else passes to the caller. Rows handled before the
    // error stay handled, so a false answer can leave a partly filled result.
    try {
        query();
        return true;
    } catch (const CDaoException &e) {
        WarningMessageBox(Messages(), e.description(), false);
        return false;
    }
}
