#include "PlusFixture.h"

#include <string>

namespace {

using PlusEventsTest = PlusFixture;

// The document's event reaches the most recently hooked receiver first: a hook made after
// the panel runs before it, one made before it runs after it; the panel's own events
// reach only that panel, and a destroyed panel leaves the other hooks in place.
TEST_F(PlusEventsTest, MostRecentHookFirstAndEachPanelItsOwnEvents)
{
    std::vector<std::string> calls;
    doc.ChangeBezelEvent.hook([&] { calls.push_back("before:" + std::to_string(doc.modifiedMarks)); });
    makePanel();
    auto second = std::make_unique<CPanelVirevevoPlus>(PanelContext{&doc});
    doc.ChangeBezelEvent.hook([&] { calls.push_back("after:" + std::to_string(doc.modifiedMarks)); });

    doc.ChangeBezelEvent.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"after:0", "before:2"}));

    doc.modifiedMarks = 0;
    panel->SetTextEvent.raise();
    EXPECT_EQ(doc.modifiedMarks, 1);

    second.reset();
    panel.reset();
    calls.clear();
    doc.modifiedMarks = 0;
    doc.ChangeBezelEvent.raise();
    doc.ShowAreasEvent.raise(true);
    doc.SetModeEvent.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after:0", "before:0"}));
    EXPECT_EQ(doc.modifiedMarks, 0);
    EXPECT_FALSE(doc.ChangePanelLayoutEvent.isHooked());
    EXPECT_FALSE(doc.ShowTextEvent.isHooked());
}

// The view's exclusion reaches the panel while it lives, and spreads to the buttons a
// grouped part lists with the excluded one.
TEST_F(PlusEventsTest, ExcludingAButtonHidesItsGroup)
{
    ScriptedPanelView view;
    makePanel(&view);
    doc.parts.resize(2);
    doc.parts[0].AreaIds = QStringLiteral("103");
    doc.parts[1].AreaIds = QStringLiteral("101, 102");
    doc.parts[0].IsAreaGrouped = doc.parts[1].IsAreaGrouped = true;

    view.ExcludeButtonEvent.raise(102, 1);
    EXPECT_EQ(area(1).IsHidden, 1);
    EXPECT_EQ(area(2).IsHidden, 1);
    EXPECT_EQ(area(3).IsHidden, 0);
    EXPECT_EQ(doc.modifiedMarks, 1);

    panel.reset();
    EXPECT_FALSE(view.ExcludeButtonEvent.isHooked());
}

TEST_F(PlusEventsTest, APanelWithoutButtonsTakesTheLoadedCount)
{
    struct LoadedDocument : PlusDocument
    {
        int LoadedButtonCount() const override { return 7; }
    } loaded;
    loaded.m_PanelInfo.NumButtons = 0;
    CPanelVirevevoPlus plus(PanelContext{&loaded});
    EXPECT_EQ(plus.m_nAreaCount, 8);
    EXPECT_EQ(plus.m_ppAreas.size(), 8u);
}

} // namespace
