#include "AutomationFixture.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/models/vistrel/PanelVistrel1.h"

namespace {

using Vistrel1AutomationTest = AutomationTest;

// A host combines caps through the automation's methods; its hit test on a long cap
// names the short cap under the point and tells the panel which half it found, which
// the cap drawing then marks.
TEST_F(Vistrel1AutomationTest, AHitOnALongCapNamesTheShortCapUnderThePoint)
{
    serve(false);
    CAutomationMethods &m = server->Methods();
    ASSERT_TRUE(m.ProjectNew(QStringLiteral("VISTREL-1 Caps")));
    auto &panel = dynamic_cast<CPanelVistrel1 &>(*doc->m_pPanel);
    for (int i = 1; i < panel.AreaArraySize(); ++i) {
        panel.Area(i)->InputCue = QStringLiteral("in%1").arg(i);
        panel.Area(i)->OutputCue = QStringLiteral("out%1").arg(i);
    }
    // Caps 91 and 92 side by side, then caps 93 and 96 one above the other; not 91 and 93.
    EXPECT_FALSE(m.CanCombineButtonAreas(91, 93));
    EXPECT_FALSE(m.CombineButtonAreas(91, 93));
    EXPECT_TRUE(m.CanCombineButtonAreas(91, 92));
    EXPECT_TRUE(m.CombineButtonAreas(91, 92));
    EXPECT_TRUE(m.CanUncombineButtonArea(106));
    EXPECT_TRUE(m.UncombineButtonArea(106));
    EXPECT_FALSE(m.CanUncombineButtonArea(91));
    EXPECT_TRUE(m.CombineButtonAreas(91, 92));
    EXPECT_TRUE(m.CombineButtonAreas(93, 96));
    ASSERT_TRUE(panel.Area(106)->IsVisible && panel.Area(111)->IsVisible);

    struct Case
    {
        int x;
        int y;
        QString cue;
        int part;
    };
    // Cap 106 spans 38..147 by 185..215 on the screen, cap 111 189..223 by 185..287.
    const Case cases[] = {
        {50, 200, QStringLiteral("in91"), 21},  {140, 200, QStringLiteral("in92"), 22},
        {200, 195, QStringLiteral("in93"), 21}, {200, 280, QStringLiteral("in96"), 22},
        {130, 265, QStringLiteral("in95"), 23},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cue.toStdString());
        QString in, out;
        int isButton = 0;
        EXPECT_TRUE(events->HitTestArea(c.x, c.y, in, out, isButton));
        EXPECT_EQ(in, c.cue);
        EXPECT_EQ(isButton, 1);
        EXPECT_EQ(panel.LongCapPart(), c.part);
    }
}

} // namespace
