/*
 * Drives the view's input with mouse, key and tooltip events and compares the document's state and
 * the host's records with what is expected. Most tests go through QTest and so cover the path from
 * Qt event to input handler; others call the handlers directly, where a drag or a single hit test
 * has to be controlled exactly. A row of caps from the fixture gives known pixel positions: cap i
 * covers x from (i - 1) * 100 for 90 pixels and y from 10 to 100. Tests with several cases build a
 * new panel or clear the host in between, so that nothing carries over.
 */
#include "ViewInputFixture.h"

#include "virevevo/records/DocumentModes.h"
#include "virevevo/shell/view/VirtualKeys.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <algorithm>

namespace {

// A panel that counts the switches of its mode.
class TwoModePanel : public PlainPanel, public IModeSwitch
{
public:
    using PlainPanel::PlainPanel;
    void CreateModeButton() override {}
    void PositionModeButton() override {}
    // The other overrides are empty, so the count reflects calls of this method alone.
    void ToggleMode() override { ++toggles; }
    void OnAreaSelected(int) override {}
    void RefreshModeDisplay() override {}
    void ApplyModeVisibility() override {}
    int toggles = 0;
};

// Plain areas hit, where they are buttons, in their caps' rectangles.
constexpr PanelTraits CapsRow = [] {
    // Starts from the base traits and changes one flag, so the panel differs from a plain one only
    // in how it is hit.
    PanelTraits row = PanelBaseTraits;
    row.hitsCapRects = true;
    return row;
}();

class CapsPanel : public CPanelVirevevo
{
public:
    explicit CapsPanel(const PanelContext &context)
        : CPanelVirevevo(context, CapsRow)
    {
        // The count comes from the document, so NumButtons must be set before the panel is
        // constructed, as makeRowPanel does.
        CreateAreas<CAreaVirevevo>(context.document->m_PanelInfo.NumButtons);
    }
};

class StandAloneViewTest : public ViewInputTest
{
protected:
    StandAloneViewTest() : ViewInputTest(false) {}
};

// A point and flags in the form FakeHost::pointsOf returns them, so the two compare directly.
QVariantList point(const QPoint &p, int flags = 0)
{
    return {p.x(), p.y(), flags};
}

} // namespace

TEST_F(ViewInputTest, AClickSelectsTheCapAndTellsTheHost)
{
    makeRowPanel(doc, 6);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, capCentre(3));
    EXPECT_EQ(area(3).DigitalFeedback, 1) << "the cap under the button is pressed while it is held";
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, capCentre(3));
    EXPECT_EQ(doc.m_nSelectedArea, 3);
    // The selection is made on the press, so OnButtonSelected comes between the down and the up
    // events.
    EXPECT_EQ(host.events, (QStringList{"OnLButtonDown", "OnLButtonDownA", "OnButtonSelected", "OnLButtonUp",
                                        "OnLButtonUpA"}));
    // The press carries the left button's flag; by the release the button is up, so the flags
    // there are 0.
    EXPECT_EQ(host.pointsOf("OnLButtonDownA").value(0), point(capCentre(3), int(VirtualKeys::MkLButton)));
    EXPECT_EQ(host.pointsOf("OnLButtonUp").value(0), point(capCentre(3)));
    EXPECT_EQ(host.pointsOf("OnLButtonUpA").value(0), point(capCentre(3)));
    EXPECT_EQ(area(3).DigitalFeedback, 0) << "the cap is let go with the button";

    // Beside the caps the selection goes.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(45, 200));
    // The point has the x of cap 1's centre, but y 200 is below the caps, which end at 100.
    EXPECT_EQ(doc.m_nSelectedArea, 0);
}

TEST_F(StandAloneViewTest, TabAndShiftTabStepThroughTheCaps)
{
    // With five caps, Tab from 5 wraps to 1 and Shift+Tab from 1 wraps to 5. From 0, nothing
    // selected, Tab goes to the first. Qt delivers Shift+Tab as Key_Backtab, hence that key in the
    // last two cases.
    makeRowPanel(doc, 5);
    struct
    {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } const cases[] = {
        {0, Qt::Key_Tab, {}, 1},
        {3, Qt::Key_Tab, {}, 4},
        {5, Qt::Key_Tab, {}, 1},
        {3, Qt::Key_Backtab, Qt::ShiftModifier, 2},
        {1, Qt::Key_Backtab, Qt::ShiftModifier, 5},
    };
    for (const auto &c : cases) {
        doc.m_nSelectedArea = c.from;
        QTest::keyClick(&view, c.key, c.modifiers);
        EXPECT_EQ(doc.m_nSelectedArea, c.to) << "from " << c.from << " with key " << c.key;
    }
    // A view that is not shown cannot hold the focus, so it is asked for only from a visible one.
    EXPECT_TRUE(view.hasFocus() || !view.isVisible()) << "the focus stays on the panel";
}

TEST_F(ViewInputTest, KeysReachTheHostAsVirtualKeysWithTheModifierMask)
{
    makeRowPanel(doc, 3);
    struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int vk;
        // Shift counts 1, Control 2 and Alt 4, so all three together give 7.
        int mask;
    } const cases[] = {
        {Qt::Key_A, {}, 'A', 0},
        {Qt::Key_A, Qt::ShiftModifier, 'A', 1},
        {Qt::Key_F5, Qt::ControlModifier, 0x74, 2},
        {Qt::Key_Home, Qt::AltModifier, 0x24, 4},
        {Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, '1', 7},
        {Qt::Key_Tab, Qt::ControlModifier, VirtualKeys::Tab, 2},
    };
    for (const auto &c : cases) {
        host.clear();
        QTest::keyClick(&view, c.key, c.modifiers);
        // The modifier keys go down and up around the key, each reported too.
        const auto sent = [&](const QString &name) {
            const QList<SVirevevoEventInfo> keys = host.infosOf(name);
            // Looks for a match among the events rather than at a fixed position, because the
            // modifier keys' own events come before or after the key's.
            return std::ranges::any_of(keys, [&](const auto &k) { return k.key == c.vk && k.modifiers == c.mask; });
        };
        EXPECT_TRUE(sent("OnKeyDown")) << c.key;
        EXPECT_TRUE(sent("OnKeyUp")) << c.key;
    }

    host.clear();
    QTest::keyClick(&view, Qt::Key_F1);
    // Without modifiers the list is exact: F1 has an event of its own ahead of the ordinary key
    // events.
    EXPECT_EQ(host.events, (QStringList{"OnF1Key", "OnKeyDown", "OnKeyUp"}));
}

TEST_F(ViewInputTest, DeleteExcludesLikeTheMenuCommand)
{
    struct
    {
        const char *why;
        bool readOnly;
        QStringList refuse;
        bool excluded;
    } const cases[] = {
        {"an editable layout", false, {}, true},
        {"a read-only layout keeps its buttons", true, {}, false},
        {"the host refuses", false, {"ExcludeButton"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        makeRowPanel(doc, 4);
        doc.m_PanelInfo.IsReadOnly = c.readOnly;
        doc.m_nSelectedArea = 2;
        doc.SetModifiedFlag(false);
        host.refuse = c.refuse;
        QAction *command = view.Input().Commands().Action(CViewInput::ExcludeButtonFromOrderCommand);
        // Updated before each reading, so that the action reflects the document as it is at that
        // moment.
        view.Input().Commands().UpdateAction(CViewInput::ExcludeButtonFromOrderCommand);
        // A refusing host does not disable the command; the refusal comes only when the command
        // runs.
        EXPECT_EQ(command->isEnabled(), !c.readOnly);

        QTest::keyClick(&view, Qt::Key_Delete);
        EXPECT_EQ(area(2).IsHidden, c.excluded ? 1 : 0);
        EXPECT_EQ(doc.IsModified(), c.excluded);
        view.Input().Commands().UpdateAction(CViewInput::ExcludeButtonFromOrderCommand);
        EXPECT_EQ(command->isChecked(), c.excluded);
    }
}

TEST_F(ViewInputTest, TheChooserArrowAndTheLegendOptionsFlipTheDocument)
{
    makeRowPanel(doc, 3);
    // Placed by hand, to the right of the three caps, which end at x 290. The clicks at (510, 30)
    // hit its centre.
    doc.m_LayoutControl.DrawnRect = {500, 20, 520, 40};
    doc.m_LayoutControl.Visible = true;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(510, 30));
    EXPECT_FALSE(doc.m_LayoutControl.Visible);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(510, 30));
    EXPECT_TRUE(doc.m_LayoutControl.Visible);
    const QList<SVirevevoEventInfo> shown = host.infosOf("OnPanelLayoutViewVisibilityChanged");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].layoutViewVisible, 0);
    EXPECT_EQ(shown[1].layoutViewVisible, 1);

    doc.m_PanelInfo.LocalModeCheckBoxVisible = 1;
    doc.m_PanelInfo.LocalMode = 0;
    // Read after the options are made visible, as the clicks below aim at its rectangles.
    const ViewGeometry::SLegend legend = view.LayoutBehaviorLegend();
    const auto centre = [](const RECT &r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    host.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(legend.optionLabel1));
    EXPECT_EQ(doc.m_PanelInfo.LocalMode, 1);
    // Option 1 is already chosen, so this click changes nothing. Three clicks thus give two
    // events, the second from option 2, whose mark works like a label.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(legend.optionLabel1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(legend.optionMark2));
    EXPECT_EQ(doc.m_PanelInfo.LocalMode, 0);
    const QList<SVirevevoEventInfo> modes = host.infosOf("OnLocalModeChanged");
    ASSERT_EQ(modes.size(), 2) << "only changes are told";
    EXPECT_EQ(modes[0].localMode, 1);
    EXPECT_EQ(modes[1].localMode, 0);
}

TEST_F(ViewInputTest, InModeFourteenThePointerPressesAndReleasesTheCapsItCrosses)
{
    makeRowPanel(doc, 4);
    doc.m_nMode = EngravingMode::LaserBoth;
    CViewInput &input = view.Input();
    // The handlers are called directly, so that each move states in its flags whether the left
    // button is held.
    input.OnLButtonDown(VirtualKeys::MkLButton, capCentre(1));
    EXPECT_EQ(area(1).DigitalFeedback, 1);
    for (const int cap : {2, 3}) {
        input.OnMouseMove(VirtualKeys::MkLButton, capCentre(cap));
        EXPECT_EQ(area(cap - 1).DigitalFeedback, 0) << "cap " << cap - 1 << " is released when left";
        EXPECT_EQ(area(cap).DigitalFeedback, 1) << "cap " << cap << " is pressed when entered";
    }
    // Without the button the cap under the pointer is let go.
    input.OnMouseMove(0, capCentre(3));
    EXPECT_EQ(area(3).DigitalFeedback, 0);
    EXPECT_EQ(doc.m_nSelectedArea, 3);
    // One release for each cap: 1 and 2 when the pointer left them, 3 when the button was no
    // longer held.
    EXPECT_EQ(host.infosOf("OnLButtonUp").size(), 3);

    // Other modes leave moves alone.
    doc.m_nMode = EngravingMode::Plain;
    input.OnMouseMove(VirtualKeys::MkLButton, capCentre(4));
    EXPECT_EQ(area(4).DigitalFeedback, 0);
}

// A panel whose row hits its buttons in their caps' rectangles, as the coloured-cap keypad's.
TEST_F(ViewInputTest, APanelOfCapsHitsAButtonInItsCapsRectangle)
{
    struct
    {
        const char *what;
        // A function pointer, because the panel class is a template argument of makeRowPanel and
        // cannot be stored as data.
        void (*make)(CVirevevoDoc &);
        int isButton;
        int hitBeyondCap;
    } const cases[] = {
        {"a cap", [](CVirevevoDoc &d) { makeRowPanel<CapsPanel>(d, 2, QStringLiteral("RENAMED")); }, 1, 0},
        {"a text area", [](CVirevevoDoc &d) { makeRowPanel<CapsPanel>(d, 2, QStringLiteral("RENAMED")); }, 0, 1},
        // The model's name alone gives a panel no caps.
        {"a plain button", [](CVirevevoDoc &d) { makeRowPanel(d, 2, QStringLiteral("VISTREL-1")); }, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.make(doc);
        area(1).IsButton = c.isButton;
        // The left 40 of cap 1's 90 display units.
        area(1).HitRect = {0, -100, 400, -1000};
        // Both points lie in cap 1's Rect, 0 to 90 across, but only x 20 lies in its HitRect, 0 to
        // 40. At x 60 the cap therefore answers 0, being hit by HitRect, while the text area and
        // the plain button answer 1, being hit by Rect.
        EXPECT_EQ(view.Input().FindAreaAtPoint(0, {20, 55}), 1);
        EXPECT_EQ(view.Input().FindAreaAtPoint(0, {60, 55}), c.hitBeyondCap);
    }
}

TEST_F(ViewInputTest, TheModeButtonSwitchesOnlyTheTwoModePanels)
{
    for (const auto &[model, switches] : {std::pair{"DORNIX-1", 1}, {"PELLAN-1", 1}, {"TEST-1", 0}}) {
        // The panel class is the same for all three models, so offering the mode switch is not
        // enough: the model name decides whether it is used.
        makeRowPanel<TwoModePanel>(doc, 2, QString::fromLatin1(model));
        view.Input().OnSetModeButton();
        EXPECT_EQ(static_cast<TwoModePanel &>(panel()).toggles, switches) << model;
    }
}

TEST_F(ViewInputTest, ToolTipsShowTheCapsText)
{
    makeRowPanel(doc, 3);
    struct
    {
        int lines;
        bool stacked;
        const char *text;
    } const cases[] = {
        {1, false, "HALL"},
        {2, true, "HALL\nLIGHTS"},
        {2, false, "HALL LIGHTS"},
        {3, false, ""},
    };
    area(2).TextLine1 = QStringLiteral("HALL");
    area(2).TextLine2 = QStringLiteral("LIGHTS");
    for (const auto &c : cases) {
        // Two lines are joined with a line break when stacked and with a space otherwise. A count
        // of 3 gives no text, even though the first two lines are filled.
        area(2).NumTextLines = c.lines;
        area(2).IsVertical = c.stacked;
        EXPECT_EQ(view.Input().AreaToolTipText(2), QString::fromLatin1(c.text));
    }
    // Areas run from 1 to 3 here, so 0 and 4 lie just outside on either side and give an empty
    // text.
    EXPECT_TRUE(view.Input().AreaToolTipText(0).isEmpty());
    EXPECT_TRUE(view.Input().AreaToolTipText(4).isEmpty());
}

TEST_F(ViewInputTest, TheHostsProgrammingModesShowTheAreaToolTips)
{
    makeRowPanel(doc, 6);
    view.show();
    area(2).TextLine1 = QStringLiteral("FAN");
    area(2).NumTextLines = 1;
    // Asks as Qt would for a pointer resting at p, and returns whether a tip was shown for it.
    const auto askAt = [this](const QPoint &p) {
        QHelpEvent help(QEvent::ToolTip, p, view.viewport()->mapToGlobal(p));
        return view.Input().RelayAreaToolTip(help);
    };
    // The tool of a cap is its display rectangle stretched by the window over the panel:
    // here twice as wide and two and a half times as high.
    const QPoint overCap2(290, 137);
    // Cap 2, 100 to 190 by 10 to 100 in display units, becomes 200 to 380 by 25 to 250 in the
    // window, so (290, 137) is its centre.
    EXPECT_FALSE(askAt(overCap2)) << "the plain mode has no area tips";

    doc.m_nMode = EngravingMode::LaserVectors;
    // The mode was set straight in the document, so the view is refreshed before it is asked
    // again.
    view.RefreshButtonArea();
    ASSERT_TRUE(askAt(overCap2));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("FAN"));

    // The mode still allows the tips, so only this switch can silence them.
    view.Input().SetAreaToolTips(false);
    EXPECT_FALSE(askAt(overCap2)) << "switched off by the host";
}
