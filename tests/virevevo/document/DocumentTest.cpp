/*
 * Checks how the document sets itself up from the registry and how it behaves when the device
 * database is missing, damaged or read-only. The keys must be in place before a document is built,
 * because its constructor takes the paths from them; a bad database file shows up once queries
 * run. Other tests cover version comparison, the modified flag, the remembered folder, the panel
 * reset and the warning box. Registry, messages and host come from the fixture, so a test sets the
 * host's embedded state before the call that depends on it.
 */
#include "DocumentFixture.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/InstalledVersions.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST_F(DocumentTest, TheDeviceDatabaseKeyLocatesZizadiviRedWithItsHelpAndVersion)
{
    registerDeviceDatabase(QStringLiteral("/opt/device"), QStringLiteral("20.00.000"));
    RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase)
        .setValue(QStringLiteral("Help"), QStringLiteral("/opt/device/Help"));
    CVirevevoDoc document(&host, &messages);

    EXPECT_EQ(document.m_strDeviceDbPath, "/opt/device/ZizadiviRed.mdb");
    EXPECT_EQ(document.m_strImagesFolder, "/opt/device/Images/Dovizero/");
    EXPECT_EQ(document.m_strTemplatesFolder, "/opt/device/Templates/Dovizero/");
    EXPECT_EQ(document.m_strHelpPath, "/opt/device/Help/Dovizero.chm");
    EXPECT_EQ(document.m_strDeviceDbVersion, "20.00.000");
    ASSERT_NE(document.m_pDeviceDb, nullptr);
    EXPECT_EQ(document.m_pDeviceDb->GetDbPath(), "/opt/device/ZizadiviRed.mdb");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, TheOlderKeyLocatesPanelDefWithTheHelpFileBesideTheProgram)
{
    // No version is written here, and the older key is still accepted; the newer key without one
    // is reported as not installed properly.
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::OlderDeviceDatabase)
        .setValue(QStringLiteral("TalvorinDBPath"), QStringLiteral("/opt/older"));
    CVirevevoDoc document(&host, &messages);

    ASSERT_NE(document.m_pDeviceDb, nullptr);
    EXPECT_EQ(document.m_strDeviceDbPath, "/opt/older/PanelDef.mdb");
    EXPECT_TRUE(document.m_strProgramFolder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(document.m_strHelpPath, document.m_strProgramFolder + "/Dovizero.chm");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentTest, AnIncompleteOrMissingInstallationIsReportedAndLeavesNoDeviceDatabase)
{
    struct Case
    {
        const char *name;
        std::function<void()> install;
        const char *message;
    };
    // The file named in the message depends on the key found: with no key at all it is the older
    // PanelDef.mdb, and ZizadiviRed.mdb appears only when the newer key exists but is incomplete.
    const Case cases[] = {
        {"no key", [] {}, "Database PanelDef.mdb is not installed properly!"},
        {"no version",
         [] {
             RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase)
                 .setValue(QStringLiteral("TalvorinDBPath"), QStringLiteral("/opt/device"));
         },
         "Database ZizadiviRed.mdb is not installed properly!"},
        {"older key without a folder",
         [] { RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::OlderDeviceDatabase); },
         "Database PanelDef.mdb is not installed properly!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty registry of its own. Otherwise the key made by the "no version"
        // case would still be there when the older key is tried.
        TemporaryRegistry fresh;
        ScriptedMessageService boxes;
        c.install();
        CVirevevoDoc document(&host, &boxes);
        EXPECT_EQ(document.m_pDeviceDb, nullptr);
        // This must be an assertion that ends the test, as the lines below index the first
        // message.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, "Dovizero");
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Warning);
        // Every query treats the missing database as a failed one.
        CRecordList list;
        EXPECT_EQ(document.GetColors(&list, 1), 0);
        EXPECT_FALSE(document.DeviceDbHasTable(QStringLiteral("Colors")));
    }
}

TEST_F(DocumentTest, ARegisteredDeviceDatabaseThatCannotBeOpenedIsReportedOnceWithTheReason)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ZizadiviRed.mdb"));
    // Leaves a file that exists but has no database header. The assertion inside ends only this
    // lambda, not the test.
    const auto damage = [&] {
        QFile garbage(file);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
    };
    // The order matters: the missing-file case has to come first, since the damage step leaves its
    // file in the folder.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] {}, QStringLiteral("Could not find file '%1'.").arg(file)},
        {damage, QStringLiteral("Unrecognized database format '%1'.").arg(file)},
    };
    for (const auto &[install, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        install();
        messages.shown.clear();
        open(folder.path());
        CRecordList list;
        EXPECT_EQ(doc->GetColors(&list, 1), 0);
        EXPECT_EQ(doc->GetButtons(&list, 1), 0);
        EXPECT_FALSE(doc->DeviceDbHasTable(QStringLiteral("Colors")));
        // Three failed queries give a single message, so the failure is reported once per document
        // and not once per query.
        ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(messages.shown[0].text,
                  QStringLiteral("Database ZizadiviRed.mdb is not installed properly!\r\n\r\n") + reason);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    }
}

TEST_F(DocumentTest, AnEmbeddedDocumentStartsQuietAndNotReady)
{
    host.embedded = true;
    CVirevevoDoc embedded(&host);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(embedded.m_LayoutControl.Visible);
    EXPECT_FALSE(embedded.m_bProjectReady);

    // The same host now says it is not embedded, and a document built from here on starts visible
    // and ready.
    host.embedded = false;
    CVirevevoDoc standalone(&host);
    EXPECT_TRUE(standalone.m_LayoutControl.Visible);
    EXPECT_TRUE(standalone.m_bProjectReady);
    EXPECT_EQ(standalone.m_nMode, 11);
    EXPECT_EQ(standalone.m_sizeExtent, (SIZE{9000, 9000}));
}

TEST_F(DocumentTest, OpeningTheDeviceDatabaseLeavesItsFileAsInstalled)
{
    ScratchCopy copy(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    QFile::setPermissions(copy.path(), QFile::ReadOwner);
    // The permissions are read back instead of being compared with ReadOwner, because Qt can
    // report further flags, such as ReadUser, for the same file.
    const QFile::Permissions installed = QFile::permissions(copy.path());
    CVirevevoDoc &document = open(copy.folder());
    CRecordList colors;
    // The query makes the document really use the file; without it the unchanged permissions would
    // prove little.
    EXPECT_EQ(document.GetColors(&colors, 1), 1);
    EXPECT_EQ(QFile::permissions(copy.path()), installed);
    EXPECT_FALSE(document.m_pDeviceDb->Init(0)->CanUpdate());
}

TEST(VersionComparison, ComparesFourDottedParts)
{
    struct Case
    {
        const char *a;
        const char *b;
        int expected;
    };
    // Parts compare as numbers and missing ones count as zero: "20.04" against "20.4.1" ties at 20
    // and 4, then 0 is below 1, giving -1. A fifth part is ignored, and text without a number
    // ranks below a real version.
    const Case cases[] = {
        {"17.1.1", "17.1.1.0", 0},      {"2.007.002", "3.000.000", -1}, {"20.04", "20.00.000", 1},
        {"19.0.5.3", "19.0.5", 1},      {"4.4", "4.004.000", 0},        {".5", "0", 0},
        {"20.04", "20.4.1", -1},        {" 20.00.000", "19.0.5.3", 1},  {"1.2.3.4.9", "1.2.3.4", 0},
        {"No Database Installed (2)", "19.0.5.3", -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CompareVersionStrings(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign, and 0 stays 0.
        EXPECT_EQ(CompareVersionStrings(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST_F(DocumentTest, TheInstalledVersionComesFromTheDeviceDatabaseKey)
{
    // With no key the result is a text, not an empty string; the comparison above ranks that text
    // below a real version.
    EXPECT_EQ(GetInstalledDeviceDatabaseVersion(), "No Database Installed (2)");
    registerDeviceDatabase(QStringLiteral("/opt/device"), QStringLiteral("19.0.5.3"));
    EXPECT_EQ(GetInstalledDeviceDatabaseVersion(), "19.0.5.3");
}

TEST_F(DocumentTest, SettingTheModifiedFlagTellsOnlyAnEmbeddingHost)
{
    CVirevevoDoc &document = open();
    document.SetModifiedFlag(true);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(host.events.isEmpty());

    host.embedded = true;
    // Clearing the flag sends no event even to an embedding host; only setting it does.
    document.SetModifiedFlag(false);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(host.events.isEmpty());
    document.SetModifiedFlag(true);
    EXPECT_EQ(host.events, QStringList{"OnDocumentModified"});
}

TEST_F(DocumentTest, TheLastUsedFolderDefaultsToTheProjectsFolderAndIsRemembered)
{
    CVirevevoDoc &document = open();
    QString folder = QStringLiteral("caller's default");
    document.GetLastUsedPath(&folder);
    EXPECT_EQ(folder, document.m_strProgramFolder + "Projects");

    // The string passed in is both default and result. Without the key it is replaced by the
    // Projects folder, with a key that has no value it is left alone, and with a stored value it
    // is overwritten.
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::Paths);
    folder = QStringLiteral("caller's default");
    document.GetLastUsedPath(&folder);
    EXPECT_EQ(folder, "caller's default");

    document.SaveLastUsedPath(QStringLiteral("/home/dealer/Layouts/"));
    document.GetLastUsedPath(&folder);
    EXPECT_EQ(folder, "/home/dealer/Layouts/");
    // One key for reading and writing: the one the run command sets for a first run.
    EXPECT_EQ(RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::Paths).stringValue("LastUsedPath"),
              "/home/dealer/Layouts/");
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::CurrentUser, RegistryPaths::Paths));
}

TEST_F(DocumentTest, ResettingThePanelInformationKeepsTheModelsIdentityAndOptions)
{
    CVirevevoDoc &document = open();
    SPanelInfo &info = document.m_PanelInfo;
    // The fields fall into two groups: those down to the font and the selected and edited areas
    // must be reset, while the finish, type, class, engraving and order block fields must survive.
    info.ModelId = info.FilePath = info.TemplateName = QStringLiteral("x");
    info.BezelColorId = info.NumButtons = info.PanelWidth = info.IsSideway = info.HasPanelLayout = 7;
    info.IndicatorIntensity = 40;
    info.DefaultLogFont1.lfHeight = 120;
    info.BezelFinishId = info.PanelTypeId = info.ClassID = info.IsEngraveLabel = 9;
    info.AllowedEngravableText = QStringLiteral("1,2");
    info.FirstLineOrderInfoBlockTop = 50;
    document.m_nSelectedArea = document.m_nEditedArea = 3;

    document.ResetPanelInfo();

    EXPECT_TRUE(info.ModelId.isEmpty() && info.FilePath.isEmpty() && info.TemplateName.isEmpty());
    EXPECT_EQ(info.BezelColorId + info.NumButtons + info.PanelWidth + info.IsSideway + info.HasPanelLayout, 0);
    // The intensity goes back to 100, not to zero like the other numbers.
    EXPECT_EQ(info.IndicatorIntensity, 100);
    EXPECT_EQ(info.DefaultLogFont1, DefaultLogFont());
    // Four fields set to 9 add up to 36, so losing one of them would show in the sum.
    EXPECT_EQ(info.BezelFinishId + info.PanelTypeId + info.ClassID + info.IsEngraveLabel, 36);
    EXPECT_EQ(info.AllowedEngravableText, "1,2");
    EXPECT_EQ(info.FirstLineOrderInfoBlockTop, 50);
    EXPECT_EQ(document.m_nSelectedArea + document.m_nEditedArea, 0);
}

TEST_F(DocumentTest, SharedHelpers)
{
    QString name;
    BuildDisplayName(QStringLiteral("Black Smooth"), QStringLiteral("KV1-B2"), &name);
    EXPECT_EQ(name, "Black Smooth (KV1-B2)");

    LOGFONT font;
    // Set beforehand to show that the helper overwrites old contents and does not merely fill in a
    // blank font.
    font.lfItalic = 1;
    EXPECT_EQ(InitDefaultLogFont(&font), &font);
    EXPECT_EQ(font.lfHeight, 80);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfPitchAndFamily, 0x22);
    EXPECT_EQ(font.lfFaceName, "Arial");
}

TEST_F(DocumentTest, WarningsAreSilencedWhenEmbeddedUnlessTheCallerInsists)
{
    EXPECT_EQ(WarningMessageBox(MessageSink{&messages, &host}, QStringLiteral("shown"), false), IDOK);
    host.embedded = true;
    // Zero means no box was shown, so a caller cannot take the result for a pressed button.
    EXPECT_EQ(WarningMessageBox(MessageSink{&messages, &host}, QStringLiteral("silenced"), false), 0);
    EXPECT_EQ(WarningMessageBox(MessageSink{&messages, &host}, QStringLiteral("insisted"), true), IDOK);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].caption, "Dovizero");
    EXPECT_EQ(messages.shown[1].text, "insisted");
    // While embedded, an insisted warning appears without the program's caption.
    EXPECT_EQ(messages.shown[1].caption, "");
}

TEST_F(DocumentTest, TheProgrammableButtonsTableIsFoundOnlyUnderItsExactName)
{
    ScratchCopy copy(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
    CVirevevoDoc &document = open(copy.folder());
    EXPECT_TRUE(document.HasNewProgrammableButtonsTable());
    // The document must let go of its connection before the table is renamed through another one;
    // the next query then looks at the changed file.
    document.m_pDeviceDb->DeInit();
    // SQLite ignores case in table names, so a direct rename to the lower-case form would clash
    // with the table itself. Going through a temporary name avoids that.
    execute(copy.path(), "ALTER TABLE NewProgrammableButtons RENAME TO Renamed;"
                         "ALTER TABLE Renamed RENAME TO newprogrammablebuttons");
    // SQLite would still find the table under this spelling, so the false answer shows that the
    // lookup compares case.
    EXPECT_FALSE(document.HasNewProgrammableButtonsTable());
}

} // namespace
