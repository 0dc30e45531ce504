/*
 * Drives the document's title and its File New step, judging them by the signals sent, by the
 * message boxes the fixture records and by a dialog stub that counts its calls. The title test
 * completes the panel info bit by bit and calls UpdateTitle after each change, so the same call is
 * seen first silent and then sending. The File New test runs a table of cases, each on a newly
 * opened document.
 */
#include "DocumentFixture.h"

#include "virevevo/document/NewPanelDialog.h"


namespace {

// Counts the new-panel dialogs and leaves each without a panel.
class CountingNewPanelDialog : public INewPanelDialog
{
public:
    // Returning false leaves the choice unfilled, so a case measures only whether the dialog was
    // reached.
    bool exec(const QString &, int, SNewPanelChoice *) override
    {
        ++shown;
        return false;
    }
    int shown = 0;
};

} // namespace

using DocumentTitleTest = DocumentTest;

TEST_F(DocumentTitleTest, TheTitleNamesThePanelAndItsLayoutOnceBoth)
{
    open();
    QStringList titles;
    QList<std::pair<QString, bool>> paths;
    QObject::connect(doc.get(), &CVirevevoDoc::titleChanged, [&](const QString &title) { titles << title; });
    QObject::connect(doc.get(), &CVirevevoDoc::pathNameChanged,
                     [&](const QString &path, bool recent) { paths.append({path, recent}); });
    doc->m_PanelInfo.NewPanelName = QStringLiteral("KORVAN-1 Touch");
    doc->m_PanelInfo.FilePath = QStringLiteral("/layouts/Lobby.egr");
    doc->UpdateTitle(true);
    EXPECT_EQ(titles.count(), 0) << "no panel yet";

    makePanel({101, 102});
    doc->m_PanelInfo.FilePath.clear();
    doc->UpdateTitle(true);
    EXPECT_EQ(titles.count(), 0) << "a layout never saved keeps the title";

    doc->m_PanelInfo.FilePath = QStringLiteral("/layouts/Lobby.egr");
    doc->UpdateTitle(true);
    EXPECT_EQ(doc->GetTitle(), "KORVAN-1 Touch - /layouts/Lobby.egr");
    EXPECT_EQ(doc->GetPathName(), "/layouts/Lobby.egr");
    // One entry over all three UpdateTitle calls, so the two silent ones announced no path either.
    ASSERT_EQ(paths.count(), 1);
    EXPECT_TRUE(paths.at(0).second) << "the recent files take it";
}

TEST_F(DocumentTitleTest, FileNewAsksToSaveChangesFirst)
{
    struct Case
    {
        const char *name;
        bool modified;
        int answer;
        int dialogs;
        int questions;
    };
    const Case cases[] = {
        {"nothing to save", false, IDYES, 1, 0},
        {"changes thrown away", true, IDNO, 1, 1},
        {"cancelled", true, IDCANCEL, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        CountingNewPanelDialog dialog;
        doc->SetNewPanelDialog(&dialog);
        doc->SetModifiedFlag(c.modified);
        messages.shown.clear();
        // The unmodified case asks nothing and leaves this answer unused; the next pass overwrites
        // it.
        messages.answers = {c.answer};
        doc->StartNewLayout();
        EXPECT_EQ(dialog.shown, c.dialogs);
        EXPECT_EQ(int(messages.shown.size()), c.questions);
        if (c.questions) {
            EXPECT_EQ(messages.shown[0].text, "Save changes to Untitled?");
        }
        // The dialog is local to this pass, so the document must drop its pointer before the pass
        // ends.
        doc->SetNewPanelDialog(nullptr);
    }
}
