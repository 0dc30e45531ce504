/*
 * Feeds clicks, keys and dialog answers to a panel of four areas and checks what reaches the
 * document, the scripted view and the panel's event hooks. In the table test each case sets the
 * flags and the selection, apply() turns it into one panel call, and the outcome is compared with
 * the case's expectations. The editing tests build on the same fixture: answerWith() scripts the
 * dialog, and the panel then writes the answer to the area or drops it. Document, view and
 * counters live through a whole test, so loops reset what they compare.
 */
#include "PanelFixtureWithView.h"

#include "virevevo/panel/text/FontSizeChooser.h"

#include <vector>

namespace {

// ShiftTab is no key of its own: apply() sends the Tab key while the view reports Shift as held.
enum class Input { Click, DoubleClick, Enter, Tab, ShiftTab, OtherKey };

// A case names only what differs from the defaults. An omitted selectedAfter therefore expects no
// selection, and omitted dialogs expect that none opened.
struct InputCase
{
    const char *name;
    Input input;
    POINT point{};
    int selectedBefore = 0;
    // Areas given IsObsolete: a click does not select them and Tab passes over them.
    std::vector<int> obsolete{};
    // Areas given IsHidden: a click still selects them, but neither Enter nor a double click opens
    // their dialog.
    std::vector<int> excluded{};
    // 0 means that no finish is chosen yet; a click then clears the selection and keys do nothing.
    int bezelColorId = 1;
    int selectedAfter = 0;
    std::vector<int> dialogs{};
    int buttonUps = 0;
    int tabEvents = 0;
};

// Four areas in a row, display (100i, 100) to (100i + 50, 150), visited by Tab in the
// order 2, 3, 1, 4.
class PanelSelectionTest : public ViewedPanelFixture
{
protected:
    void SetUp() override
    {
        makePanel(4, 6000, 3000);
        doc.m_PanelInfo.AllowedEngravableText = QStringLiteral("All");
        // Indexed by area: area 1 holds tab order 3, area 2 holds 1, area 3 holds 2. Area index
        // and tab order differ on purpose in the cases below, so mixing them up shows.
        const int tabOrders[] = {3, 1, 2, 4};
        for (int i = 1; i <= 4; ++i) {
            // Layout units are ten to a display unit, with y negated: area 2 at (2000, -1000,
            // 2500, -1500) is shown at (200, 100, 250, 150), and a click at (225, 125) hits its
            // centre.
            area(i).Rect = {1000 * i, -1000, 1000 * i + 500, -1500};
            area(i).IsVisible = 1;
            area(i).TabOrder = tabOrders[i - 1];
            area(i).PanelButtonNumber = i;
            area(i).ButtonId = 10 + i;
        }
        // The hooks only count. SetUp does not reset the counters, so a test that compares them
        // over several rounds has to do so itself.
        panel().LeftButtonUpEvent.hook([this] { ++buttonUps; });
        panel().TabKeyEvent.hook([this] { ++tabEvents; });
        panel().SetTextEvent.hook([this] { ++textEvents; });
    }

    void apply(const InputCase &c)
    {
        // The picture is never looked at; it only gives the panel a screen context to paint into.
        QImage screen(10, 10, QImage::Format_RGB32);
        QPainter painter(&screen);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        // Set on every call, so that a Shift-Tab case does not leave Shift held for the next one.
        view.shift = c.input == Input::ShiftTab;
        switch (c.input) {
        case Input::Click:
            panel().OnButtonUp(0, c.point.x, c.point.y, &dc);
            break;
        case Input::DoubleClick:
            panel().OnDoubleClick(0, c.point.x, c.point.y);
            break;
        case Input::Enter:
            // 13 and 9 are the key codes of Enter and Tab.
            panel().OnKeyDown(13, 1, 0, &dc);
            break;
        case Input::Tab:
        case Input::ShiftTab:
            panel().OnKeyDown(9, 1, 0, &dc);
            break;
        case Input::OtherKey:
            panel().OnKeyDown('A', 1, 0, &dc);
            break;
        }
    }

    int buttonUps = 0;
    int tabEvents = 0;
    int textEvents = 0;
};

TEST_F(PanelSelectionTest, MouseAndKeys)
{
    // Two of the walks, traced. Tab from area 2 (order 1) with area 3 obsolete passes order 2 and
    // lands on order 3, which is area 1. Shift-Tab from area 1 (order 3) passes order 2 in the
    // same way and lands on order 1, area 2. With all four obsolete the search ends and area 1 is
    // selected although it does not count.
    const InputCase cases[] = {
        {.name = "click selects", .input = Input::Click, .point = {225, 125}, .selectedAfter = 2, .buttonUps = 1},
        {.name = "click outside clears", .input = Input::Click, .point = {10, 10}, .selectedBefore = 3,
         .selectedAfter = 0, .buttonUps = 1},
        {.name = "click on an excluded area selects it", .input = Input::Click, .point = {225, 125},
         .excluded = {2}, .selectedAfter = 2, .buttonUps = 1},
        {.name = "click on an area not counted", .input = Input::Click, .point = {225, 125}, .selectedBefore = 1,
         .obsolete = {2}, .selectedAfter = 0, .buttonUps = 1},
        {.name = "click before a finish is chosen", .input = Input::Click, .point = {225, 125},
         .selectedBefore = 1, .bezelColorId = 0, .selectedAfter = 0, .buttonUps = 1},
        {.name = "double click edits", .input = Input::DoubleClick, .point = {325, 125}, .dialogs = {3}},
        {.name = "double click on an excluded area", .input = Input::DoubleClick, .point = {325, 125},
         .excluded = {3}},
        {.name = "Enter edits the selected area", .input = Input::Enter, .selectedBefore = 2, .selectedAfter = 2,
         .dialogs = {2}},
        {.name = "Enter on an excluded area", .input = Input::Enter, .selectedBefore = 2, .excluded = {2},
         .selectedAfter = 2},
        {.name = "Enter before a finish is chosen", .input = Input::Enter, .selectedBefore = 2,
         .bezelColorId = 0, .selectedAfter = 2},
        {.name = "other keys", .input = Input::OtherKey, .selectedBefore = 2, .selectedAfter = 2},
        {.name = "Tab from nothing takes tab order 1", .input = Input::Tab, .selectedAfter = 2, .tabEvents = 1},
        {.name = "Tab follows the tab order", .input = Input::Tab, .selectedBefore = 2, .selectedAfter = 3,
         .tabEvents = 1},
        {.name = "Tab wraps after N", .input = Input::Tab, .selectedBefore = 4, .selectedAfter = 2, .tabEvents = 1},
        {.name = "Tab passes areas not counted", .input = Input::Tab, .selectedBefore = 2, .obsolete = {3},
         .selectedAfter = 1, .tabEvents = 1},
        {.name = "Tab with nothing counted gives up", .input = Input::Tab, .obsolete = {1, 2, 3, 4},
         .selectedAfter = 1, .tabEvents = 1},
        {.name = "Shift-Tab from nothing takes tab order N", .input = Input::ShiftTab, .selectedAfter = 4,
         .tabEvents = 1},
        {.name = "Shift-Tab wraps before 1", .input = Input::ShiftTab, .selectedBefore = 2, .selectedAfter = 4,
         .tabEvents = 1},
        {.name = "Shift-Tab passes areas not counted", .input = Input::ShiftTab, .selectedBefore = 1,
         .obsolete = {3}, .selectedAfter = 2, .tabEvents = 1},
        {.name = "Tab before a finish is chosen", .input = Input::Tab, .selectedBefore = 3, .bezelColorId = 0,
         .selectedAfter = 3},
    };
    for (const InputCase &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on the same panel, so both flags are written for every area, clearing
        // those of the case before.
        for (int i = 1; i <= 4; ++i) {
            area(i).IsObsolete = std::count(c.obsolete.begin(), c.obsolete.end(), i);
            area(i).IsHidden = std::count(c.excluded.begin(), c.excluded.end(), i);
        }
        doc.m_PanelInfo.BezelColorId = c.bezelColorId;
        doc.m_nSelectedArea = c.selectedBefore;
        view.dialogAreas.clear();
        buttonUps = tabEvents = 0;

        apply(c);

        EXPECT_EQ(doc.m_nSelectedArea, c.selectedAfter);
        EXPECT_EQ(view.dialogAreas, c.dialogs);
        EXPECT_EQ(buttonUps, c.buttonUps);
        EXPECT_EQ(tabEvents, c.tabEvents);
        // A key counts as held only if a finish is chosen; mouse input never sets the state.
        EXPECT_EQ(panel().IsKeyDown(), c.input != Input::Click && c.input != Input::DoubleClick && c.bezelColorId);
        // The release clears the state whatever key it names, here 0, and also when no press was
        // recorded.
        panel().OnKeyUp(0, 1, 0);
        EXPECT_FALSE(panel().IsKeyDown());
    }
}

TEST_F(PanelSelectionTest, AClickRepaintsTheNewAndTheFormerSelection)
{
    doc.m_nSelectedArea = 1;
    // No paint context is given: the repaint is asked for through the view's invalidated
    // rectangles.
    panel().OnButtonUp(0, 225, 125, nullptr);
    // Both areas, 3 pixels larger on every side.
    const std::vector<RECT> expected{{197, 97, 253, 153}, {97, 97, 153, 153}};
    // The order is compared too: the newly selected area 2 comes first, then the former area 1.
    EXPECT_EQ(view.invalidated, expected);
}

TEST_F(PanelSelectionTest, TabTellsTheEmbeddingHostWhichAreaIsSelected)
{
    // The host is told through the document's events; with nothing selected, Tab goes to area 2,
    // which has tab order 1.
    doc.embedded = true;
    panel().OnKeyDown(9, 1, 0, nullptr);
    // Stops the test here if there is no event, since the next lines index the list.
    ASSERT_EQ(doc.events.size(), 1u);
    EXPECT_EQ(doc.events[0].first, QStringLiteral("OnButtonSelected"));
    // The centre of (200, 100, 250, 150).
    EXPECT_EQ(QPoint(doc.events[0].second.x, doc.events[0].second.y), QPoint(225, 125));
}

TEST_F(PanelSelectionTest, FindNextAreaWrapsPastTheEnds)
{
    // The first argument is a tab order, the result an area index. Starting past the last order
    // gives index 1, not area 2 that holds tab order 1; the Tab key's own wrap in the table above
    // does reach area 2.
    EXPECT_EQ(panel().FindNextArea(5, +1), 1) << "no area has tab order N + 1";
    EXPECT_EQ(panel().FindNextArea(0, -1), 4);
    area(3).IsObsolete = 1;
    // Order 2 belongs to area 3, now obsolete, so the walk goes on to order 3, held by area 1.
    EXPECT_EQ(panel().FindNextArea(2, +1), 1) << "tab order 2 does not count: on to 3";
    area(4).TabOrder = 2'000'000'000;
    // The start is the largest int, where one more step upwards would overflow.
    EXPECT_EQ(panel().FindNextArea(2'147'483'647, +1), 1) << "tab orders from a file cannot overflow the walk";
}

TEST_F(PanelSelectionTest, AreasAreFoundByIdAndByCues)
{
    // SetUp gives area i the id 10 + i, so 13 is area 3 and 99 belongs to none.
    EXPECT_EQ(panel().GetAreaById(13), &area(3));
    EXPECT_EQ(panel().GetAreaById(99), nullptr);

    for (int i = 1; i <= 4; ++i)
        area(i).IsVisible = 0;
    // The list holds ids, not indexes: 12 and 14 show areas 2 and 4, while the empty entry and the
    // unknown 99 are passed over.
    panel().SetAreasInLayout(QStringLiteral("12,,14,99"), 1);
    EXPECT_EQ(area(2).IsVisible, 1);
    EXPECT_EQ(area(4).IsVisible, 1);
    EXPECT_EQ(area(1).IsVisible + area(3).IsVisible, 0);

    area(1).OutputCue = area(2).OutputCue = area(4).OutputCue = QStringLiteral("OUT");
    area(4).InputCue = QStringLiteral("IN");
    // Two empty cues find nothing, rather than the first area whose cues are empty.
    EXPECT_EQ(panel().FindAreaByCues({}, {}), 0);
    // Areas 2 and 4 both match; the lower index is returned.
    EXPECT_EQ(panel().FindAreaByCues(QStringLiteral("OUT"), {}), 2) << "area 1 is not in the layout";
    EXPECT_EQ(panel().FindAreaByCues(QStringLiteral("OUT"), QStringLiteral("IN")), 4);
    EXPECT_EQ(panel().FindAreaByCues(QStringLiteral("out"), {}), 0) << "case matters";
    // An empty cue is not compared: area 4 is found although its OutputCue is "OUT".
    EXPECT_EQ(panel().FindAreaByCues({}, QStringLiteral("IN")), 4);
}

TEST_F(PanelSelectionTest, AreaStatesTakeOnlyIndexesOfThePanel)
{
    area(2).IsButton = 1;
    area(2).IsSelected = 1;
    doc.m_nSelectedArea = 2;
    EXPECT_EQ(panel().SetAreaState(2, 1), area(2).Rect);
    EXPECT_EQ(area(2).IsSelected, 1) << "the selected area stays selected";
    EXPECT_EQ(panel().GetAreaState(2), 1);
    // Valid indexes are 1 to 4, so 0 and 5 are the nearest ones outside. Setting then returns no
    // rectangle and reading returns 0.
    for (const int outside : {0, 5, -1, 1'000'000}) {
        EXPECT_EQ(panel().SetAreaState(outside, 1), std::nullopt);
        EXPECT_EQ(panel().GetAreaState(outside), 0);
    }
}

TEST_F(PanelSelectionTest, ToolTipsAreRegisteredForEveryArea)
{
    panel().AddAreaToolTips();
    EXPECT_EQ(view.toolIds, (std::vector<int>{1, 2, 3, 4}));
    // In the order the view takes them: 800 ms until shown, 800 ms until shown again, 5000 ms on
    // display, and a width of at most 100.
    EXPECT_EQ(view.toolTipTiming, (std::vector<int>{800, 800, 5000, 100}));
}

TEST_F(PanelSelectionTest, TheFontChooserOffersTheMissingEvenSizesBelowTheMaximum)
{
    class Chooser : public IFontSizeChooser
    {
    public:
        void SetSizeRange(int minimum, int maximum) override { range = {minimum, maximum}; }
        int MinimumSize() const override { return range.first; }
        int MaximumSize() const override { return range.second; }
        bool HasSizeEntry(const QString &text) const override { return entries.contains(text); }
        void AddSizeEntry(const QString &text, int itemData) override
        {
            entries << text;
            data.push_back(itemData);
        }

        std::pair<int, int> range;
        // "8" is there from the start, so that the test sees an existing size being left alone.
        QStringList entries{"8"};
        std::vector<int> data;
    } chooser;
    // The range has to be set before the list is filled, as the chooser keeps it and starts with 0
    // to 0.
    EXPECT_EQ(panel().SetNumberComboRange(&chooser), &chooser);
    EXPECT_EQ(chooser.range, std::make_pair(6, 10));
    panel().FillNumberCombo(&chooser);
    // Of the even sizes from 6 to 10, 6 is added, 8 is already there, and 10 is left out as the
    // maximum.
    EXPECT_EQ(chooser.entries, (QStringList{"8", "6"}));
    EXPECT_EQ(chooser.data, std::vector<int>{6});
}

// ---- Editing an area's text through the button-text dialog ----

class TextEditingTest : public PanelSelectionTest
{
protected:
    // The dialog changes texts, line count and font of its copy and answers OK.
    void answerWith(const QString &text)
    {
        // The text is captured by value because the dialog runs after answerWith() has returned.
        // The answer is a copy of the area, so the area itself changes only if the panel writes
        // the copy back.
        view.dialog = [this, text](int i) {
            editedWhileOpen = doc.m_nEditedArea;
            SButtonTextEdit edit{*panel().Area(i)};
            edit.Area.TextLine1 = text;
            edit.Area.TextLine2 = QStringLiteral("two");
            edit.Area.NumTextLines = 2;
            edit.Area.LogFont1.lfFaceName = QStringLiteral("RomanD");
            return std::optional<SButtonTextEdit>(edit);
        };
    }

    // -1 shows that the dialog has not run; 0 would mean that it ran while no area was marked as
    // edited.
    int editedWhileOpen = -1;
};

TEST_F(TextEditingTest, AnAcceptedChangeIsWrittenAndAnnounced)
{
    area(3).TextLine1 = QStringLiteral("old");
    answerWith(QStringLiteral("new"));
    panel().EditAreaText(3);

    EXPECT_EQ(editedWhileOpen, 3);
    // The mark is set only while the dialog is open.
    EXPECT_EQ(doc.m_nEditedArea, 0);
    EXPECT_EQ(area(3).TextLine1, QStringLiteral("new"));
    EXPECT_EQ(area(3).NumTextLines, 2);
    EXPECT_EQ(area(3).LogFont1.lfFaceName, QStringLiteral("RomanD"));
    ASSERT_EQ(doc.events.size(), 1u);
    EXPECT_EQ(doc.events[0].first, QStringLiteral("OnTextChanged"));
    const SVirevevoEventInfo &sent = doc.events[0].second;
    EXPECT_EQ((QStringList{sent.firstText, sent.secondText}), (QStringList{"new", "two"}));
    EXPECT_EQ(sent.count, 3);
    EXPECT_EQ(doc.modifiedMarks, 1);
    // The counterpart is looked up once, by the new first line.
    EXPECT_EQ(doc.counterpartLookups, QStringList{"new"});
    EXPECT_EQ(textEvents, 1);
}

TEST_F(TextEditingTest, AnUnchangedTextStillMarksTheDocumentModified)
{
    area(3).TextLine1 = QStringLiteral("same");
    answerWith(QStringLiteral("same"));
    panel().EditAreaText(3);
    EXPECT_EQ(doc.modifiedMarks, 1);
}

TEST_F(TextEditingTest, ARefusedChangeLeavesTheAreaAndTheDocumentAlone)
{
    area(3).TextLine1 = QStringLiteral("old");
    area(3).LogFont1.lfFaceName = QStringLiteral("Arial");
    area(3).JustificationHorz = 2;
    doc.refuseEvents = true;
    answerWith(QStringLiteral("new"));
    // Both entry points run on the same area; the second pass can expect the old values only
    // because the first left them in place.
    for (const bool automation : {false, true}) {
        SCOPED_TRACE(automation ? "ShowInputDialog" : "EditAreaText");
        automation ? panel().ShowInputDialog(3) : panel().EditAreaText(3);
        EXPECT_EQ(area(3).TextLine1, QStringLiteral("old"));
        EXPECT_EQ(area(3).NumTextLines, 1);
        EXPECT_EQ(area(3).LogFont1.lfFaceName, QStringLiteral("Arial"));
        EXPECT_EQ(area(3).JustificationHorz, 2);
        EXPECT_EQ(doc.modifiedMarks, 0);
        EXPECT_TRUE(doc.counterpartLookups.isEmpty());
        EXPECT_EQ(textEvents, 0);
        EXPECT_EQ(doc.m_nEditedArea, 0);
    }
}

TEST_F(TextEditingTest, LockedAreasAndDisallowedTextsOpenNoDialog)
{
    answerWith(QStringLiteral("new"));
    struct Lock
    {
        const char *name;
        std::function<void()> apply;
    };
    const Lock locks[] = {
        {"read-only panel", [&] { doc.m_PanelInfo.IsReadOnly = 1; }},
        {"not engravable", [&] { area(3).TabOrder = 0; }},
        {"text not allowed", [&] { doc.m_PanelInfo.AllowedEngravableText = QStringLiteral("1,2"); }},
    };
    for (const Lock &lock : locks) {
        SCOPED_TRACE(lock.name);
        // Undoes the previous lock by setting TabOrder and the allowed texts afresh. SetUp does
        // not touch IsReadOnly, which is why it is cleared separately.
        SetUp();
        doc.m_PanelInfo.IsReadOnly = 0;
        answerWith(QStringLiteral("new"));
        view.dialogAreas.clear();
        // The lock comes last, as the reset above would otherwise lift it.
        lock.apply();
        panel().EditAreaText(3);
        EXPECT_TRUE(view.dialogAreas.empty());
    }
    SetUp();
    doc.m_PanelInfo.IsReadOnly = 0;
    area(3).TabOrder = 0;
    // Tab order 0 locked the area in the loop above; with IsHidden set it no longer does.
    // EditAreaText itself accepts excluded areas, whereas Enter and a double click do not open a
    // dialog for them.
    area(3).IsHidden = 1;
    view.dialogAreas.clear();
    panel().EditAreaText(3);
    EXPECT_EQ(view.dialogAreas, std::vector<int>{3}) << "an excluded area is not locked";
}

TEST_F(TextEditingTest, TheAutomationVariantChecksTheIndexAndMapsTheSecondBank)
{
    answerWith(QStringLiteral("new"));
    for (const int outside : {0, -1, 5, 95, 1'000'000})
        panel().ShowInputDialog(outside);
    EXPECT_TRUE(view.dialogAreas.empty());

    doc.m_PanelInfo.PanelName = QStringLiteral("BEXOL-8");
    doc.m_PanelInfo.IsReadOnly = 1;
    // Under this panel name 94 stands for area 94 - 90 = 4. The dialog opens although the panel is
    // read-only, unlike with EditAreaText.
    panel().ShowInputDialog(94);
    EXPECT_EQ(view.dialogAreas, std::vector<int>{4}) << "no lock test";
    EXPECT_EQ(area(4).TextLine1, QStringLiteral("new"));
    EXPECT_TRUE(doc.counterpartLookups.isEmpty());
    EXPECT_EQ(textEvents, 1);
}

TEST_F(TextEditingTest, ACancelledDialogChangesNothing)
{
    // No dialog is scripted, so the view answers as if it had been cancelled.
    panel().EditAreaText(3);
    EXPECT_EQ(view.dialogAreas, std::vector<int>{3});
    EXPECT_TRUE(doc.events.empty());
    EXPECT_EQ(doc.modifiedMarks, 0);
    EXPECT_EQ(doc.m_nEditedArea, 0);
}

} // namespace
