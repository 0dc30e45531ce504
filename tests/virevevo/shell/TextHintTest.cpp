/*
 * Clicks the middle of a rectangle in the shown window and compares the status bar's message right
 * afterwards. The rectangle is either a whole panel or one area, and the selected area is checked
 * too, since a hint and a selection are separate results of a click. Each test starts the program
 * on its model before it clicks.
 */
#include "AppFixture.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QStatusBar>
#include <QTest>

namespace {

// A click on a panel or an area that takes no text leaves Enter Text grey, and the status
// bar says why.
class TextHintTest : public AppTest
{
protected:
    CVirevevoDoc &startOn(const char *model)
    {
        // EXPECT because ASSERT cannot be used in a function that returns a value; the tests
        // assert the panel themselves.
        EXPECT_TRUE(startShown(QString::fromLatin1(model))) << shownTexts().join('|').toStdString();
        return *app.GetActiveDocument();
    }

    // Clicks the middle of `r`, in layout units.
    QString clickOn(CVirevevoDoc &doc, RECT r)
    {
        // Scales the by-value copy, so the area's own rectangle stays in layout units.
        doc.m_pPanel->ScaleRectForDisplay(&r);
        QTest::mouseClick(app.GetMainFrame()->GetActiveView().viewport(), Qt::LeftButton, {},
                          QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        return app.GetMainFrame()->statusBar()->currentMessage();
    }
};

class PanelWithoutText : public TextHintTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(PanelWithoutText, ItsStatusBarSaysItHasNoEngravableAreas)
{
    CVirevevoDoc &doc = startOn(GetParam());
    ASSERT_TRUE(doc.m_pPanel);
    const SPanelInfo &info = doc.m_PanelInfo;
    // Layout y runs negative downwards, hence the negated height.
    EXPECT_EQ(clickOn(doc, {0, 0, info.PanelWidth, -info.PanelHeight}), "This panel has no engravable areas");
    EXPECT_EQ(doc.m_nSelectedArea, 0);
}

INSTANTIATE_TEST_SUITE_P(Sample, PanelWithoutText, ::testing::Values("PELLAN-4 Module", "SIVERN-1 Module", "SIVERN-3 Module"),
                         [](const auto &param) {
                             // Test names take no spaces or hyphens: "PELLAN-4 Module" becomes
                             // "PELLAN4".
                             return QString::fromLatin1(param.param).section(QLatin1Char(' '), 0, 0)
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

TEST_F(TextHintTest, AnAreaThatTakesNoTextSaysSoAndAnEngravableOneSaysNothing)
{
    CVirevevoDoc &doc = startOn("JARVEL-1 Module");
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(clickOn(doc, doc.m_pPanel->Area(3)->Rect), "This area is not engravable");
    // Clicked second, so the hint left by area 3 must also be gone.
    EXPECT_EQ(clickOn(doc, doc.m_pPanel->Area(1)->Rect), QString());
    EXPECT_EQ(doc.m_nSelectedArea, 1);
}

} // namespace
