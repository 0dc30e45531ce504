/*
 * Checks which edit commands the rules of EditCommandRules offer for a document, without a window
 * or a menu. A test sets the model name, class id, selection and flags on one document, then runs
 * the whole rule table over it and compares the names of the rules that said yes. The lists are
 * compared in table order, so both sides must follow it. The scripted panel agrees to what it is
 * asked unless a test changes one of its switches, and later tests swap it for a plain panel or
 * take it away to see what is then refused.
 */
#include "FamilyPanel.h"
#include "ShellFixture.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTable.h"
#include "virevevo/shell/frame/EditCommandRules.h"

#include <functional>

using namespace EditCommandRules;

namespace {

// The rules by the names the cases below use.
const std::vector<std::pair<QString, std::function<bool(const CPanelDocument &)>>> &rules()
{
    // Built once and shared by the tests. Its order is the order in which offered() reports, so a
    // list written out by hand in a case has to follow it. The rules that also give a check mark
    // return a state, and the lambdas reduce it to its enabled half.
    static const std::vector<std::pair<QString, std::function<bool(const CPanelDocument &)>>> all{
        {"enter text", CanEnterText},
        {"cap colour", CanColourCaps},
        {"combine texts", CanCombineAreaTexts},
        {"uncombine texts", CanUncombineAreaTexts},
        {"combine caps", CanCombineButtonCaps},
        {"uncombine caps", CanUncombineButtonCaps},
        {"hide", CanHideButtons},
        {"unhide", CanUnhideAllButtons},
        {"single area", CanSetSingleEngravableArea},
        {"more areas", CanSetMultipleEngravableAreas},
        {"shingle", [](const CPanelDocument &d) { return ShinglePositionNormalState(d).enabled; }},
        {"spacer", [](const CPanelDocument &d) { return ConvertButtonToSpacerState(d).enabled; }},
        {"set title", CanSetTitleGroup},
        {"cancel title", CanCancelTitleGroup},
        {"switch parts", CanSwitchParts},
        {"split", [](const CPanelDocument &d) { return SplitButtonCapState(d).enabled; }},
    };
    return all;
}

} // namespace

// A document with a scripted panel whose every "may it" answers yes: what each rule adds
// of its own shows.
class EditCommandRulesTest : public ShellTest
{
protected:
    // The starting point is six buttons with area 1 selected. A test that changes nothing else
    // therefore asks the rules about one ordinary picked button.
    EditCommandRulesTest()
    {
        doc.m_PanelInfo.NumButtons = 6;
        doc.m_pPanel = std::make_unique<FamilyPanel>(doc);
        doc.m_nSelectedArea = 1;
    }

    // The cast is unchecked, so this may be called only while the document holds a FamilyPanel,
    // not after a test has put in a PlainPanel or reset the pointer.
    FamilyPanel &panel() { return static_cast<FamilyPanel &>(*doc.m_pPanel); }

    // Changes only what the document says about its model; the panel object stays. A case can thus
    // name a family by its model name with class id 0, or by its class id under the name "ANY".
    void model(const char *name, int type)
    {
        doc.m_PanelInfo.PanelName = QString::fromLatin1(name);
        doc.m_PanelInfo.ClassID = type;
    }

    QStringList offered() const
    {
        QStringList names;
        for (const auto &[name, rule] : rules()) {
            if (rule(doc))
                names << name;
        }
        return names;
    }

    // A group title over areas 1 and 2; its own area is the title's.
    void addTitle(bool selected)
    {
        // The group keeps a pointer to the fixture's one title area, not an area of its own. A
        // second call without clearing the list would enter the same title twice.
        title.ButtonId = 900;
        title.IsSelected = selected;
        SPaperGroupTitle group;
        group.m_pArea = &title;
        doc.m_lstGroupTitles.push_back(group);
    }

    CVirevevoDoc doc;
    CAreaVirevevo title{nullptr};
};

TEST_F(EditCommandRulesTest, EachFamilyIsOfferedItsOwnCommands)
{
    // Only a model that combines is offered the combine commands, only the combinable
    // buttons the split, only the coloured caps the cap colour and hiding.
    const QStringList everyPanel{"switch parts"};
    // These lists are put together by family and not in rule order. The loop below sorts them
    // before comparing.
    const QStringList combining = everyPanel + QStringList{"combine caps", "uncombine caps"};
    const QStringList withText = QStringList{"enter text"} + combining;
    const QStringList colouredCaps = combining + QStringList{"cap colour", "hide", "unhide"};
    const QStringList singleRow = withText + QStringList{"single area", "more areas", "shingle", "spacer"};
    // Most families appear twice, once by name with class id 0 and once by class id alone:
    // "VISTREL-1" with 0 and "ANY" with 20 must be offered the same commands.
    const struct
    {
        const char *model;
        int type;
        QStringList offered;
    } cases[] = {
        {"VISTREL-1", 0, colouredCaps},
        {"ANY", 20, colouredCaps},
        // The rows-of-three keypads take texts on any pick, whatever class id a layout kept.
        {"HULVAN-9", 0, withText},
        {"BEXOL-11", 0, withText},
        {"ANY", 12, withText},
        {"ANY", 100, withText + QStringList{"split"}},
        {"BEXOL-7", 0, singleRow},
        {"ANY", 5, singleRow},
        {"BEXOL-8", 0, withText},
        {"KORVAN-1", 9, QStringList{"enter text"} + everyPanel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " type " << c.type);
        model(c.model, c.type);
        // The expected names are picked out in rule order. For the single-row keypad "switch
        // parts" moves from second place to the last. A name that matches no rule is dropped here,
        // so the spelling must be that of the rule table.
        QStringList expected = c.offered;
        QStringList names;
        for (const auto &[name, rule] : rules()) {
            if (expected.contains(name))
                names << name;
        }
        EXPECT_EQ(offered(), names);
    }
}

TEST_F(EditCommandRulesTest, EnterTextOnAPickedButtonIsTheModelsAnswerWhateverTheClassId)
{
    // Each rows-of-three keypad as its own row names it and as a layout without its class id
    // keeps it; the coloured-cap keypad takes one cap that is no button on either.
    int keypads = 0;
    for (const ModelTable::ModelRow &row : ModelTable::Models()) {
        const bool rowsOfThree = (row.flags & ModelTable::RowsOfThree) != 0;
        // Rows with neither flag are passed over, as this test says nothing about them.
        if (!rowsOfThree && (row.flags & ModelTable::ColouredCapKeypad) == 0)
            continue;
        // Adds one for a rows-of-three model and nothing for a coloured-cap one.
        keypads += rowsOfThree;
        const QByteArray name = QString::fromStdU16String(std::u16string(row.name)).toLatin1();
        // The row's own class id comes first, then 0 for a layout that kept none. The answer must
        // be the same for both.
        for (const int classId : {static_cast<int>(row.panelClass), 0}) {
            SCOPED_TRACE(::testing::Message() << name.constData() << " class " << classId);
            model(name.constData(), classId);
            EXPECT_EQ(CanEnterText(doc), rowsOfThree);
        }
    }
    // Without this the test would pass unnoticed if the flags matched no row of the table and the
    // loop checked nothing.
    EXPECT_GE(keypads, 5);
}

TEST_F(EditCommandRulesTest, SelectionReadOnlyAndTitlesDecideWithinAFamily)
{
    // Each setUp names its own model and changes only what its case is about. The loop puts the
    // other settings back first.
    const struct
    {
        const char *name;
        std::function<void()> setUp;
        QStringList offered;
    } cases[] = {
        {"read-only coloured caps: only what ignores the flag",
         [&] { model("VISTREL-1", 20); doc.m_PanelInfo.IsReadOnly = 1; }, {"unhide"}},
        {"read-only keypad", [&] { model("BEXOL-7", 5); doc.m_PanelInfo.IsReadOnly = 1; }, {"enter text"}},
        {"nothing selected: the popup's first item greys it, its others would not",
         [&] { model("BEXOL-7", 5); doc.m_nSelectedArea = 0; },
         {"combine texts", "uncombine texts", "uncombine caps", "more areas", "switch parts"}},
        {"a text area of a plain keypad", [&] { model("KORVAN-1", 9); doc.m_nSelectedArea = 5; },
         {"enter text", "switch parts"}},
        {"a text area of the configurable keypad", [&] { model("BEXOL-7", 5); doc.m_nSelectedArea = 5; },
         {"enter text", "combine texts", "uncombine texts", "uncombine caps", "single area",
          "more areas", "shingle", "switch parts"}},
        {"a text area of the coloured caps", [&] { model("VISTREL-1", 20); doc.m_nSelectedArea = 5; },
         {"enter text", "cap colour", "combine texts", "uncombine texts", "uncombine caps", "hide", "unhide",
          "switch parts"}},
        {"two caps of the coloured caps picked",
         [&] {
             // The selected area stays the text area 5, as in the case before. Marking caps 1 and
             // 2 as well is what takes "enter text" off the list.
             model("VISTREL-1", 20); doc.m_nSelectedArea = 5;
             panel().Area(1)->IsSelected = panel().Area(2)->IsSelected = 1;
         },
         {"cap colour", "combine texts", "uncombine texts", "uncombine caps", "hide", "unhide", "switch parts"}},
        {"a hidden button", [&] { model("KORVAN-1", 9); doc.m_nSelectedArea = 6; }, {"switch parts"}},
        {"a cap whose text the model keeps", [&] { model("KORVAN-1", 9); panel().takesText = false; },
         {"switch parts"}},
        {"a spacer of the keypad", [&] { model("BEXOL-7", 5); panel().spacer = true; },
         {"combine caps", "uncombine caps", "spacer", "switch parts"}},
        {"a title picked, nothing else",
         [&] { model("HULVAN-2", 72); doc.m_PanelInfo.HasGroupTitle = 1; doc.m_nSelectedArea = 0; addTitle(true); },
         {"enter text", "cancel title", "switch parts"}},
        {"a run of buttons picked for a title",
         [&] {
             // Three things meet here: the panel allows group titles, the title already there is
             // not selected, and buttons 1 and 2 are picked. The next case leaves out the first
             // two and is not offered "set title".
             model("HULVAN-2", 72); doc.m_PanelInfo.HasGroupTitle = 1; doc.m_nSelectedArea = 2; addTitle(false);
             panel().SetSelectionList({1, 2});
         },
         {"enter text", "set title", "switch parts"}},
        {"a run of buttons on a panel without titles",
         [&] { model("HULVAN-2", 72); doc.m_nSelectedArea = 2; panel().SetSelectionList({1, 2}); },
         {"enter text", "switch parts"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document and one panel, so whatever a setUp may have changed is put
        // back before the next one runs. A new case that touches another setting needs its reset
        // here too.
        doc.m_PanelInfo.IsReadOnly = 0;
        doc.m_PanelInfo.HasGroupTitle = 0;
        doc.m_nSelectedArea = 1;
        doc.m_lstGroupTitles.clear();
        panel().spacer = false;
        panel().takesText = true;
        panel().SetSelectionList({});
        for (int i = 1; i <= 6; ++i)
            panel().Area(i)->IsSelected = 0;
        c.setUp();
        EXPECT_EQ(offered(), c.offered);
    }
}

TEST_F(EditCommandRulesTest, CheckMarksFollowThePosition)
{
    model("BEXOL-7", 5);
    EXPECT_FALSE(ShinglePositionNormalState(doc).checked);
    panel().normalShingle = true;
    EXPECT_TRUE(ShinglePositionNormalState(doc).checked);
    EXPECT_FALSE(ConvertButtonToSpacerState(doc).checked);
    panel().spacer = true;
    // A spacer keeps the command enabled, because the same command turns it back into a button.
    EXPECT_TRUE(ConvertButtonToSpacerState(doc).enabled);
    EXPECT_TRUE(ConvertButtonToSpacerState(doc).checked);

    // Split while the button can be split, join (checked) once it was.
    model("ANY", 100);
    EXPECT_FALSE(SplitButtonCapState(doc).checked);
    panel().joined = true;
    EXPECT_TRUE(SplitButtonCapState(doc).enabled);
    EXPECT_TRUE(SplitButtonCapState(doc).checked);
    // The button is still joined, but the panel now refuses, and the refusal alone greys the
    // command.
    panel().answers = false;
    EXPECT_FALSE(SplitButtonCapState(doc).enabled);
}

// The family's model, but a panel class without the family's capability: the family's
// commands are greyed, the others stay as they were.
TEST_F(EditCommandRulesTest, AModelWithoutTheCapabilityIsNotOfferedItsCommands)
{
    const QStringList positions{"single area", "more areas", "shingle", "spacer"};
    const QStringList combining{"combine caps", "uncombine caps"};
    const struct
    {
        const char *model;
        int type;
        QStringList familyCommands;
    } cases[] = {
        {"BEXOL-7", 0, positions + combining},
        {"ANY", 5, positions + combining},
        {"BEXOL-11", 0, combining},
        {"ANY", 12, combining},
        {"ANY", 100, combining + QStringList{"split"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " type " << c.type);
        model(c.model, c.type);
        // The round before left a PlainPanel behind. Each round starts again from the scripted
        // panel and first shows that the commands are offered, so their absence further down can
        // only come from the change of panel.
        doc.m_pPanel = std::make_unique<FamilyPanel>(doc);
        const QStringList withCapability = offered();
        for (const QString &command : c.familyCommands)
            EXPECT_TRUE(withCapability.contains(command)) << command.toStdString();

        doc.m_pPanel = std::make_unique<PlainPanel>(PanelContext{&doc});
        // The plain panel is given four buttons and allowed text, with area 1 still selected, so
        // that "enter text" has a reason to be offered.
        doc.m_PanelInfo.AllowedEngravableText = QStringLiteral("All");
        for (int i = 1; i <= 4; ++i) {
            doc.m_pPanel->Area(i)->IsButton = 1;
            doc.m_pPanel->Area(i)->TabOrder = i;
            doc.m_pPanel->Area(i)->PanelButtonNumber = i;
        }
        const QStringList without = offered();
        for (const QString &command : c.familyCommands)
            EXPECT_FALSE(without.contains(command)) << command.toStdString();
        // Shows that the document is not greyed as a whole and only the family's commands went.
        EXPECT_TRUE(without.contains("enter text"));
    }
}

TEST_F(EditCommandRulesTest, WithoutAPanelNothingIsOffered)
{
    // With a panel this model is offered several commands, so an empty list here is due to the
    // missing panel. Each rule must cope with a null panel pointer.
    model("BEXOL-7", 5);
    doc.m_pPanel.reset();
    EXPECT_TRUE(offered().isEmpty()) << offered().join(", ").toStdString();
}
