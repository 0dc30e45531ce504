/*
 * Runs layout saves through CVirevevoDoc and checks what the dealer is asked and told, in which
 * order, and what is left in the document and in the file. The base fixture supplies the document,
 * the target path, the shell's answers and the recorded messages; a scripted order dialog is added
 * here, so that its runs can be counted. Failures come from hooks in the writer or from altered
 * copies of the layout template. The document lives through a whole test, so the loops set anew
 * what an earlier save may have changed.
 */
#include "LayoutSaveFixture.h"
#include "ScriptedOrderDialog.h"

#include "virevevo/records/PaperGroupTitle.h"

#include <QDate>
#include <QLocale>

#include <sys/stat.h>

namespace {

const QString kNotSaved = QStringLiteral("Error: The panel was not saved.  Please try saving again.");

// What a save stamps into the document: the date printed on the order form and what the
// written file holds beyond the document.
struct SavedStamp
{
    // Of fills these fields by position, so their order must match the list there; a field added
    // here needs its value added there too.
    QString dateSaved;
    int formatVersion;
    QString newPanelName;
    int panelTypeId;
    QString templateVersion;
    bool modified;

    // Takes the values as they are at the call, so a stamp taken before a save can be compared
    // with one taken after it.
    static SavedStamp Of(const CVirevevoDoc &doc)
    {
        return {doc.m_OrderInfo.DateSaved,     doc.m_nLayoutFormatVersion, doc.m_PanelInfo.NewPanelName,
                doc.m_PanelInfo.PanelTypeId, doc.m_pPanel->TemplateVersion(), doc.IsModified()};
    }
    bool operator==(const SavedStamp &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SavedStamp; without it a failed comparison would print raw bytes.
void PrintTo(const SavedStamp &stamp, std::ostream *out)
{
    *out << stamp.dateSaved.toStdString() << " | " << stamp.formatVersion << " | " << stamp.newPanelName.toStdString()
         << " | " << stamp.panelTypeId << " | " << stamp.templateVersion.toStdString() << " | " << stamp.modified;
}

} // namespace

// The steps of a save, in the order the dealer meets them, and what each leaves behind.
class LayoutSaveStepsTest : public LayoutSaveTest
{
protected:
    // Members are built before the constructor's body runs, so the dialog exists by the time the
    // document gets its address.
    LayoutSaveStepsTest() { doc->SetOrderInfoDialog(&orderDialog); }

    ScriptedOrderDialog orderDialog;
};

// No one fills in an order for a save that is refused anyway.
TEST_F(LayoutSaveStepsTest, TheOrderIsAskedForOnlyOnceThePathIsAccepted)
{
    const QString fifo = folder.filePath(QStringLiteral("Pipe.egr"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString refused = QStringLiteral("Error: The panel was not saved because %1 is not a file.  "
                                           "Please save it under another name.")
                                .arg(fifo);
    // Both commands end at the path the shell answers with, so one loop can run them through a
    // member pointer. The accepted case stands last, because the checks after the loop read the
    // path it leaves.
    const struct {
        const char *command;
        void (CVirevevoDoc::*run)();
        QString path;
        int orderPrompts;
        QStringList shown;
    } cases[] = {
        {.command = "Save As", .run = &CVirevevoDoc::OnFileSaveAs, .path = fifo, .orderPrompts = 0, .shown = {refused}},
        {.command = "Save, untitled", .run = &CVirevevoDoc::OnFileSave, .path = fifo, .orderPrompts = 0,
         .shown = {refused}},
        {.command = "Save As a file", .run = &CVirevevoDoc::OnFileSaveAs, .path = target, .orderPrompts = 1,
         .shown = {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        messages.shown.clear();
        // A save that goes through names the document after its file, so the name is reset for
        // OnFileSave to ask for a path. Quantity 0 makes the order incomplete: a save that got as
        // far as the order would have to run the dialog.
        doc->m_PanelInfo.FilePath = QStringLiteral("Untitled");
        doc->m_OrderInfo.Quantity = 0;
        orderDialog.runs = 0;
        orderDialog.answers = {completeOrder()};
        shell.layoutAnswer = c.path;

        (doc.get()->*c.run)();

        EXPECT_EQ(orderDialog.runs, c.orderPrompts);
        EXPECT_EQ(shownTexts(), c.shown);
    }
    EXPECT_EQ(doc->m_PanelInfo.FilePath, target);
    // The refused path still names the FIFO; no regular file was put in its place.
    EXPECT_TRUE(S_ISFIFO(nameStatus(fifo).st_mode));
}

// The program's template is looked for with the path: a save it cannot start asks for no
// order either.
TEST_F(LayoutSaveStepsTest, AMissingTemplateIsToldBeforeTheOrderIsAskedFor)
{
    doc->m_strProgramFolder = folder.path() + QStringLiteral("/nowhere/");
    doc->m_OrderInfo.Quantity = 0;
    orderDialog.answers = {completeOrder()};

    EXPECT_FALSE(doc->SaveLayout(target));
    EXPECT_EQ(orderDialog.runs, 0);
    EXPECT_EQ(shell.orderWarnings, 0);
    EXPECT_EQ(shownTexts(), QStringList{kNotSaved + "\n\nThe program's layout template " + folder.path()
                                        + "/nowhere/EngravedPanel.mdb is missing; installing the program again puts "
                                          "it back."});
    EXPECT_FALSE(QFile::exists(target));
}

// The date saved prints on the order form: only a save that went through stamps it, with
// what else the written file holds beyond the document.
TEST_F(LayoutSaveStepsTest, ASaveThatFailsLeavesTheDocumentAsItWas)
{
    // These values differ from what a good save stamps: format 3 against 4, panel type 0 against
    // 101, an empty name against "KORVAN-1 Touch". A stamp set too early therefore shows in the
    // comparison.
    doc->m_OrderInfo.DateSaved = QStringLiteral("Monday, January 01, 2024");
    doc->m_nLayoutFormatVersion = 3;
    doc->m_PanelInfo.NewPanelName.clear();
    doc->m_PanelInfo.PanelTypeId = 0;
    doc->SetModifiedFlag(false);
    const SavedStamp before = SavedStamp::Of(*doc);

    ScratchCopy unreadable(layoutTemplate(), QStringLiteral("EngravedPanel.mdb"));
    // The file written is read back through this view, so a template without it yields a file that
    // fails only after the writing is done.
    execute(unreadable.path(), "DROP VIEW GetSavedPanelInfo");
    const struct {
        const char *failure;
        std::function<void()> arrange;
    } cases[] = {
        {.failure = "the writer's last step",
         .arrange =
             [&] {
                 doc->SetSaveHooks({.afterWriterStep = [](LayoutFileWriter::Step step) {
                     if (step == LayoutFileWriter::Step::Snapshot)
                         throw CDaoException(DaoErrorEngine, QStringLiteral("disk full"));
                 }});
             }},
        {.failure = "a file that does not read back",
         .arrange = [&] { doc->m_strProgramFolder = unreadable.folder() + QLatin1Char('/'); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failure);
        c.arrange();
        EXPECT_FALSE(doc->SaveLayout(target));
        EXPECT_EQ(SavedStamp::Of(*doc), before);
        // Undoes both ways of failing, so that a case meets only its own failure and the save
        // after the loop meets none.
        doc->SetSaveHooks({});
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    }

    ASSERT_TRUE(doc->SaveLayout(target)) << shownTexts().join('\n').toStdString();
    // The C locale gives English day and month names on any machine, in the form "Monday, January
    // 01, 2024".
    const QString today = QLocale::c().toString(QDate::currentDate(), QStringLiteral("dddd, MMMM dd, yyyy"));
    EXPECT_EQ(SavedStamp::Of(*doc), (SavedStamp{today, 4, QStringLiteral("KORVAN-1 Touch"), 101, QStringLiteral("2.1.0"), false}));
    EXPECT_EQ(column(target, "SELECT DateSaved FROM OrderInfo"), QStringList{today});
}

// The group titles and the version rows may fail while the rest is saved: one that fails
// part-way leaves none of its rows in the file, and the dealer reads why.
TEST_F(LayoutSaveStepsTest, AStepThatFailsPartWayLeavesNoneOfItsRows)
{
    // Two areas make two rows. The first trigger below refuses area 7 only, so a row for area 5
    // would remain if the step were not undone as a whole.
    SPaperGroupTitle title;
    title.m_strText = QStringLiteral("Lights");
    title.m_areaIds = {5, 7};
    doc->m_lstGroupTitles.push_back(title);
    const char *groupRows = "SELECT count(*) FROM GroupTitleArea";
    // The version step updates rows, as the second trigger relies on, so a written row is known by
    // its number not being empty. The second case leaves the 'EngravedPanel Version' row out of
    // its count.
    const char *versionRows = "SELECT count(*) FROM ApplicationVersion WHERE \"Version Number\" <> ''";
    const struct {
        const char *refusal;
        const char *rowsOfTheStep;
        const char *rowsOfTheOther;
        qint64 otherRows;
    } cases[] = {
        {.refusal = "CREATE TRIGGER refuse BEFORE INSERT ON GroupTitleArea WHEN NEW.AreaID = 7 "
                    "BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         .rowsOfTheStep = groupRows, .rowsOfTheOther = versionRows, .otherRows = 4},
        {.refusal = "CREATE TRIGGER refuse BEFORE UPDATE ON ApplicationVersion "
                    "WHEN NEW.\"Version Name\" = 'ZizadiviRed Version' BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         .rowsOfTheStep = "SELECT count(*) FROM ApplicationVersion WHERE \"Version Number\" <> '' "
                          "AND \"Version Name\" <> 'EngravedPanel Version'",
         .rowsOfTheOther = groupRows, .otherRows = 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal);
        ScratchCopy templateCopy(layoutTemplate(), QStringLiteral("EngravedPanel.mdb"));
        execute(templateCopy.path(), c.refusal);
        doc->m_strProgramFolder = templateCopy.folder() + QLatin1Char('/');
        messages.shown.clear();

        // The save reports success even though one step was refused; only the message tells the
        // dealer of it.
        ASSERT_TRUE(doc->SaveLayout(target));

        EXPECT_EQ(scalar(target, c.rowsOfTheStep), 0);
        EXPECT_EQ(scalar(target, c.rowsOfTheOther), c.otherRows);
        EXPECT_EQ(scalar(target, "SELECT count(*) FROM RequestedButton"), 6);
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("refused here"))) << shownTexts().first().toStdString();
    }
}
