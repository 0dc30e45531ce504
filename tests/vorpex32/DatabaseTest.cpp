// Finding, opening and loading the panel-definition database, and reading each panel's
// record on its first use.
#include "Vorpex32Fixture.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoRecordset.h"

#include <QCryptographicHash>

namespace {

// The digest covers every byte of the file, so equal hashes before and after a load show that its
// content was left alone, which permissions and size would not.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Before any load each question has its own empty answer: the current name reads as an empty text
// with result 0, while the display type gives -3. The -2 for the name belongs to a failed load
// instead.
TEST_F(Vorpex32Test, WithoutADatabaseNothingIsCurrentAndNothingCanBecomeCurrent)
{
    const TextResult current = callText(pnlGetCurrentPanelType, 199);
    EXPECT_EQ(current.result, 0);
    EXPECT_EQ(current.text, "");
    EXPECT_EQ(pnlGetCurrentDisplayType(), -3);
    // Null is refused like an unlisted name, whereas the empty name is accepted.
    EXPECT_EQ(pnlSetCurrentPanelType("LORVEX-1"), -1);
    EXPECT_EQ(pnlSetCurrentPanelType(nullptr), -1);
    EXPECT_EQ(pnlSetCurrentPanelType(""), 0) << "the current name already";
    EXPECT_EQ(pnlGetVersionNumeric(), 0);
    EXPECT_EQ(pnlIsNewFormat(), 0);
}

// A missing registry value and a folder that does not exist give the same answer, 2. Neither
// attempt may leave anything behind that blocks the good load after them.
TEST_F(Vorpex32Test, TheRegistryNamesTheDatabaseFolder)
{
    EXPECT_EQ(pnlGetLoadPanels(), 2) << "no registry value";
    setDatabaseFolder(QDir::tempPath() + QStringLiteral("/no-such-folder"));
    EXPECT_EQ(pnlGetLoadPanels(), 2);
    EXPECT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 10);
}

TEST_F(Vorpex32Test, TheLastVersionRowDecidesTheFormat)
{
    ASSERT_EQ(loadNewFormat(), 0);
    EXPECT_EQ(pnlGetVersionNumeric(), 10070000);
    EXPECT_EQ(pnlIsNewFormat(), 1);

    // The inserted row comes after the version row the file already has, so it decides. Without
    // its dots "1.006.9999" reads 10069999, one below the 10070000 that counts as the new format.
    ScratchDatabase justBelow(newFormatFolder());
    execute(justBelow.path(), "INSERT INTO \"Database Versions\" VALUES ('1.006.9999')");
    ASSERT_EQ(loadFrom(justBelow.folder()), 0);
    EXPECT_EQ(pnlGetVersionNumeric(), 10069999);
    EXPECT_EQ(pnlIsNewFormat(), 0);

    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    EXPECT_EQ(pnlGetVersionNumeric(), 1003004);
    EXPECT_EQ(pnlIsNewFormat(), 0);
}

// After a failed load the questions about panels give their error values, although the list of
// names and the current name are still held. The next good load brings the current panel back
// without naming it again.
TEST_F(Vorpex32Test, AFailedLoadHidesTheDataUntilALoadSucceeds)
{
    const FailingDatabaseFolders failing;
    ASSERT_EQ(loadNewFormat(), 0);
    // The name is set before the failures so that the end of the test can show it was hidden, not
    // lost.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    // Only the first failure follows a good load; each later one starts from the state the
    // previous failure left, and must give its own code all the same.
    for (const FailingDatabaseFolders::Folder &failure : failing.all()) {
        EXPECT_EQ(pnlOpenNewDatabase(failure.path.toUtf8().constData()), failure.state);
        EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), -3) << failure.state;
        EXPECT_EQ(pnlGetCurrentDisplayType(), -3) << failure.state;
        EXPECT_EQ(callText(pnlGetCurrentPanelType).result, -2) << failure.state;
        EXPECT_EQ(pnlSetCurrentPanelType("LORVEX-1"), -1) << failure.state;
        EXPECT_EQ(pnlGetPanelCode(), -5) << failure.state;
        EXPECT_EQ(callText(pnlGetFirstPanelType).text, "LORVEX-1") << "the list of the last good load stands";
    }
    EXPECT_EQ(pnlOpenNewDatabase(newFormatFolder().toUtf8().constData()), 0);
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 10);
    EXPECT_EQ(callText(pnlGetCurrentPanelType).text, "LORVEX-3") << "the current name survives a load";
    EXPECT_EQ(pnlGetCurrentDisplayType(), 10);
}

TEST_F(Vorpex32Test, ALoadReplacesTheListsOfTheLoadBefore)
{
    ASSERT_EQ(loadNewFormat(), 0);
    // This first use makes the record of LORVEX-1 a held one. The 8 expected after the second
    // load, instead of 10, then shows that a load drops held records along with the list.
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 10);
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    std::vector<std::string> names = {callText(pnlGetFirstPanelType).text};
    // An empty text marks the end of the list.
    for (TextResult next = callText(pnlGetNextPanelType); !next.text.empty(); next = callText(pnlGetNextPanelType))
        names.push_back(next.text);
    EXPECT_EQ(names, (std::vector<std::string>{"LORVEX-1", "LORVEX-7", "LORVEX-2", "DOVREK", "MERIN-4"}));
    EXPECT_EQ(pnlGetMaxNumPanels(), 5);
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 8) << "the record is read again from the new database";
    EXPECT_EQ(pnlIsValidPanelType("LORVEX-3"), 0);
}

TEST_F(Vorpex32Test, TheLaterPadAreaColumnHasTheLastWord)
{
    // The new format has "Pad Area" (Yes) before "Pad Area Num" (0), the old one the
    // other way round.
    ASSERT_EQ(loadNewFormat(), 0);
    // The columns are applied in table order. Here the Yes is followed by the 0, which wins; in
    // the old format the 0 comes first and the Yes then turns the answer to 1.
    EXPECT_EQ(pnlHasPadArea("LORVEX-1"), 0);
    ASSERT_EQ(loadFrom(oldFormatFolder()), 0);
    EXPECT_EQ(pnlHasPadArea("LORVEX-1"), 1);
    EXPECT_EQ(pnlHasPadArea("LORVEX-7"), 0) << "a No changes nothing";
}

TEST_F(Vorpex32Test, LoadingLeavesAReadOnlyFileAsItWas)
{
    ScratchDatabase scratch(newFormatFolder());
    const QFileDevice::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(scratch.path(), readOnly));
    // Qt also reports the flags of the current user, so the permissions are read back to compare
    // with, rather than using the value that was set.
    const QFileDevice::Permissions permissions = QFile::permissions(scratch.path());
    const QByteArray before = fileHash(scratch.path());

    EXPECT_EQ(loadFrom(scratch.folder()), 0);
    // Loading does not read the panels' records, so one is asked for here to cover that access to
    // the file too. The quotes in the name must survive the lookup.
    EXPECT_EQ(pnlGetDisplayType("TALL \"Q\" 7"), 2);
    EXPECT_EQ(QFile::permissions(scratch.path()), permissions);
    EXPECT_EQ(fileHash(scratch.path()), before);
    QFile::setPermissions(scratch.path(), readOnly | QFile::WriteOwner);
}

// Moving the file away tells the two sources apart: a panel asked about before still answers from
// memory, while one that was only listed gives -3.
TEST_F(Vorpex32Test, ARecordIsReadOnFirstUseAndKept)
{
    ScratchDatabase scratch(newFormatFolder());
    ASSERT_EQ(loadFrom(scratch.folder()), 0);
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 10);
    const QString moved = scratch.path() + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(scratch.path(), moved));
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 10) << "held since its first use";
    EXPECT_EQ(pnlGetDisplayType("LORVEX-3"), -3) << "never read, and the file is gone";

    // A current panel whose row cannot be read stays current, and each question asks
    // the database again.
    EXPECT_EQ(pnlSetCurrentPanelType("LORVEX-3"), 0);
    // Making the panel current needed only the list in memory, so it worked with the file away;
    // its display type needs the record.
    EXPECT_EQ(pnlGetCurrentDisplayType(), -3);
    // A failed read is not kept as a good one is, so putting the file back is enough and no new
    // load is needed.
    ASSERT_TRUE(QFile::rename(moved, scratch.path()));
    EXPECT_EQ(pnlGetCurrentDisplayType(), 10);
}

TEST_F(Vorpex32Test, ThePerPanelReadsUseTheRegistryFolder)
{
    // A database opened by folder lists its panels, but their records come from the
    // folder the registry names.
    setDatabaseFolder(oldFormatFolder());
    // The two folders differ on purpose: 8 is the old database's display type for LORVEX-1, where
    // the new one has 10. LORVEX-3 is in the new list only, so its record is not found.
    ASSERT_EQ(pnlOpenNewDatabase(newFormatFolder().toUtf8().constData()), 0);
    EXPECT_EQ(pnlGetDisplayType("LORVEX-1"), 8);
    EXPECT_EQ(pnlGetDisplayType("LORVEX-3"), -3);
}

TEST_F(Vorpex32Test, TheCurrentNameIsWrittenWhenItFitsExactly)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("KORVEL-HULVAN"), 0);
    // The name has 13 characters, so the length passed here does not count the terminating zero,
    // unlike the length for pnlGetEmbeddedAppProps.
    const TextResult exact = callText(pnlGetCurrentPanelType, 13);
    EXPECT_EQ(exact.result, 0);
    EXPECT_EQ(exact.text, "KORVEL-HULVAN");
    const TextResult tooLong = callText(pnlGetCurrentPanelType, 12);
    EXPECT_EQ(tooLong.result, -2);
    // The '#' is the filler callText puts in the buffer: a refused name writes nothing, not even a
    // shortened one.
    EXPECT_EQ(tooLong.text.front(), '#');

    EXPECT_EQ(pnlSetCurrentPanelType("KORVEL-HULVAN"), 0);
    EXPECT_EQ(pnlSetCurrentPanelType("LORVEX-5"), -1) << "not listed";
    EXPECT_EQ(callText(pnlGetCurrentPanelType).text, "KORVEL-HULVAN");
    // The empty name is accepted though it is not the current one, and clears the current panel.
    // The refused name before it left the current panel in place.
    EXPECT_EQ(pnlSetCurrentPanelType(""), 0);
    EXPECT_EQ(callText(pnlGetCurrentPanelType).text, "");
    EXPECT_EQ(pnlGetCurrentDisplayType(), -3);
}

TEST_F(Vorpex32Test, TheJoinsDatabaseFallsBackToTheFileBesideTheProgram)
{
    QTemporaryDir program;
    const QString fallback = program.filePath(QStringLiteral("Kelvo-e.mdb"));
    CVorpex32App::SetProgramFolder(program.path());
    CVorpex32App &app = CVorpex32App::instance();
    EXPECT_EQ(CVorpex32App::GetFallbackDatabasePath(), fallback);

    const ScratchDatabase withoutJoins(oldFormatFolder());
    ASSERT_EQ(loadFrom(withoutJoins.folder()), 0);
    EXPECT_EQ(app.OpenJoinsDatabase(), nullptr) << "neither file exists";
    // Creating the table also creates the file, so from here on the fallback exists.
    execute(fallback, "CREATE TABLE \"Font List\" (x INTEGER)");
    // Without write permission the open must manage with reading alone, and must not change the
    // permissions to get its way.
    const QFileDevice::Permissions readOnly = QFile::ReadOwner;
    QFile::setPermissions(fallback, readOnly);
    const QFileDevice::Permissions permissions = QFile::permissions(fallback);
    const std::unique_ptr<CDaoDatabase> joins = app.OpenJoinsDatabase();
    ASSERT_NE(joins, nullptr);
    EXPECT_EQ(joins->GetName(), fallback);
    EXPECT_EQ(QFile::permissions(fallback), permissions);
    QFile::setPermissions(fallback, readOnly | QFile::WriteOwner);

    // The fallback file is still there, so the path checked below shows that the loaded database
    // goes first when it can serve the joins.
    ASSERT_EQ(loadNewFormat(), 0);
    const std::unique_ptr<CDaoDatabase> newFormat = app.OpenJoinsDatabase();
    ASSERT_NE(newFormat, nullptr);
    EXPECT_EQ(newFormat->GetName(), newFormatFolder() + QStringLiteral("/PanelDef.mdb"));
}

TEST_F(Vorpex32Test, TablesAndFieldsAreFoundByTheirExactName)
{
    CDaoDatabase database;
    database.Open(newFormatFolder() + QStringLiteral("/PanelDef.mdb"), false, true);
    EXPECT_EQ(CVorpex32App::TableExists(database, QStringLiteral("Sound Definitions")), 1);
    EXPECT_EQ(CVorpex32App::TableExists(database, QStringLiteral("sound definitions")), 0);
    EXPECT_EQ(CVorpex32App::GetTableRecordCount(database, "Multi Resolutions"), 2);
    EXPECT_EQ(CVorpex32App::GetTableRecordCount(database, "Font List"), 0);

    CDaoRecordset sounds(&database);
    sounds.Open(CDaoRecordset::dbOpenSnapshot, DaoName("Sound Definitions"));
    EXPECT_EQ(CVorpex32App::FieldExists(sounds, QStringLiteral("TALL \"Q\" 7")), 1);
    EXPECT_EQ(CVorpex32App::FieldExists(sounds, QStringLiteral("sound_name")), 0);
}

} // namespace
