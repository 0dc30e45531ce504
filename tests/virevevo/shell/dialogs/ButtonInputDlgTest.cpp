/*
 * Drives the button text dialog through its real widgets and checks what it hands back. A test
 * prepares an area, opens the dialog on it, types or clicks, and then accepts or rejects; the
 * outcome is an optional result holding an edited copy of the area, while the panel keeps its old
 * text. The area has to be prepared before the dialog opens, since the dialog takes its opening
 * state from it. The last tests follow the whole route from the panel through its view to the
 * dialog and back, where the host may still refuse the text.
 */
#include "DialogFixture.h"
#include "ScriptedPanelView.h"

#include "virevevo/document/DocumentHost.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/shell/dialogs/ButtonInputDlg.h"
#include "virevevo/shell/dialogs/LetterPad.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString arial = TextFaces::Arial;
const QString transport = TextFaces::Transport;
const QString outline = TextFaces::TransportOutline;

// The area the tests edit: wide enough for a short legend at the default text height,
// far too narrow for a long one, and allowed two lines.
class ButtonInputDlgTest : public DialogFixture
{
protected:
    // The width limits checked below depend on real glyph widths, so the setup fails, and the test
    // body does not run, when the program's fonts are not registered. Rectangles have y growing
    // upwards: the height is top minus bottom, here 0 - (-1000) = 1000.
    void SetUp() override
    {
        ASSERT_TRUE(ProgramFontsRegistered());
        makePanel(3);
        CAreaVirevevo &a = area(1);
        a.Rect = {0, 0, 900, -1000};
        a.ButtonId = 460;
        a.MaxTextLines = 2;
        a.TextLine1 = QStringLiteral("OLD");
    }

    // Opening again replaces the previous dialog, so a reference from an earlier call is dead
    // afterwards. The dialog is shown and active because the tests check focus and visibility,
    // which a widget that is not shown cannot give.
    CButtonInputDlg &open(int areaIndex = 1)
    {
        dialog = std::make_unique<CButtonInputDlg>(doc, areaIndex, sound);
        showActive(*dialog);
        return *dialog;
    }

    QLineEdit *edit(int line) { return child<QLineEdit>(*dialog, line == 1 ? "line1" : "line2"); }
    QComboBox *font(int line) { return child<QComboBox>(*dialog, line == 1 ? "font1" : "font2"); }
    QRadioButton *oneLine() { return child<QRadioButton>(*dialog, "oneLine"); }
    QRadioButton *twoLines() { return child<QRadioButton>(*dialog, "twoLines"); }
    QString message() { return child<QLabel>(*dialog, "message")->text(); }
    QPushButton *letter(char c) { return child<QPushButton>(*dialog, (QByteArray("letter") + c).constData()); }

    // Setting the index from code does not make a QComboBox emit activated, which Qt keeps for a
    // choice by the user, so it is emitted by hand. A face missing from the list ends only this
    // helper, not the calling test.
    void chooseFont(int line, const QString &face)
    {
        QComboBox *combo = font(line);
        const int index = combo->findText(face);
        ASSERT_GE(index, 0) << face.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    // Keys go in at the cursor and leave the text already there, so a test that wants a fresh line
    // clears it first.
    void type(int line, const QString &text)
    {
        edit(line)->setFocus();
        QTest::keyClicks(edit(line), text);
    }

    std::unique_ptr<CButtonInputDlg> dialog;
};

TEST_F(ButtonInputDlgTest, OkHandsBackTheTypedLegendOnAnEditedCopy)
{
    CButtonInputDlg &dlg = open();
    EXPECT_EQ(QApplication::focusWidget(), edit(1));
    EXPECT_EQ(edit(1)->text(), QStringLiteral("OLD"));
    EXPECT_EQ(font(1)->currentText(), arial);
    edit(1)->clear();
    // Letters turn into capitals as they are typed. The trailing blanks stay in the edit, so a
    // user can go on with a next word, and are dropped only when OK builds the result.
    type(1, QStringLiteral("up  "));
    EXPECT_EQ(edit(1)->text(), QStringLiteral("UP  "));
    child<QCheckBox>(dlg, "fieldTwo")->click();
    twoLines()->click();
    type(2, QStringLiteral("down"));
    dlg.accept();

    ASSERT_TRUE(dlg.Result());
    const CAreaVirevevo &edited = dlg.Result()->Area;
    EXPECT_EQ(edited.TextLine1, QStringLiteral("UP"));
    EXPECT_EQ(edited.TextLine2, QStringLiteral("DOWN"));
    EXPECT_EQ(edited.NumTextLines, 2);
    EXPECT_EQ(edited.IsVertical, 1);
    EXPECT_EQ(edited.LogFont1.lfHeight, 80);
    EXPECT_EQ(edited.LogFont1.lfFaceName, arial);
    // Nothing reached the panel: the panel writes the copy once the host agreed.
    EXPECT_EQ(area(1).TextLine1, QStringLiteral("OLD"));
    EXPECT_EQ(sound.plays, 0);
}

// Both the font choice and the letter key change the dialog's state before the cancel, so the
// area's text and its face must each prove untouched.
TEST_F(ButtonInputDlgTest, CancelKeepsNothing)
{
    CButtonInputDlg &dlg = open();
    chooseFont(1, transport);
    letter('B')->click();
    dlg.reject();
    EXPECT_FALSE(dlg.Result());
    EXPECT_EQ(area(1).TextLine1, QStringLiteral("OLD"));
    EXPECT_EQ(area(1).LogFont1.lfFaceName, arial);
}

TEST_F(ButtonInputDlgTest, TypingPastTheEdgeCutsTheLineFromItsEnd)
{
    open();
    edit(1)->clear();
    type(1, QStringLiteral("AB"));
    // The cursor stands between A and B, so the letters are inserted in the middle while the cut
    // takes from the end: B makes room first, then the surplus W's. The cursor ends up at the end
    // of what is kept.
    edit(1)->setCursorPosition(1);
    QTest::keyClicks(edit(1), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    const QString kept = edit(1)->text();
    EXPECT_TRUE(kept.startsWith(QStringLiteral("AWW"))) << kept.toStdString();
    EXPECT_LT(kept.size(), 12);
    EXPECT_EQ(edit(1)->cursorPosition(), kept.size());
    EXPECT_EQ(message(), QStringLiteral("The text in Line One is too wide"));
    EXPECT_GT(sound.plays, 0);
}

// A face whose letters are wider cuts the line as typing does, and the message line says so
// rather than being cleared by the font's own handling after the cut.
TEST_F(ButtonInputDlgTest, AFontThatCutsTheLineSaysWhichLineWasTooWide)
{
    open();
    edit(1)->clear();
    // Far more text than fits, so Arial already cuts it and leaves a full line. The letters stop
    // at P and so avoid R and S, which the transport faces would drop for another reason than
    // width.
    type(1, QStringLiteral("ABCDEFGHIJKLMNOPABCDEFGHIJKLMNOP"));
    const QString arialFit = edit(1)->text();
    ASSERT_EQ(message(), QStringLiteral("The text in Line One is too wide"));
    chooseFont(1, transport);
    ASSERT_LT(edit(1)->text().size(), arialFit.size()) << "the transport symbols are wider";
    EXPECT_EQ(message(), QStringLiteral("The text in Line One is too wide"));
}

TEST_F(ButtonInputDlgTest, TheTwoTransportFacesNeverShareAButton)
{
    open();
    child<QCheckBox>(*dialog, "fieldTwo")->click();
    chooseFont(1, transport);
    // Counted after the first font choice, so that only the refused one is measured. The refusal
    // does not put the old face back: line two takes the transport face of line one. Arial mixes
    // with either face and makes no sound.
    const int plays = sound.plays;
    chooseFont(2, outline);
    EXPECT_EQ(font(2)->currentText(), transport);
    EXPECT_EQ(message(), QStringLiteral("Only one type of Talvorin Font can be selected in same button."));
    EXPECT_EQ(sound.plays, plays + 1);

    chooseFont(2, arial);
    EXPECT_EQ(font(2)->currentText(), arial);
    EXPECT_EQ(sound.plays, plays + 1);
}

TEST_F(ButtonInputDlgTest, LettersWriteTransportSymbolsIntoTheLineInUse)
{
    CButtonInputDlg &dlg = open();
    edit(1)->setFocus();
    EXPECT_FALSE(letter('A')->isEnabled());

    edit(1)->setText(QStringLiteral("ON AIR"));
    chooseFont(1, transport);
    // The transport faces have no "R" and no "S".
    EXPECT_EQ(edit(1)->text(), QStringLiteral("ON AI"));
    // Setting the focus on a widget that already has it sends no event. Moving it to the font box
    // and back gives the edit a new focus-in under the transport face, after which the letter keys
    // are enabled.
    font(1)->setFocus();
    edit(1)->setFocus();
    EXPECT_TRUE(letter('A')->isEnabled());
    // The letter goes in at the cursor and moves it on by one: "ON AI" at position 1 becomes "OCN
    // AI" with the cursor at 2.
    edit(1)->setCursorPosition(1);
    letter('C')->click();
    EXPECT_EQ(edit(1)->text(), QStringLiteral("OCN AI"));
    EXPECT_EQ(edit(1)->cursorPosition(), 2);

    // Typing is filtered like the font change above: the s would become S, which the face lacks,
    // so the line stays as it is.
    type(1, QStringLiteral("s"));
    EXPECT_EQ(edit(1)->text(), QStringLiteral("OCN AI"));
    dlg.accept();
    ASSERT_TRUE(dlg.Result());
    EXPECT_EQ(dlg.Result()->Area.LogFont1.lfWeight, 800);
}

TEST_F(ButtonInputDlgTest, OkRefusesALegendThatDoesNotFit)
{
    // The area is only 50 units high and the default text height is 80, so even the short text
    // already in it cannot fit. The check runs on OK, without anything having been typed.
    area(1).Rect = {0, 0, 900, -50};
    CButtonInputDlg &dlg = open();
    dlg.accept();
    EXPECT_FALSE(dlg.Result());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, QStringLiteral("The text is too tall"));
    EXPECT_EQ(messages.shown.back().icon, MessageIcon::Warning);
}

TEST_F(ButtonInputDlgTest, OkGivesAnEnlargedAreaItsNormalSizeBack)
{
    // The enlarged area is 900 wide and its normal width is 580, so 320 units come off on one
    // side. Direction 1 moves the left edge from 0 to 320, direction 2 moves the right edge from
    // 900 to 580, and UpperRect follows in the same way. The area is set up anew in each pass.
    for (const int direction : {1, 2}) {
        CAreaVirevevo &a = area(1);
        a.Rect = {0, 0, 900, -1000};
        a.UpperRect = {0, 0, 900, -500};
        a.IsEnlargable = 1;
        a.IsEnlarged = 1;
        a.EnlargeTo = direction;
        CButtonInputDlg &dlg = open();
        dlg.accept();
        ASSERT_TRUE(dlg.Result());
        const CAreaVirevevo &edited = dlg.Result()->Area;
        EXPECT_EQ(edited.IsEnlarged, 0);
        EXPECT_EQ(edited.Rect, (direction == 1 ? RECT{320, 0, 900, -1000} : RECT{0, 0, 580, -1000}));
        EXPECT_EQ(edited.UpperRect, (direction == 1 ? RECT{320, 0, 900, -500} : RECT{0, 0, 580, -500}));
    }
}

// One way a model opens the dialog. A row names its model by panel name, by class id or by both;
// an empty name or a class id of 0 leaves the other to decide. The next two numbers are the area's
// own settings and the three flags are what the dialog must show.
struct OpeningCase
{
    const char *model;
    int classId;
    int isVertical;
    int maxTextLines;
    bool opensOnOneLine;
    bool showsHorizontal;
    bool showsVertical;
};

class ButtonInputOpeningTest : public ButtonInputDlgTest, public ::testing::WithParamInterface<OpeningCase>
{
};

TEST_P(ButtonInputOpeningTest, FollowsTheModel)
{
    const OpeningCase &c = GetParam();
    doc.m_PanelInfo.PanelName = QLatin1String(c.model);
    doc.m_PanelInfo.ClassID = c.classId;
    CAreaVirevevo &a = area(1);
    a.IsVertical = c.isVertical;
    a.MaxTextLines = c.maxTextLines;
    // Where an alignment box is visible, these codes have to survive the way into the box and back
    // out on OK as well.
    a.JustificationHorz = 2;
    a.JustificationVert = 8;
    CButtonInputDlg &dlg = open();
    EXPECT_EQ(oneLine()->isChecked(), c.opensOnOneLine) << c.model;
    EXPECT_EQ(twoLines()->isChecked(), !c.opensOnOneLine) << c.model;
    EXPECT_EQ(child<QComboBox>(dlg, "alignHorz")->isVisible(), c.showsHorizontal) << c.model;
    EXPECT_EQ(child<QComboBox>(dlg, "alignVert")->isVisible(), c.showsVertical) << c.model;

    // Hidden alignments keep the area's codes.
    dlg.accept();
    ASSERT_TRUE(dlg.Result());
    EXPECT_EQ(dlg.Result()->Area.JustificationHorz, 2);
    EXPECT_EQ(dlg.Result()->Area.JustificationVert, 8);
}

// For OTHER-1 the area's flag decides: 1 opens on two lines, 0 on one. BEXOL-4 and BEXOL-1 open on
// one line although the flag is 1 and two lines are allowed, and BEXOL-10 goes by the allowed
// number, 1 or 2. LORVEX-6 shows only the horizontal alignment, VISTREL-1 shows both, and the
// other rows show none.
INSTANTIATE_TEST_SUITE_P(
    Models, ButtonInputOpeningTest,
    ::testing::Values(OpeningCase{"BEXOL-4", 0, 1, 2, true, false, false},
                      OpeningCase{"BEXOL-1", 0, 1, 2, true, false, false},
                      OpeningCase{"", 21, 1, 2, true, false, false},
                      OpeningCase{"BEXOL-10", 0, 1, 1, true, false, false},
                      OpeningCase{"BEXOL-10", 0, 1, 2, false, false, false},
                      OpeningCase{"", 14, 1, 0, true, false, false},
                      OpeningCase{"OTHER-1", 0, 1, 2, false, false, false},
                      OpeningCase{"OTHER-1", 0, 0, 2, true, false, false},
                      OpeningCase{"LORVEX-6", 38, 0, 2, true, true, false},
                      OpeningCase{"VISTREL-1", 20, 0, 2, true, true, true}));

TEST_F(ButtonInputDlgTest, TwoLinesAreOfferedOnlyWhereTheAreaAllowsThem)
{
    open();
    child<QCheckBox>(*dialog, "fieldTwo")->click();
    EXPECT_TRUE(twoLines()->isEnabled());

    // The limit is read when the dialog opens, so the change needs a new dialog. Ticking the
    // second field does not lift the limit.
    area(1).MaxTextLines = 1;
    open();
    child<QCheckBox>(*dialog, "fieldTwo")->click();
    EXPECT_EQ(dialog->MaxLines(), 1);
    EXPECT_FALSE(twoLines()->isEnabled());
    EXPECT_TRUE(oneLine()->isEnabled());
}

// A model whose caps of 200 units or less take one line, clearing their stacked-lines
// flag as the dialog opens (BEXOL-3's rule).
class LowCapPanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;
    // A height of exactly 200 still counts as low. The flag is cleared on the panel's own area,
    // looked up by its PanelButtonNumber, and not on the argument, which is const; this is a write
    // to the panel from a const method, made without waiting for OK.
    int SetInputDlgLineCount(const CAreaVirevevo &area) const override
    {
        if (area.Rect.top - area.Rect.bottom > 200)
            return 2;
        Area(area.PanelButtonNumber)->IsVertical = 0;
        return 0;
    }
};

TEST_F(ButtonInputDlgTest, ALowCapWhoseModelClearsTheStackedLinesOpensWithOneLine)
{
    doc.m_pPanel = std::make_unique<LowCapPanel>(doc.MakePanelContext());
    CAreaVirevevo &low = area(1);
    // The model finds the area to change by this number, so it has to match the index used in
    // area(1). With a height of 0 - (-180) = 180 the cap falls under the limit of 200.
    low.PanelButtonNumber = 1;
    low.Rect = {0, 0, 900, -180};
    low.ButtonId = 460;
    low.MaxTextLines = 2;
    low.NumTextLines = 2;
    low.IsVertical = 1;
    low.TextLine1 = QStringLiteral("UP");
    low.TextLine2 = QStringLiteral("DOWN");

    CButtonInputDlg &dlg = open();
    EXPECT_TRUE(oneLine()->isChecked());
    EXPECT_FALSE(twoLines()->isChecked());
    dlg.accept();
    ASSERT_TRUE(dlg.Result());
    // The flag was 1 before the dialog opened. The copy must carry the cleared value, or writing
    // it back would stack the lines again.
    EXPECT_EQ(dlg.Result()->Area.IsVertical, 0);
    EXPECT_EQ(area(1).IsVertical, 0);
}

TEST_F(ButtonInputDlgTest, StrikeAroundSidesOfTheColouredCapKeypad)
{
    makePanel(221);
    doc.m_PanelInfo.PanelName = QStringLiteral("VISTREL-1");
    area(2).Rect = {0, 0, 900, -1000};
    area(92).IsButton = 1;
    // The first value is the top side and the second the right one, so clicking strikeRight turns
    // {1, 0, 1, 0} into {1, 1, 1, 0} and leaves the other three alone.
    area(2).FamilyValues = {1, 0, 1, 0};
    CButtonInputDlg &dlg = open(2);
    const char *sides[] = {"strikeTop", "strikeRight", "strikeBottom", "strikeLeft"};
    for (const char *side : sides)
        EXPECT_TRUE(child<QCheckBox>(dlg, side)->isVisible()) << side;
    EXPECT_TRUE(child<QCheckBox>(dlg, "strikeTop")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dlg, "strikeRight")->isChecked());
    child<QCheckBox>(dlg, "strikeRight")->click();
    dlg.accept();
    ASSERT_TRUE(dlg.Result());
    EXPECT_EQ(dlg.Result()->Area.FamilyValues, (std::array<std::int32_t, 4>{1, 1, 1, 0}));

    // A second-set text area without a partner: only its top.
    area(170).Rect = {0, 0, 900, -1000};
    area(170).FamilyValues = {1, 1, 1, 1};
    open(170);
    EXPECT_TRUE(child<QCheckBox>(*dialog, "strikeTop")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "strikeRight")->isVisible());

    // Other areas and other models show no strike-around at all.
    open(3);
    EXPECT_FALSE(child<QWidget>(*dialog, "strikeAround")->isVisible());
}

// A host that gives the same answer to every event and keeps the texts of the OnTextChanged ones.
// The texts are recorded before the answer, so a refused change is listed too.
class VetoingHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return true; }
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) override
    {
        const QString name = PanelEvents::Name(event);
        if (name == QLatin1String("OnTextChanged"))
            textChanges << QVariantList{info.firstText, info.secondText, info.count};
        return !veto;
    }
    bool veto = false;
    QList<QVariantList> textChanges;
};

TEST(ButtonInputEntry, ThePanelWritesTheLegendOnlyWithTheHostsConsent)
{
    for (const bool veto : {false, true}) {
        VetoingHost host;
        host.veto = veto;
        ScriptedMessageService messages;
        CVirevevoDoc doc(&host, &messages);
        ScriptedDialogRunner runner;
        CountingErrorSound sound;
        // The view's part: it runs the dialog for the panel, which asks the host before it writes.
        ScriptedPanelView view;
        // Stands in for the view: the panel calls it with the area's index and gets the dialog's
        // result back. The dialog itself never writes to the panel.
        view.dialog = [&](int areaIndex) { return RunButtonInputDialog(doc, areaIndex, nullptr, runner, sound); };
        doc.SetPanelView(&view);
        doc.m_PanelInfo.NumButtons = 2;
        doc.m_pPanel = std::make_unique<PlainPanel>(doc.MakePanelContext());
        doc.m_pPanel->Area(2)->Rect = {0, 0, 900, -1000};
        runner.user = [](QDialog &dialog) {
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("line1"));
            QTest::keyClicks(edit, QStringLiteral("lamp"));
            dialog.accept();
        };

        // Runs the whole route before it returns: the view opens the dialog, the scripted user
        // types and accepts, the panel asks the host, and only a yes writes the text and marks the
        // document modified. The host is asked exactly once in both passes; after a veto the text
        // stays empty and the document unmodified.
        doc.m_pPanel->ShowInputDialog(2);
        EXPECT_EQ(runner.runs, 1);
        ASSERT_EQ(host.textChanges.size(), 1);
        EXPECT_EQ(host.textChanges[0], (QVariantList{QStringLiteral("LAMP"), QString(), 2}));
        EXPECT_EQ(doc.m_pPanel->Area(2)->TextLine1, veto ? QString() : QStringLiteral("LAMP"));
        EXPECT_EQ(doc.IsModified(), !veto);
    }
}

TEST(ButtonInputEntry, CancelAndBadAreasGiveNothing)
{
    ScriptedMessageService messages;
    CVirevevoDoc doc(nullptr, &messages);
    doc.m_PanelInfo.NumButtons = 1;
    doc.m_pPanel = std::make_unique<PlainPanel>(doc.MakePanelContext());
    ScriptedDialogRunner runner;
    runner.user = [](QDialog &dialog) { dialog.reject(); };
    CountingErrorSound sound;
    EXPECT_FALSE(RunButtonInputDialog(doc, 1, nullptr, runner, sound));
    // Area 5 lies beyond the single button, so the call gives nothing before any dialog is run;
    // the one run counted below belongs to the cancelled call.
    EXPECT_FALSE(RunButtonInputDialog(doc, 5, nullptr, runner, sound));
    EXPECT_EQ(runner.runs, 1);
}

} // namespace
