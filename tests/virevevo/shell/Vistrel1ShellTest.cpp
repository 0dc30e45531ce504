#include "AppFixture.h"

#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/shell/frame/MainFrame.h"

namespace {

using Vistrel1ShellTest = AppTest;

// The coloured-cap keypad as a user meets it: offered in the new-panel dialog, and a new
// layout of it made from its template in the device database's templates folder.
TEST_F(Vistrel1ShellTest, ANewLayoutStartsFromTheTemplate)
{
    dialog.model = QStringLiteral("VISTREL-1 Caps");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), "CPanelVistrel1");
    {
        CNewFaceDlg offered(doc, false, app.FileChooser());
        ASSERT_TRUE(offered.OnInitDialog());
        EXPECT_GE(offered.ModelCombo()->findText(QStringLiteral("VISTREL-1 Caps")), 0);
    }
    const auto &panel = dynamic_cast<CPanelVistrel1 &>(*doc.m_pPanel);
    EXPECT_EQ(doc.m_PanelInfo.NumButtons, 188);
    EXPECT_EQ(doc.m_PanelInfo.BezelFinishName, "White Faceplate");
    // The template's legends, colours and division lines, placed by the device database.
    EXPECT_EQ(panel.Area(1)->TextLine1, "POWER");
    EXPECT_EQ(panel.Area(2)->TextLine2, "ON");
    EXPECT_EQ(panel.Area(91)->CapColor, (RgbColor{0, 0, 0}));
    EXPECT_EQ(panel.Area(94)->CapColor, (RgbColor{20, 99, 177}));
    EXPECT_TRUE(panel.CapArea(1)->DrawsLine(3));
    EXPECT_FALSE(panel.CapArea(169)->DrawsLine(3));
    EXPECT_EQ(panel.Area(91)->HitRect.left, 380);
    EXPECT_TRUE(panel.Area(91)->IsVisible);
    EXPECT_FALSE(panel.Area(106)->IsVisible);
    EXPECT_EQ(panel.Area(169)->Rect.left, 303);
}

} // namespace
