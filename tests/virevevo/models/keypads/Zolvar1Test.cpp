/*
 * Checks one ten-key handheld panel from the sample: how it is drawn on screen and on paper, how
 * its keys are excluded, and how its parts are counted. Tests load the panel through the fixture's
 * helper first, because the document, the areas and the recorded view calls they inspect belong to
 * that load. Key exclusion is the state shared throughout: the toggles write IsHidden and the part
 * counts follow from it.
 */
#include "ModelFamilyFixture.h"

#include "virevevo/models/keypads/PanelZolvar1.h"
#include "virevevo/panel/capabilities/PanelCapability.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The sample's handheld: finish 7901 white (picture 510), 7902 black (507), 7903 drawn
// from its metafile.
class Zolvar1Test : public ModelFamilyFixture
{
protected:
    // The cast to a reference throws if the load built another panel class, so a test stops there
    // instead of running against the wrong panel.
    CPanelZolvar1 &zolvar(int finishId = 0)
    {
        load(QStringLiteral("ZOLVAR-1"), finishId);
        return dynamic_cast<CPanelZolvar1 &>(panel());
    }

    // Keys come back in ascending order, so a result compares directly with a literal list.
    std::vector<int> excluded()
    {
        std::vector<int> keys;
        for (int i = 1; i <= 10; ++i)
            if (area(i).IsHidden)
                keys.push_back(i);
        return keys;
    }

    // A pixel inside the red window of the pictures, and one on the housing.
    static constexpr QPoint Window{80, 35};
    static constexpr QPoint Housing{10, 200};
};

TEST_F(Zolvar1Test, PictureByBezelColourPrintedAs507WithItsRedInTheBackgroundColour)
{
    const QRgb workspace = QGuiApplication::palette().color(QPalette::Dark).rgb();
    // If the palette colour were itself red, the window checks below would pass even with the red
    // left unreplaced.
    ASSERT_NE(workspace, qRgb(255, 0, 0));

    zolvar(7901);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 510);
    area(1).TextLine1 = QStringLiteral("ON");
    QImage screen = render(QStringLiteral("ZOLVAR-1-white"));
    EXPECT_EQ(screen.pixel(Window), workspace);
    EXPECT_EQ(screen.pixelColor(Housing), QColor(238, 238, 236));
    EXPECT_GT(countNear(screen, QRect(25, 70, 50, 40), QColor(0, 0, 0)), 10); // the text on key 1

    // Paper: picture 507 whatever the finish, its red white; the screen picture stays.
    const QImage paper = print(QStringLiteral("ZOLVAR-1-white"));
    EXPECT_EQ(countNear(paper, QRect(Window, QSize(1, 1)), Qt::white, 8), 1);
    EXPECT_EQ(countNear(paper, QRect(Housing, QSize(1, 1)), QColor(60, 60, 64), 8), 1);
    // Printing uses 507 for its own drawing only; the document must still name 510 afterwards.
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 510);
    EXPECT_TRUE(doc->GetShowAreas());

    zolvar(7902);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 507);
    screen = render(QStringLiteral("ZOLVAR-1-black"));
    EXPECT_EQ(screen.pixel(Window), workspace);
    EXPECT_EQ(screen.pixelColor(Housing), QColor(60, 60, 64));
}

TEST_F(Zolvar1Test, AFinishWithAMetafileIsDrawnFromIt)
{
    zolvar(7903);
    EXPECT_EQ(view.count(QStringLiteral("UpdateAllViews")), 1); // the face is shown at once
    const QImage screen = render(QStringLiteral("ZOLVAR-1-metafile"));
    // The metafile's black bezel and grey caps, no picture's red window.
    EXPECT_EQ(countNear(screen, QRect(Housing, QSize(3, 3)), QColor(0, 0, 0), 10), 9);
    EXPECT_GT(countNear(screen, QRect(35, 80, 20, 20), QColor(128, 128, 128), 10), 300);
    // A picture's red window would appear in exactly this colour, so a count of zero shows that no
    // picture lies underneath.
    EXPECT_EQ(countNear(screen, screen.rect(), QGuiApplication::palette().color(QPalette::Dark), 0), 0);
    const QImage paper = print(QStringLiteral("ZOLVAR-1-metafile"));
    EXPECT_EQ(countNear(paper, QRect(Housing, QSize(1, 1)), Qt::white, 8), 1);
}

// Reached as the automation reaches it: through the panel's exclusion sets.
TEST_F(Zolvar1Test, ToggleAlternateAreasInvertsTheOddOrTheEvenKeys)
{
    auto *sets = As<IExclusionSets>(&zolvar());
    ASSERT_NE(sets, nullptr);
    struct Case
    {
        int number;
        std::vector<int> excluded;
    };
    // The cases run in order on one panel, each starting from the previous result: 3 excludes the
    // odd keys and -1 includes them again, then 0 and 4 do the same for the even keys. Only parity
    // matters, and -1 must count as odd although -1 % 2 is -1 in C++.
    const Case cases[] = {
        {3, {1, 3, 5, 7, 9}},
        {-1, {}},
        {0, {2, 4, 6, 8, 10}},
        {4, {}},
    };
    for (const Case &c : cases) {
        sets->ToggleExclusionSet(c.number);
        EXPECT_EQ(excluded(), c.excluded) << c.number;
    }
    area(2).IsHidden = 7; // any state but 0 counts as excluded
    sets->ToggleExclusionSet(2);
    EXPECT_EQ(excluded(), (std::vector<int>{4, 6, 8, 10}));
}

TEST_F(Zolvar1Test, PartsAreFivesOfKeysAndTheSummaryCountsOrderedSets)
{
    CPanelZolvar1 &keypad = zolvar();
    EXPECT_EQ(keypad.BuildLayoutParts(3), "6 : ZV1-W KEYS");
    EXPECT_EQ(doc->m_nTotalParts, 6);
    EXPECT_EQ(keypad.GetPartsSummary(), "ZV1-W:2");

    area(3).IsHidden = 1;
    // Nine keys on three panels make 27, which gives 5 parts, not 6: an incomplete five is not
    // counted.
    EXPECT_EQ(keypad.BuildLayoutParts(3), "5 : ZV1-W KEYS");
    EXPECT_EQ(keypad.GetPartsSummary(), "ZV1-W:1");

    area(10).IsHidden = 1;
    // Eight keys remain, yet no set does: keys 3 and 10 each broke a different one, so the summary
    // is not the key total divided by five.
    EXPECT_EQ(keypad.GetPartsSummary(), "ZV1-W:0");
    EXPECT_EQ(keypad.BuildLayoutParts(0), "");
    EXPECT_EQ(doc->m_nTotalParts, 0);
}

TEST_F(Zolvar1Test, TheSelectedKeyIsExcludedAndIncludedAgain)
{
    CPanelZolvar1 &keypad = zolvar();
    // Cleared first, so that the modified flag seen below can come only from the toggle.
    doc->SetModifiedFlag(false);
    doc->m_nSelectedArea = 4;
    keypad.ToggleSelectedAreaState();
    EXPECT_EQ(area(4).IsHidden, 1);
    EXPECT_TRUE(doc->IsModified());
    // Must hold before element 0 is read. The left edge, for example, is 850 - 500 = 350, shown at
    // 35.
    ASSERT_EQ(view.invalidated.size(), 1u);
    // Key 4 (850..1350, -1250..-1650) and 500 around it, in display units.
    EXPECT_EQ(view.invalidated[0], (RECT{35, 75, 185, 215}));
    render(QStringLiteral("ZOLVAR-1-excluded"));

    keypad.ToggleSelectedAreaState();
    EXPECT_EQ(area(4).IsHidden, 0);
}

} // namespace
