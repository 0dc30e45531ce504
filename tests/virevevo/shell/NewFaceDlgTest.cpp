/*
 * Drives CNewFaceDlg on a document that the fixture creates on demand: a test prepares the
 * document, openDialog() builds and initialises the dialog, and the choose helpers or direct
 * handler calls act as the user. The outcome is read from result(), from the dialog's own
 * m_PanelInfo and from the recorded messages. The initialisation reads the document's panel info,
 * so a test fills that in before openDialog(). The document outlives a single dialog, and tests
 * that loop over cases reset it to start afresh.
 */
#include "ShellFixture.h"

#include "PlainPanel.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/shell/dialogs/NewFaceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The texts come in list order, so comparing the result also checks the order of the entries.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The dialog on the sample device database, driven as the user would drive it.
class NewFaceDlgTest : public ShellTest
{
protected:
    // Selection errors are shown only when the host is not embedded, so tests that expect silence
    // would prove nothing with the flag set.
    NewFaceDlgTest() { host.embedded = false; }

    // Creates the document at the first call and again after doc.reset(). Tests that use doc
    // directly do so only after this or openDialog() has run.
    CVirevevoDoc &document()
    {
        if (!doc)
            doc = std::make_unique<CVirevevoDoc>(&host, &messages);
        return *doc;
    }

    // The mode has to be set between construction and OnInitDialog(), which picks the title, the
    // Cancel text and the enabled controls by it. OnInitDialog() is called directly, so most tests
    // need no visible window. A second call replaces the dialog and ends references to the earlier
    // one.
    CNewFaceDlg &openDialog(int mode = CNewFaceDlg::NewLayoutMode, bool firstFileNew = true)
    {
        dialog = std::make_unique<CNewFaceDlg>(document(), firstFileNew, files);
        dialog->m_nMode = mode;
        EXPECT_TRUE(dialog->OnInitDialog());
        return *dialog;
    }

    // Sets the entry and then calls the handler itself, so the helper does not depend on which
    // combo box signal the dialog listens to. A text that is not listed gives index -1, which
    // clears the selection.
    void chooseModel(const QString &model)
    {
        QComboBox *combo = dialog->ModelCombo();
        combo->setCurrentIndex(combo->findText(model));
        dialog->OnSelchangeModel();
    }

    // Comes after chooseModel() where both are used, because choosing a model refills the finish
    // list.
    void chooseFinish(const QString &finish)
    {
        QComboBox *combo = dialog->FinishCombo();
        combo->setCurrentIndex(combo->findText(finish));
        dialog->OnSelchangeFinish();
    }

    // The document's current panel: a combinable panel whose first button has text or not.
    void giveDocumentPanel(const QString &model, bool withText)
    {
        // Only the name, the button count and the panel are set here. A test that needs more of
        // the panel info fills it in after this call, and may overwrite the count of 2.
        CVirevevoDoc &d = document();
        d.m_PanelInfo.PanelName = model;
        d.m_PanelInfo.NumButtons = 2;
        d.m_pPanel = std::make_unique<PlainPanel>(PanelContext{&d});
        CAreaVirevevo *area = d.m_pPanel->Area(1);
        area->IsButton = 1;
        area->IsVisible = 1;
        area->TextLine1 = withText ? QStringLiteral("LIGHTS") : QString();
    }

    // Destroyed in reverse order: the dialog before the document it was opened on, and the
    // document before its host.
    RecordingHost host;
    std::unique_ptr<CVirevevoDoc> doc;
    std::unique_ptr<CNewFaceDlg> dialog;
};

TEST_F(NewFaceDlgTest, OpensOnTheFirstModelWithItsDefaultFinish)
{
    CNewFaceDlg &dlg = openDialog();
    EXPECT_EQ(dlg.windowTitle(), "Choose Panel Type");
    const QStringList models = items(dlg.ModelCombo());
    EXPECT_EQ(dlg.ModelCombo()->currentText(), "KORVAN-1 Touch");
    EXPECT_TRUE(models.contains("BEXOL-7 Keypad"));
    EXPECT_FALSE(models.contains("HULVAN-7")) << "discontinued models are not offered";
    EXPECT_FALSE(models.contains("QUAVIN-3 Classic"));
    // An entry is the finish name followed by its model id in brackets.
    EXPECT_EQ(items(dlg.FinishCombo()), (QStringList{"Black Smooth (KV1-B2)", "White Smooth (KV1-W2)"}));
    EXPECT_EQ(dlg.FinishCombo()->currentIndex(), 0);
    EXPECT_TRUE(dlg.CreateNewRadio()->isChecked());
    EXPECT_FALSE(dlg.FilePathEdit()->isEnabled());
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    // The radio button above it says what to choose.
    const QLabel *prompt = dlg.findChild<QLabel *>(QStringLiteral("modelPrompt"));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), "from the drop down menu:");

    // The test has chosen nothing yet, so all this was filled in by OnInitDialog(). The list shows
    // NewPanelName, while PanelName is the shorter name by which the other tests identify a
    // document's model.
    EXPECT_EQ(dlg.m_PanelInfo.PanelName, "KORVAN-1");
    EXPECT_EQ(dlg.m_PanelInfo.NewPanelName, "KORVAN-1 Touch");
    EXPECT_EQ(dlg.m_PanelInfo.ClassID, 99);
    EXPECT_EQ(dlg.m_PanelInfo.PanelTypeId, 101);
    EXPECT_EQ(dlg.m_PanelInfo.BezelFinishId, 1001);
    EXPECT_EQ(dlg.m_PanelInfo.BezelColorId, 1);
    EXPECT_EQ(dlg.m_strDescription, "Touch panel with engraved bezel text");
    EXPECT_EQ(dlg.m_strTextCapGroup, "Text Colors");
    EXPECT_EQ(dlg.m_strButtonCapGroup, "Cap Colors");
    EXPECT_TRUE(messages.shown.empty()) << shownTexts().join('|').toStdString();
}

TEST_F(NewFaceDlgTest, TheCancelButtonEndsTheProgramOnlyAtTheFirstFileNew)
{
    EXPECT_EQ(openDialog(CNewFaceDlg::NewLayoutMode, true).CancelButton()->text(), "Exit");
    EXPECT_EQ(openDialog(CNewFaceDlg::NewLayoutMode, false).CancelButton()->text(), "Cancel");
    // "Exit" needs both conditions: the first File New does not bring it in the faceplate/trim
    // mode.
    EXPECT_EQ(openDialog(CNewFaceDlg::FacePlateTrimMode, true).CancelButton()->text(), "Cancel");
}

TEST_F(NewFaceDlgTest, OkTakesTheChosenModelAndFinish)
{
    openDialog();
    chooseModel("BEXOL-7 Keypad");
    // The finishes of the first model are gone: the list now belongs to the chosen one.
    EXPECT_EQ(items(dialog->FinishCombo()), (QStringList{"Almond Matte (BX7-A2)", "Almond Sideways (BX7-AS2)"}));
    chooseFinish("Almond Sideways (BX7-AS2)");
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->m_bOpenExisting);
    EXPECT_EQ(dialog->m_PanelInfo.PanelName, "BEXOL-7");
    EXPECT_EQ(dialog->m_PanelInfo.ClassID, 5);
    EXPECT_EQ(dialog->m_PanelInfo.BezelFinishId, 2002);
    EXPECT_NE(dialog->m_PanelInfo.IsSideway, 0);
    // The entry picked is split again: the name goes here and the part in brackets to ModelId.
    EXPECT_EQ(dialog->m_PanelInfo.BezelFinishName, "Almond Sideways");
    EXPECT_EQ(dialog->m_PanelInfo.ModelId, "BX7-AS2");
}

TEST_F(NewFaceDlgTest, EngravedAndBlankFinishesFollowTheTextOnThePanel)
{
    struct Case
    {
        const char *name;
        const char *documentModel;
        bool panelHasText;
        const char *picked;
        int storedFinishId;
    };
    // 5001 and 5002 are White Blank and White Engraved, 5003 and 5004 Black Engraved and Black
    // Blank. Text counts only if the document's panel is of the model being picked: White Engraved
    // picked over a KORVAN-5 with text still gives 5001, while White Blank picked over a COMBO-100
    // with text gives 5002.
    const Case cases[] = {
        // The stem is the model id without the word, its colour with it: the finish of the
        // same colour is taken.
        {"engraved on a panel without text takes the blank one", "COMBO-100", false,
         "Black Engraved (CB100-N BK ENGRAVED (BK))", 5004},
        {"engraved on another model's panel takes the blank one", "KORVAN-5", true,
         "White Engraved (CB100-N WH ENGRAVED (WH))", 5001},
        {"engraved on this model's panel with text stays", "COMBO-100", true,
         "Black Engraved (CB100-N BK ENGRAVED (BK))", 5003},
        {"blank on this model's panel with text takes the engraved one", "COMBO-100", true,
         "White Blank (CB100-N WH BLANK (WH))", 5002},
        {"blank on another model's panel stays", "KORVAN-5", true, "Black Blank (CB100-N BK BLANK (BK))", 5004},
        {"blank without text stays", "COMBO-100", false, "Black Blank (CB100-N BK BLANK (BK))", 5004},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that no panel or text is left from the case before.
        doc.reset();
        giveDocumentPanel(QString::fromLatin1(c.documentModel), c.panelHasText);
        openDialog();
        chooseModel("COMBO-100 Combi");
        chooseFinish(QString::fromLatin1(c.picked));
        EXPECT_EQ(dialog->m_PanelInfo.BezelFinishId, c.storedFinishId);
        // The swap shows only in m_PanelInfo, so the list's text cannot be taken for the stored
        // finish.
        EXPECT_EQ(dialog->FinishCombo()->currentText(), c.picked) << "the list keeps showing the pick";
    }
}

// Options' faceplate/trim choice on a COMBO-100 layout with text: the list opens on the
// finish the layout has, and an engraved finish picked is the one taken.
TEST_F(NewFaceDlgTest, TheFinishChoiceOpensOnTheLayoutsFinishAndTakesTheEngravedPick)
{
    giveDocumentPanel(QStringLiteral("COMBO-100"), true);
    SPanelInfo &info = document().m_PanelInfo;
    info.ClassID = 100;
    info.BezelFinishGroupId = 50;
    info.BezelFinishName = info.NewBezelFinishName = QStringLiteral("White Engraved");
    info.ModelId = QStringLiteral("CB100-N WH ENGRAVED (WH)");
    // Replaces the 2 set by giveDocumentPanel(). In this mode OK asks a question when the picked
    // finish has another number of areas, and the test expects no message at all.
    info.NumButtons = 9;

    openDialog(CNewFaceDlg::FacePlateTrimMode);
    EXPECT_EQ(dialog->FinishCombo()->currentText(), "White Engraved (CB100-N WH ENGRAVED (WH))");
    EXPECT_EQ(dialog->m_PanelInfo.BezelFinishId, 5002);

    chooseFinish(QStringLiteral("Black Engraved (CB100-N BK ENGRAVED (BK))"));
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The engraved pick is kept because the layout is of this model and its panel has text.
    EXPECT_EQ(dialog->m_PanelInfo.BezelFinishName, "Black Engraved");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
}

// A COMBO-100 layout on the group's default finish, White Blank, with text, as earlier
// builds saved it: opening it moves it to the engraved finish and keeps that finish's
// older model id, which the list does not show. The faceplate/trim choice opens on the
// layout's finish with OK enabled and says nothing.
TEST_F(NewFaceDlgTest, TheFinishChoiceOpensOnAnOpenedBlankLayoutsFinish)
{
    CVirevevoDoc &d = document();
    ASSERT_TRUE(d.NewProjectForModel(QStringLiteral("COMBO-100")));
    ASSERT_EQ(d.m_PanelInfo.BezelFinishName, "White Blank");
    d.m_pPanel->Area(1)->TextLine1 = QStringLiteral("LIGHTS");
    // What opening the file does with a finish of the pair.
    d.FindCounterpartForLayoutText(&d.m_PanelInfo, [] { return true; });
    ASSERT_EQ(d.m_PanelInfo.BezelFinishId, 5002);
    ASSERT_EQ(d.m_PanelInfo.ModelId, "CB100 WH ENGRAVED (WH)");
    // Whatever was shown while the document was prepared is dropped, so the checks below see only
    // what the dialog says.
    messages.shown.clear();

    openDialog(CNewFaceDlg::FacePlateTrimMode);
    EXPECT_TRUE(messages.shown.empty()) << shownTexts().join('|').toStdString();
    // The layout's model id lacks the "-N" that the listed one has, so comparing model ids alone
    // would find no entry. The right finish has to be selected all the same.
    EXPECT_EQ(dialog->FinishCombo()->currentText(), "White Engraved (CB100-N WH ENGRAVED (WH))");
    EXPECT_EQ(dialog->m_strTextCapGroup, "Text Colors");
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_PanelInfo.BezelFinishId, 5002);

    // File > New on the same layout names the model's finish as quietly.
    openDialog(CNewFaceDlg::NewLayoutMode, false);
    EXPECT_TRUE(messages.shown.empty()) << shownTexts().join('|').toStdString();
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
}

TEST_F(NewFaceDlgTest, OpenModeOpensTheChosenLayoutItself)
{
    openDialog();
    dialog->OnRadioOpenExisting();
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
    EXPECT_FALSE(dialog->ModelCombo()->isEnabled());
    EXPECT_FALSE(dialog->FinishCombo()->isEnabled());
    EXPECT_TRUE(dialog->FilePathEdit()->isEnabled());

    // The path field is still empty here.
    dialog->OnOK();
    EXPECT_EQ(shownTexts(), QStringList{"Please enter a filename."});
    EXPECT_NE(dialog->result(), QDialog::Accepted) << "the dialog stays open";

    files.openAnswer = sampleLayout();
    // Browse only puts the answer into the path field. The layout is opened by the OK that
    // follows.
    dialog->OnBrowse();
    EXPECT_EQ(dialog->FilePathEdit()->text(), sampleLayout());
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->m_bOpenExisting);
    // The test never gave this document a panel, so it can only come from the open that OnOK()
    // ran. The dialog loads the layout itself and does not leave that to its caller.
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(doc->m_PanelInfo.FilePath, sampleLayout());
    EXPECT_FALSE(doc->m_bOpenRequested) << "cleared by the open";
}

// Enter in the path field opens the layout typed there, as OK does, also after the dealer
// went to Browse and came back without a file: Browse is never what Enter presses.
TEST_F(NewFaceDlgTest, EnterInThePathFieldOpensTheLayoutTyped)
{
    for (const bool browsedFirst : {false, true}) {
        SCOPED_TRACE(browsedFirst ? "after Browse" : "typed at once");
        messages.shown.clear();
        files.openFolders.clear();
        openDialog();
        dialog->show();
        // Real clicks, focus and key presses follow, which need a window that is actually on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::mouseClick(dialog->OpenExistingRadio(), Qt::LeftButton);
        if (browsedFirst) {
            // No answer is set for the file chooser, so Browse comes back empty and the path field
            // stays as it was. The recorded folder proves that the click arrived.
            QTest::mouseClick(dialog->BrowseButton(), Qt::LeftButton);
            ASSERT_EQ(files.openFolders.size(), 1);
        }
        QTest::mouseClick(dialog->FilePathEdit(), Qt::LeftButton);
        ASSERT_TRUE(dialog->FilePathEdit()->hasFocus());
        QTest::keyClicks(dialog->FilePathEdit(), sampleLayout());
        // Return in a Qt dialog presses the default button, a role that an auto-default push
        // button takes on with the focus. Having clicked Browse before is therefore the case worth
        // trying.
        QTest::keyClick(dialog->FilePathEdit(), Qt::Key_Return);
        // After the earlier click the count is already 1, so a 2 would mean that Enter pressed
        // Browse again.
        EXPECT_EQ(files.openFolders.size(), browsedFirst ? 1 : 0) << "Enter went to Browse";
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        ASSERT_TRUE(doc->m_pPanel);
        EXPECT_EQ(doc->m_PanelInfo.FilePath, sampleLayout());
        // Both go, so the second pass cannot succeed on the panel or file path left by the first.
        dialog.reset();
        doc.reset();
    }
}

TEST_F(NewFaceDlgTest, AFileThatCannotBeOpenedKeepsTheDialogOpen)
{
    openDialog();
    dialog->OnRadioOpenExisting();
    dialog->FilePathEdit()->setText(QStringLiteral("/nonexistent/folder/Missing.egr"));
    dialog->OnOK();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(doc->m_bOpenFailed);
    EXPECT_FALSE(messages.shown.empty()) << "the open told the user why";

    // The same dialog goes on after the failed open: going back to a new layout makes OK accept,
    // and m_bOpenExisting tells the caller that no file was opened.
    dialog->OnRadioCreateNew();
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->m_bOpenExisting);
}

TEST_F(NewFaceDlgTest, SelectionErrorsAreNotShownWhenEmbedded)
{
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded);
        doc.reset();
        messages.shown.clear();
        host.embedded = embedded;
        // A discontinued model is not in the list: nothing is selected.
        document().m_PanelInfo.PanelName = QStringLiteral("HULVAN-7");
        openDialog();
        // The dialog does not fall back to the first model, as it does for an untouched document.
        // The selection stays empty in both passes and only the message depends on embedding.
        EXPECT_EQ(dialog->ModelCombo()->currentIndex(), -1);
        EXPECT_EQ(shownTexts(), embedded ? QStringList{} : QStringList{"Panel selection Error!\n"});
    }
}

TEST_F(NewFaceDlgTest, FacePlateTrimModeChangesOnlyTheFinishAndAsksAboutTheAreaCount)
{
    struct Case
    {
        const char *name;
        int documentButtons;
        int answer;
        QStringList questions;
        bool accepted;
    };
    const QString more = QStringLiteral(
        "You are about to increase the number of engravable areas.  Do you wish to continue?");
    const QString fewer = QStringLiteral("You are about to decrease the number of engravable areas.  Some text may be "
                                         "lost.  Do you wish to continue?");
    // The finish picked below has 6 areas: a layout with 4 would gain some and one with 8 would
    // lose some. With 6 nothing is asked, so the answer in that row is not used.
    const Case cases[] = {
        {"same count", 6, IDYES, {}, true},
        {"more areas, yes", 4, IDYES, {more}, true},
        {"more areas, no", 4, IDNO, {more}, false},
        {"fewer areas, no", 8, IDNO, {fewer}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc.reset();
        messages.shown.clear();
        messages.answers = {c.answer};
        // Describes a layout that is on Black Smooth, so the White Smooth picked later is a real
        // change of finish.
        SPanelInfo &info = document().m_PanelInfo;
        info.PanelName = QStringLiteral("KORVAN-1");
        info.ClassID = 99;
        info.BezelFinishGroupId = 10;
        info.BezelFinishName = info.NewBezelFinishName = QStringLiteral("Black Smooth");
        info.ModelId = QStringLiteral("KV1-B2");
        info.NumButtons = c.documentButtons;

        openDialog(CNewFaceDlg::FacePlateTrimMode);
        EXPECT_EQ(dialog->windowTitle(), "Choose a Faceplate / Trim");
        EXPECT_EQ(dialog->ModelCombo()->currentText(), "KORVAN-1 Touch");
        EXPECT_FALSE(dialog->ModelCombo()->isEnabled());
        // isHidden() is used because this dialog is never shown: isVisible() would be false for
        // every control, while isHidden() is true only for those hidden on purpose.
        EXPECT_TRUE(dialog->CreateNewRadio()->isHidden());
        EXPECT_TRUE(dialog->FilePathEdit()->isHidden());
        // Opening asks nothing, so the questions found further down come from the pick and the OK.
        EXPECT_TRUE(messages.shown.empty()) << shownTexts().join('|').toStdString();

        chooseFinish("White Smooth (KV1-W2)");
        dialog->OnOK();
        EXPECT_EQ(shownTexts(), c.questions);
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
        // Holds for the refused cases too: the new finish is already in the dialog's m_PanelInfo
        // when the user says no. Only result() tells whether it may be taken over.
        EXPECT_EQ(dialog->m_PanelInfo.BezelFinishId, 1002);
    }
}
