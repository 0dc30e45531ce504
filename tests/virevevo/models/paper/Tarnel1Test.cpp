#include "PaperFixture.h"

namespace {

using Tarnel1Test = PaperFixture;

// The white bezel shows picture 368 and the black one 420; any other colour keeps the
// picture chosen before. Paper always shows the document's current picture.
TEST_F(Tarnel1Test, ThePictureFollowsTheBezelColour)
{
    open();
    ASSERT_EQ(doc->CreatePanelByType(17), PanelFactory::Result::Created);
    const std::pair<int, int> cases[] = {{2, 368}, {1, 420}, {3, 420}, {0, 420}, {2, 368}, {7, 368}};
    for (const auto &[colour, picture] : cases) {
        doc->m_PanelInfo.BezelColorId = colour;
        panel().SetPanelBitmapId();
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, picture) << colour;
        EXPECT_EQ(panel().GetPanelImageId(), picture) << colour;
    }
}

// The sample's two finishes of TARNEL-1 name the two bezel colours.
TEST_F(Tarnel1Test, TheSampleFinishesShowTheirBezels)
{
    loadPaper(QStringLiteral("TARNEL-1"), 1701);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 420);
    loadPaper(QStringLiteral("TARNEL-1"), 1702);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 368);
    const QImage shown = render(QStringLiteral("tarnel1-white"), false);
    // The white bezel's frame band is white, the black one's is not.
    EXPECT_EQ(countNear(shown, QRect(2, 40, 4, 100), Qt::white, 10), 4 * 100);
}

} // namespace
