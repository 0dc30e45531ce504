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
    PlusDocument &d = openPlus();
    d.ChangeBezelEvent.hook([&] { calls.push_back("before:" + std::to_string(d.modifiedMarks)); });
    loadInto(QStringLiteral("KORVAN-1"));
    auto second = std::make_unique<CPanelVirevevoPlus>(PanelContext{&d});
    d.ChangeBezelEvent.hook([&] { calls.push_back("after:" + std::to_string(d.modifiedMarks)); });

    d.modifiedMarks = 0;
    d.ChangeBezelEvent.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"after:0", "before:2"}));

    d.modifiedMarks = 0;
    panel().SetTextEvent.raise();
    EXPECT_EQ(d.modifiedMarks, 1);

    second.reset();
    d.m_pPanel.reset();
    calls.clear();
    d.modifiedMarks = 0;
    d.ChangeBezelEvent.raise();
    d.ShowAreasEvent.raise(true);
    d.SetModeEvent.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after:0", "before:0"}));
    EXPECT_EQ(d.modifiedMarks, 0);
    EXPECT_FALSE(d.ChangePanelLayoutEvent.isHooked());
    EXPECT_FALSE(d.ShowTextEvent.isHooked());
}

// The view's exclusion reaches the panel while it lives, and spreads to the buttons a
// grouped part lists with the excluded one.
TEST_F(PlusEventsTest, ExcludingAButtonHidesItsGroup)
{
    loadKorvan();
    plusDoc->parts.resize(2);
    plusDoc->parts[0].AreaIds = QStringLiteral("103");
    plusDoc->parts[1].AreaIds = QStringLiteral("101, 102");
    plusDoc->parts[0].IsAreaGrouped = plusDoc->parts[1].IsAreaGrouped = true;

    plusDoc->modifiedMarks = 0;
    view.ExcludeButtonEvent.raise(102, 1);
    EXPECT_EQ(area(1).IsHidden, 1);
    EXPECT_EQ(area(2).IsHidden, 1);
    EXPECT_EQ(area(3).IsHidden, 0);
    EXPECT_EQ(plusDoc->modifiedMarks, 1);

    doc->m_pPanel.reset();
    EXPECT_FALSE(view.ExcludeButtonEvent.isHooked());
}

// A panel made without a button count takes the count of the layout file last opened.
TEST_F(PlusEventsTest, APanelWithoutButtonsTakesTheLoadedCount)
{
    loadKorvan();
    const int buttons = panel().LastAreaIndex();
    saveAndReopen(QStringLiteral("Touch.egr"));
    doc->m_PanelInfo.NumButtons = 0;
    CPanelVirevevoPlus plus(PanelContext{doc.get()});
    EXPECT_EQ(plus.m_nAreaCount, buttons + 1);
    EXPECT_EQ(plus.AreaArraySize(), buttons + 1);
}

} // namespace
