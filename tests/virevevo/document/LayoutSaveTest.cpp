/*
 * Saves layouts through CVirevevoDoc::SaveLayout and reads the resulting SQLite files back, partly
 * through connections of its own, so that the checks do not lean on the code under test. The tests
 * cover the rows and the snapshot written, the document's state after success or failure, and what
 * becomes of an old file, its permissions and the journal or log beside it. Most follow one path:
 * save once for a good old file, change a text or the surroundings, save again, then compare file,
 * folder and messages. Hooks, altered templates and killed or foreign writers bring about the
 * failures.
 */
#include "ForeignCompanion.h"
#include "InterruptedWriter.h"
#include "LayoutSaveFixture.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <csignal>
#include <functional>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the first column of the first row as text. A file that does not open, a query that fails
// and a result without rows all give an empty string, so a broken query shows up as a mismatch
// with the text expected.
QString text(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    QString value;
    // SQLite owns the column's memory only until the statement is finalized, so the value is
    // copied into the QString first.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Works like text(), but takes the length from SQLite instead of stopping at a zero byte, since
// JPEG data may hold zeros anywhere.
QByteArray blob(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    QByteArray value;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// The word struct is needed in the return type because the function stat has the same name. A path
// that cannot be read gives zeros, which no check of a real file's mode here would accept.
struct stat fileStatus(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

} // namespace

TEST_F(LayoutSaveTest, WritesEveryTableOfTheLayout)
{
    SPaperGroupTitle title;
    title.m_strText = QStringLiteral("Lights");
    // Area 5 is named twice on purpose: the rows read back below show it once, "1:Lights:5",
    // followed by "1::7". The duplicate makes no second row, and the title's text stands only with
    // its first area.
    title.m_areaIds = {5, 5, 7};
    doc->m_lstGroupTitles.push_back(title);

    ASSERT_TRUE(doc->SaveLayout(target));

    EXPECT_EQ(text(target, "SELECT PanelName || '|' || PanelTypeId || '|' || ButtonGroupId || '|' || ClassID FROM PanelInfo"),
              "KORVAN-1 Touch|101|10|99");
    EXPECT_EQ(text(target, "SELECT DealerName || '|' || OrderDescription || '|' || Quantity FROM OrderInfo"),
              "Northwind Controls|White on black|2");
    EXPECT_FALSE(text(target, "SELECT DateSaved FROM OrderInfo").isEmpty());
    EXPECT_EQ(scalar(target, "SELECT count(*) FROM RequestedButton"), 6);
    EXPECT_EQ(scalar(target, "SELECT Justification FROM RequestedButton WHERE PanelButtonNumber = 2"), 1010);
    EXPECT_EQ(scalar(target, "SELECT Justification FROM RequestedButton WHERE PanelButtonNumber = 1"), 2020);
    // An area out of the layout keeps no text.
    EXPECT_EQ(text(target, "SELECT TextLine1 || '|' || IsVisible FROM RequestedButton WHERE PanelButtonNumber = 3"), "|0");
    EXPECT_EQ(text(target, "SELECT TextLine1 FROM RequestedButton WHERE PanelButtonNumber = 4"), "Line 4");
    // Two text lines for each of the six buttons make twelve font rows, including those of the
    // area that is out of the layout.
    EXPECT_EQ(scalar(target, "SELECT count(*) FROM Logfont"), 12);
    EXPECT_EQ(scalar(target, "SELECT lfHeight FROM Logfont WHERE PanelButtonNumber = 6 AND LineNumber = 2"), 120);
    EXPECT_EQ(scalar(target, "SELECT group_concat(Version) FROM Version"), 4);
    // Joining NULL to a string gives NULL in SQL, and group_concat skips NULLs. Without ifnull a
    // row with no text would vanish from the result instead of showing as "1::7".
    EXPECT_EQ(text(target, "SELECT group_concat(PaperGroupTitleID || ':' || ifnull(Text, '') || ':' || AreaID, ' ') "
                           "FROM GroupTitleArea"),
              "1:Lights:5 1::7");
    EXPECT_EQ(text(target, "SELECT \"Version Number\" FROM ApplicationVersion WHERE \"Version Name\" = 'Dovizero Version'"),
              "5.04.020");
    EXPECT_EQ(text(target, "SELECT \"Version Number\" FROM ApplicationVersion WHERE \"Version Name\" = 'ZizadiviRed Version'"),
              "20.00.000");
    EXPECT_EQ(text(target, "SELECT \"Version Number\" FROM ApplicationVersion WHERE \"Version Name\" = 'EngravedPanel Version'"),
              "2.1.0");
    // The model has no alternative layouts: no layout is the current one.
    EXPECT_EQ(scalar(target, "SELECT PanelLayoutId FROM PanelInfo"), -1);
}

TEST_F(LayoutSaveTest, TextsAreCutToWhatAColumnHolds)
{
    // The texts are longer than the columns take: 300 characters come back as 255, and of two
    // texts of 400 the order description keeps 255 but the project name only 150. The limit
    // therefore belongs to the column, and a text too long does not fail the save.
    doc->m_pPanel->Area(1)->TextLine1 = QString(300, QLatin1Char('A'));
    doc->m_pPanel->Area(1)->LogFont1.lfFaceName = QString(300, QLatin1Char('F'));
    doc->m_OrderInfo.OrderDescription = QString(400, QLatin1Char('d'));
    doc->m_OrderInfo.ProjectName = QString(400, QLatin1Char('p'));
    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(scalar(target, "SELECT length(TextLine1) FROM RequestedButton WHERE PanelButtonNumber = 1"), 255);
    EXPECT_EQ(scalar(target, "SELECT length(lfFaceName) FROM Logfont WHERE PanelButtonNumber = 1 AND LineNumber = 1"),
              255);
    EXPECT_EQ(scalar(target, "SELECT length(OrderDescription) FROM OrderInfo"), 255);
    EXPECT_EQ(scalar(target, "SELECT length(ProjectName) FROM OrderInfo"), 150);
}

TEST_F(LayoutSaveTest, StoresTheSnapshotAsTheExactJpegBytesInTheFileItself)
{
    ASSERT_TRUE(doc->SaveLayout(target));

    // The picture is named after the layout file, with its extension exchanged: Hall.egr gives
    // Hall.jpg. The name is only a value in the row; no such file is made in the folder.
    EXPECT_EQ(text(target, "SELECT ReportId FROM IMAGE"), "Hall.jpg");
    const QByteArray jpeg = blob(target, "SELECT DocumentContents FROM IMAGE");
    EXPECT_EQ(scalar(target, "SELECT DocSize FROM IMAGE"), jpeg.size());
    // FF D8 is the marker that begins a JPEG stream, so the column holds the bare picture with no
    // wrapper before it.
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage decoded = QImage::fromData(jpeg, "JPG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), shell.picture.size());
    // JPEG does not keep colours exactly, so the pixel is only required to be strongly red.
    EXPECT_GT(qRed(decoded.pixel(20, 15)), 200);
    // Nothing is left beside the layout: no picture, no temporary file.
    EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
}

TEST_F(LayoutSaveTest, ASuccessfulSaveNamesTheDocumentAfterTheFile)
{
    // Set beforehand, so that the check below proves the save cleared the flag.
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->SaveLayout(target));
    EXPECT_EQ(doc->m_PanelInfo.FilePath, target);
    // The title is refreshed exactly once; a second refresh would make the list longer.
    EXPECT_EQ(shell.titles, QList<bool>{true});
    EXPECT_EQ(shell.orderWarnings, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_GE(doc->m_nLayoutFormatVersion, 4);
    QString lastUsed;
    doc->GetLastUsedPath(&lastUsed);
    // The last used path is the folder with its closing slash, without the file's name.
    EXPECT_EQ(lastUsed, folder.path() + QLatin1Char('/'));
}

TEST_F(LayoutSaveTest, ASaveCutShortAtAnyStepLeavesTheOldFileWhole)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    const QByteArray before = fileBytes(target);
    // The document must now differ from the file on disk, or a new file wrongly put in place could
    // pass for the old one. The name "Untitled" likewise shows whether a failed save renames the
    // document.
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Changed");
    doc->m_PanelInfo.FilePath = QStringLiteral("Untitled");

    // The steps are numbered from 0 to StepCount - 1. Round n lets the steps before n finish and
    // throws right after step n, so a step added to the enumeration is tested without a change
    // here, as long as StepCount counts it.
    for (int failing = 0; failing < LayoutFileWriter::StepCount; ++failing) {
        SCOPED_TRACE(failing);
        messages.shown.clear();
        // Set again in every round, as the last check is that a failed save leaves the changes
        // marked as unsaved.
        doc->SetModifiedFlag(true);
        SaveHooks hooks;
        hooks.afterWriterStep = [failing](LayoutFileWriter::Step step) {
            if (int(step) == failing)
                throw CDaoException(DaoErrorEngine, QStringLiteral("disk full"));
        };
        doc->SetSaveHooks(hooks);
        EXPECT_FALSE(doc->SaveLayout(target));
        EXPECT_EQ(fileBytes(target), before);
        EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
        // One box, whichever depth the failure came from.
        EXPECT_EQ(shownTexts(), QStringList{"Error: The panel was not saved.  Please try saving again.\n\ndisk full"});
        EXPECT_EQ(doc->m_PanelInfo.FilePath, "Untitled");
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(LayoutSaveTest, AWriteKeepsItsUndoInMemoryAndOneCutShortLeavesTheCopyAsItWas)
{
    ScratchCopy copy(layoutTemplate(), QStringLiteral("Copy.egr"));
    QStringList during;
    {
        // The database lives in this inner block so that it is closed before the file is read
        // again below.
        CDaoDatabase db;
        db.Open(copy.path());
        // Stops the writer after the areas, with rows already written but nothing committed. The
        // folder is listed at that very moment, because a journal on disk would exist only while
        // the change is open.
        const auto failAfterTheAreas = [&](LayoutFileWriter::Step step) {
            if (step != LayoutFileWriter::Step::RequestedButtons)
                return;
            during = QDir(copy.folder()).entryList(QDir::Files | QDir::Hidden);
            throw CDaoException(DaoErrorEngine, QStringLiteral("disk full"));
        };
        // The writer is called without SaveLayout around it. It does not let the exception through
        // but returns it as a result that is not done, with the message among its reasons.
        const LayoutFileResult written = LayoutFileWriter(*doc, *doc->m_pPanel)
                                             .Write(db, QStringLiteral("Copy.jpg"), QByteArray("jpeg"), failAfterTheAreas);
        EXPECT_FALSE(written.Done());
        EXPECT_EQ(written.Reasons(), QStringList{"disk full"});
    }
    EXPECT_EQ(during.join(QLatin1Char(' ')).toStdString(), "Copy.egr");
    // The rows of the steps that had finished are gone as well: the write is one transaction,
    // undone as a whole.
    for (const char *table : {"PanelInfo", "OrderInfo", "RequestedButton"})
        EXPECT_EQ(scalar(copy.path(), (QByteArray("SELECT count(*) FROM ") + table).constData()), 0) << table;
}

// The written file is read back through its own saved query before it takes the old
// file's place: a query that gives no finish, or none at all, fails the save, and the
// dealer reads that the template it came with is at fault, which no second try mends.
TEST_F(LayoutSaveTest, AFileThatDoesNotReadBackItsFinishLeavesTheOldFileWhole)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    const QByteArray before = fileBytes(target);
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Changed");

    // The first view still has its columns but returns no row, so the finish reads back as empty.
    // The second is missing altogether, so the reading itself fails; its reason ends at the
    // opening bracket, because the engine's own words follow.
    const struct {
        const char *breaking;
        QString reason;
    } cases[] = {
        {"DROP VIEW GetSavedPanelInfo; CREATE VIEW GetSavedPanelInfo AS SELECT * FROM PanelInfo WHERE 0",
         "The layout written reads back the finish \"\" instead of \"Black\"."},
        {"DROP VIEW GetSavedPanelInfo", "The layout written could not be read back ("},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.breaking);
        // The copy must bear this name, since the document looks for EngravedPanel.mdb in its
        // program folder. It is altered in place of the real template, which other tests use.
        ScratchCopy templateCopy(layoutTemplate(), QStringLiteral("EngravedPanel.mdb"));
        execute(templateCopy.path(), c.breaking);
        doc->m_strProgramFolder = QFileInfo(templateCopy.path()).path() + QLatin1Char('/');
        messages.shown.clear();
        doc->SetModifiedFlag(true);

        EXPECT_FALSE(doc->SaveLayout(target));
        EXPECT_EQ(fileBytes(target), before);
        EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
        ASSERT_EQ(shownTexts().size(), 1);
        const QString shown = shownTexts().front();
        // Only the beginning and the end of the message are compared, which leaves room for the
        // engine's wording between them.
        EXPECT_TRUE(shown.startsWith("Error: The panel was not saved.  Please try saving again.\n\n" + c.reason))
            << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("  The program's layout template %1 may be damaged; installing the "
                                                  "program again replaces it.")
                                       .arg(templateCopy.path())))
            << shown.toStdString();
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(LayoutSaveTest, AGroupTitleStepThatFailsIsReportedAndTheRestIsSaved)
{
    ScratchCopy templateCopy(layoutTemplate(), QStringLiteral("EngravedPanel.mdb"));
    // The group title step needs this view, and its name in the message shows which step failed.
    execute(templateCopy.path(), "DROP VIEW qryGetSavedPaperGroupTitles");
    doc->m_strProgramFolder = QFileInfo(templateCopy.path()).path() + QLatin1Char('/');
    SPaperGroupTitle title;
    title.m_strText = QStringLiteral("Lights");
    title.m_areaIds = {1, 2};
    doc->m_lstGroupTitles.push_back(title);

    ASSERT_TRUE(doc->SaveLayout(target));
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("qryGetSavedPaperGroupTitles")))
        << shownTexts().first().toStdString();
    // The failed step leaves no rows, while the buttons and the version rows are there. A failure
    // of this step does not undo the others.
    EXPECT_EQ(scalar(target, "SELECT count(*) FROM GroupTitleArea"), 0);
    EXPECT_EQ(scalar(target, "SELECT count(*) FROM RequestedButton"), 6);
    EXPECT_EQ(text(target, "SELECT \"Version Number\" FROM ApplicationVersion WHERE \"Version Name\" = 'Dovizero Version'"),
              "5.04.020");
    // A save with a failed title step still counts as a save, so the document is no longer marked
    // as modified.
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(LayoutSaveTest, AMissingTemplateOrAnUnwritableFolderFailsWithTheMessage)
{
    doc->m_strProgramFolder = folder.path() + QStringLiteral("/nowhere/");
    EXPECT_FALSE(doc->SaveLayout(target));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(shownTexts(), QStringList{"Error: The panel was not saved.  Please try saving again.\n\nThe program's "
                                        "layout template " + folder.path() + "/nowhere/EngravedPanel.mdb is missing; "
                                        "installing the program again puts it back."});

    // The good template is put back, so that the second save can fail only because its folder does
    // not exist.
    doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    EXPECT_FALSE(doc->SaveLayout(folder.filePath(QStringLiteral("missing/Hall.egr"))));
}

TEST_F(LayoutSaveTest, AnIncompleteOrderIsAskedForAndGivingUpWritesNothing)
{
    // With a quantity of 0 the order is incomplete. In a window the save then depends on the order
    // being filled in, and giving up ends it before a file is made.
    doc->m_OrderInfo.Quantity = 0;
    EXPECT_FALSE(doc->SaveLayout(target));
    EXPECT_FALSE(QFile::exists(target));

    // An embedding host is not held up by the order: the same incomplete order is saved. The
    // single warning is counted over both calls.
    host.embedded = true;
    EXPECT_TRUE(doc->SaveLayout(target));
    EXPECT_EQ(shell.orderWarnings, 1);
}

TEST_F(LayoutSaveTest, SaveAsRefusesNamesWithReservedCharacters)
{
    // Commas, semicolons and square brackets are refused along with the usual reserved characters.
    // Spaces and a second dot are allowed.
    const struct { const char *name; bool valid; } cases[] = {
        {.name = "Hall,1.egr", .valid = false}, {.name = "Hall;1.egr", .valid = false},
        {.name = "Hall[1].egr", .valid = false}, {.name = "Hall?.egr", .valid = false},
        {.name = "Main Hall.v2.egr", .valid = true},
    };
    for (const auto &c : cases) {
        messages.shown.clear();
        shell.layoutAnswer = folder.filePath(QString::fromUtf8(c.name));
        QString path;
        EXPECT_EQ(doc->ShowSaveAsDialog(&path), c.valid) << c.name;
        // The path is handed back even when the name is refused, so a caller must go by the return
        // value and not by whether the path is set.
        EXPECT_EQ(path, shell.layoutAnswer);
        EXPECT_EQ(shownTexts(), c.valid ? QStringList()
                                        : QStringList{"A file name cannot contain any of the following characters: "
                                                      "\r\n \\ / : * ? \" < > | ; , [ ]"})
            << c.name;
    }

    // With no answer from the shell the dialog fails without a message and leaves the caller's
    // string alone.
    shell.layoutAnswer.clear();
    QString untouched = QStringLiteral("kept");
    EXPECT_FALSE(doc->ShowSaveAsDialog(&untouched));
    EXPECT_EQ(untouched, "kept");
}

// A layout made read-only is refused by every way of saving, before the order is asked
// for, also for the administrator, who could write it.
TEST_F(LayoutSaveTest, AReadOnlyLayoutIsRefusedWithTheReasonAndLeftAsItWas)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    const QByteArray before = fileBytes(target);
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Changed");
    const QStringList refused{QStringLiteral("Error: The panel was not saved because the file ") + target
                              + QStringLiteral(" is read-only.  Please save it under another name.")};
    enum class Way { Save, SaveForHost, FileSave };
    // Mode 0444 and mode 0400 both lack the owner's write bit and are treated alike. A host gets
    // the same refusal but no message, so its list is empty.
    const struct { Way way; mode_t mode; QStringList shown; } cases[] = {
        {.way = Way::Save, .mode = 0444, .shown = refused},
        {.way = Way::Save, .mode = 0400, .shown = refused},
        {.way = Way::SaveForHost, .mode = 0444, .shown = {}},
        {.way = Way::FileSave, .mode = 0444, .shown = refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.way) << " mode " << std::oct << c.mode);
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.mode), 0);
        messages.shown.clear();
        host.embedded = c.way == Way::SaveForHost;
        doc->SetModifiedFlag(true);
        const int warningsBefore = shell.orderWarnings;

        // OnFileSave returns nothing, so its refusal is judged by the checks that follow. It saves
        // to the document's own path, which the first save of this test set to the target.
        if (c.way == Way::FileSave)
            doc->OnFileSave();
        else
            EXPECT_FALSE(doc->SaveLayout(target));

        EXPECT_EQ(fileBytes(target), before);
        EXPECT_EQ(fileStatus(target).st_mode & 0777, c.mode);
        EXPECT_EQ(shownTexts(), c.shown);
        EXPECT_EQ(shell.orderWarnings, warningsBefore);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
    }
}

// The saved file takes the place of the old one with its permissions, its group and, where
// the saver may give it (the administrator), its owner: a private layout stays private.
TEST_F(LayoutSaveTest, TheNewFileKeepsTheOldFilesPermissionsAndOwner)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    EXPECT_EQ(fileStatus(target).st_mode & 0777, 0644u) << "a new layout";

    // A user's layout in the user's own folder stays the user's when the administrator
    // saves it; another user may give a file a group of their own.
    const QByteArray name = QFile::encodeName(target);
    // The administrator can give the layout to another user and then check the owner as well. Any
    // other user can only change the group, and only to one they belong to.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    } else {
        // The first getgroups call only counts the groups and the second fills the list. The loop
        // stops at the first group that differs from the current one and is accepted; uid_t(-1)
        // leaves the owner unchanged. With no such group the file keeps its own, and the checks
        // below still hold.
        std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
        groups.resize(std::size_t(::getgroups(int(groups.size()), groups.data())));
        for (const gid_t group : groups) {
            if (group != ::getegid() && ::chown(name.constData(), uid_t(-1), group) == 0)
                break;
        }
    }
    // Taken after the change of owner or group, as this is what the saves below have to preserve.
    const struct stat owned = fileStatus(target);

    // The modes include one narrower than the 0644 of a new layout and one that lets the group
    // write, so a save that fell back to the default would be noticed.
    for (const mode_t mode : {0600, 0640, 0664, 0604}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
        const struct stat saved = fileStatus(target);
        EXPECT_EQ(saved.st_mode & 0777, mode);
        EXPECT_EQ(saved.st_uid, owned.st_uid);
        EXPECT_EQ(saved.st_gid, owned.st_gid);
    }
}

// A run ended part-way through a save leaves its private folder beside the layout; the
// next save of the same layout that goes through removes such folders, and nothing else.
TEST_F(LayoutSaveTest, ASaveThatGoesThroughRemovesTheFoldersOfSavesEndedPartWay)
{
    // The folders runs killed once they wrote the new file leave.
    ASSERT_TRUE(doc->SaveLayout(target));
    // SIGKILL cannot be caught, so no destructor or handler tidies up, just as when a run is ended
    // from outside. At the Written step the new file exists but has not yet taken the layout's
    // name.
    SaveHooks hooks;
    hooks.replacement.step = [](FileReplacement::Step step, const QString &) {
        if (step == FileReplacement::Step::Written)
            ::raise(SIGKILL);
    };
    doc->SetSaveHooks(hooks);
    // The test goes on after the kills, so the saves have to run through KilledWhile and not
    // directly. Two runs show that a second one makes a folder of its own beside the first one's.
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(InterruptedWriter::KilledWhile([&] { doc->SaveLayout(target); }));
    // The names begin with a dot, so without QDir::Hidden the list would be empty.
    const QStringList leftovers = QDir(folder.path()).entryList({QStringLiteral(".Hall.egr.saving-*")},
                                                                QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(leftovers.size(), 2);
    // Names that nearly match a leftover's. ".Hall.egr" has nine characters, so mid(9) keeps
    // ".saving-" and what follows, here put after another layout's name; mid(1) drops only the
    // leading dot. The cleaning must spare them all, together with a name that merely has
    // something added at its end.
    const QStringList others{QStringLiteral(".Hall.egr.notes"), QStringLiteral(".Other.egr") + leftovers[0].mid(9),
                             leftovers[0].mid(1), leftovers[0] + QStringLiteral(".bak"), QStringLiteral("Other.egr")};
    for (const QString &name : others) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("half a layout");
    }

    // The hook must be taken out first, or the next save would kill the test itself.
    doc->SetSaveHooks({});
    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();

    QStringList expected = others + QStringList{QStringLiteral("Hall.egr")};
    QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    expected.sort();
    entries.sort();
    EXPECT_EQ(entries, expected);
}

// Another program killed while it changed the layout leaves its journal, or its log and the
// log's index, beside it. They belong to the old file: a save leaves none of them paired with
// the new one, which the program and any other program that writes it find whole.
TEST_F(LayoutSaveTest, ASaveOverALayoutLeftMidChangeKeepsNothingOfItsJournalOrLog)
{
    // The first entry leaves a rollback journal from a change cut short, the second a write-ahead
    // log whose change was committed. Were either applied to the new file, its text would replace
    // the one just saved.
    const std::function<void()> leaveBehind[] = {
        [&] { InterruptedWriter::KillMidChange(target, "UPDATE RequestedButton SET TextLine1 = 'Half written'"); },
        [&] { InterruptedWriter::KillAfterLogCommit(target, "UPDATE RequestedButton SET TextLine1 = 'Logged'"); },
    };
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "journal" : "log");
        ASSERT_TRUE(doc->SaveLayout(target));
        // A fatal failure inside the helper would only end the helper; this wrapper makes it end
        // the test too.
        ASSERT_NO_FATAL_FAILURE(leaveBehind[kind]());
        // The text differs from round to round, so that a file left from the round before cannot
        // pass the check.
        const QString saved = QStringLiteral("Saved over %1").arg(kind);
        doc->m_pPanel->Area(1)->TextLine1 = saved;

        ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
        EXPECT_EQ(folderEntries(), QStringList{"Hall.egr"});
        EXPECT_NO_THROW(CDaoDatabase().Open(target, false, true));
        execute(target, "SELECT count(*) FROM sqlite_master");
        // The text alone would not show damaged pages, so SQLite also checks the structure of the
        // whole file.
        EXPECT_EQ(column(target, "PRAGMA integrity_check"), QStringList{"ok"});
        EXPECT_EQ(column(target, "SELECT TextLine1 FROM RequestedButton WHERE PanelButtonNumber = 1"), QStringList{saved});
    }
}

// A journal or log the engine takes for none beside a layout: an empty one (left by a
// program that keeps its journal, or truncated), or a journal whose writer was killed before
// it wrote the header. The save goes through and the file holds the new texts.
TEST_F(LayoutSaveTest, AJournalOrLogTheEngineTakesForNoneDoesNotStopTheSave)
{
    // In the last case 28 zero bytes stand where a journal's header belongs, followed by 4588
    // others, 4616 in all. The file is not empty, yet without a valid header SQLite finds nothing
    // in it to roll back.
    const struct
    {
        const char *suffix;
        QByteArray bytes;
    } cases[] = {
        {"-journal", {}},
        {"-wal", {}},
        {"-journal", QByteArray(28, '\0') + QByteArray(4588, 'x')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.suffix << " of " << c.bytes.size() << " bytes");
        ASSERT_TRUE(doc->SaveLayout(target));
        QFile left(target + QLatin1String(c.suffix));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        ASSERT_EQ(left.write(c.bytes), c.bytes.size());
        left.close();
        const QString saved = QStringLiteral("Saved beside %1 bytes of %2").arg(c.bytes.size()).arg(QLatin1String(c.suffix));
        doc->m_pPanel->Area(1)->TextLine1 = saved;

        ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
        EXPECT_EQ(column(target, "SELECT TextLine1 FROM RequestedButton WHERE PanelButtonNumber = 1"), QStringList{saved});
        // Clears away whatever may remain, so the next round's first save starts without a
        // companion.
        QFile::remove(target + QLatin1String(c.suffix));
    }
}

// Another program holds the layout's write lock in the middle of a change: the save is
// refused with the reason, and that program's change and its journal stay its own.
TEST_F(LayoutSaveTest, ASaveOverALayoutAnotherProgramIsChangingIsRefused)
{
    ASSERT_TRUE(doc->SaveLayout(target));
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(target).constData(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the update opens the journal. The
    // transaction is left open on purpose, so the save below meets both.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE RequestedButton SET TextLine1 = 'Changing'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Saved");
    messages.shown.clear();

    EXPECT_FALSE(doc->SaveLayout(target));

    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error: The panel was not saved.  Please try saving again."
                                                       "\n\nCannot write '%1': database is locked.")
                                            .arg(target)});
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("-journal")));
    // The commit succeeds only if the save left the other program's file and journal alone. The
    // text read afterwards is therefore that program's and not "Saved".
    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    EXPECT_EQ(firstLine(target), QStringList{"Changing"});
}

// A save that cannot put its file in place leaves the old file's journal where it was.
TEST_F(LayoutSaveTest, ASaveThatCannotTakeTheNameLeavesTheOldFilesJournalBesideIt)
{
    // A folder already bears the layout's name, so no file can be put there.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Hall.egr")));
    const QString journal = target + QStringLiteral("-journal");
    {
        QFile file(journal);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old file's journal");
    }

    EXPECT_FALSE(doc->SaveLayout(target));
    // The list shows files only, which is why the folder Hall.egr is absent. It also shows that
    // the failed save left no temporary file.
    EXPECT_EQ(folderEntries(), QStringList{"Hall.egr-journal"});
    EXPECT_EQ(fileBytes(journal), "the old file's journal");
}

// In a folder where everyone may make files (sticky), user nobody, who may not write the
// layout, lays beside it a journal or log of his own crafted to hold his texts. The save is
// refused, naming his file and him: the layout keeps the dealer's texts, never his, and his
// file stays his as he left it.
TEST_F(LayoutSaveTest, ASaveBesideAnotherUsersJournalOrLogIsRefusedNamingThem)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    // In mode 01777 anyone may create files, but the sticky bit lets only a file's owner, the
    // folder's owner or the administrator remove or rename it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    ASSERT_TRUE(doc->SaveLayout(target));
    // Others may read the layout but not write it, so nobody can reach its contents only through a
    // companion file.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    const QByteArray saved = fileBytes(target);
    for (const char *suffix : {"-journal", "-wal"}) {
        SCOPED_TRACE(suffix);
        const QString companion = target + QLatin1String(suffix);
        ASSERT_EQ(ForeignCompanion::PlantInLayout(target, suffix), 0);
        // Recorded before the save, so that the comparison afterwards shows whether the save
        // changed the companion.
        const ForeignCompanion::Left his = ForeignCompanion::LeftAt(companion);
        doc->m_pPanel->Area(1)->TextLine1 = QStringLiteral("Changed");
        messages.shown.clear();

        EXPECT_FALSE(doc->SaveLayout(target));

        EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error: The panel was not saved.  Please try saving again."
                                                           "\n\nCannot write '%1': %2.")
                                                .arg(target, ForeignCompanion::Refusal(companion))});
        EXPECT_EQ(fileBytes(target), saved);
        EXPECT_EQ(ForeignCompanion::LeftAt(companion), his);
        EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("Hall.egr"), QFileInfo(companion).fileName()}));
        // Removed by the test, since the save must leave it; the next round plants one of the
        // other kind.
        QFile::remove(companion);
    }
}

// A save over a file that is no database, with a journal of random bytes beside it: no
// change can be finished in such a file, so the save is refused with the engine's reason,
// and both files stay as they were.
TEST_F(LayoutSaveTest, ASaveOverAFileThatIsNoDatabaseLeavesItAndTheJournalBesideIt)
{
    // The seed is fixed, so every run gets the same bytes and a failure can be repeated.
    QRandomGenerator random(81);
    // Fills the array in units of four bytes, so the size must be a multiple of four or the last
    // bytes would stay unset. The sizes used are 8192, 8176 and 4096.
    const auto noise = [&random](qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        return bytes;
    };
    // The third file begins as a real SQLite database does: the fifteen letters and the closing
    // zero make sixteen bytes, and 8176 random ones bring it to 8192. It passes a look at the
    // first bytes and fails only when it is read, hence the different reason.
    const struct
    {
        const char *kind;
        QByteArray bytes;
        const char *reason;
    } files[] = {
        {"notes", "the dealer's notes, no layout", "Unrecognized database format '%1'"},
        {"random bytes", noise(8192), "Unrecognized database format '%1'"},
        // The engine, let at these, would take the journal for none and remove it.
        {"a database's first bytes over random ones", QByteArray("SQLite format 3", 16) + noise(8192 - 16),
         "Cannot open '%1': another program left it in the middle of a change or in write-ahead-log mode, and no "
         "copy of it could be made whole to read (file is not a database)"},
    };
    const QString journal = target + QStringLiteral("-journal");
    for (const auto &file : files) {
        SCOPED_TRACE(file.kind);
        const QByteArray journalBytes = noise(4096);
        // Both files are written anew in each round, so a round does not depend on what the one
        // before left.
        ASSERT_TRUE(writeBytes(target, file.bytes) && writeBytes(journal, journalBytes));
        messages.shown.clear();

        EXPECT_FALSE(doc->SaveLayout(target));

        // The path is put into the reason first and the finished reason into the message, so the
        // path appears twice.
        EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error: The panel was not saved.  Please try saving again."
                                                           "\n\nCannot write '%1': %2.")
                                                .arg(target, QString::fromLatin1(file.reason).arg(target))})
            << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fileBytes(target), file.bytes);
        EXPECT_EQ(fileBytes(journal), journalBytes);
        // Only the two files laid down by the test are there, so the refused save left nothing of
        // its own.
        EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("Hall.egr"), QStringLiteral("Hall.egr-journal")}));
    }
}
