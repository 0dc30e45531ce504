#include "ModelFamilyFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/plus/PanelVirevevoPlus.h"

namespace {

using PlusModelTest = ModelFamilyFixture;

// Pixels of the text colour on area i's cap in a picture a pixel a display unit.
int textOn(const QImage &image, const CPanelVirevevo &panel, const CAreaVirevevo &area, const QColor &text)
{
    RECT r = area.Rect;
    panel.ScaleRectForDisplay(&r);
    return countNear(image, QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized(), text);
}

// The sample's touch panel made by the factory from the device database: its texts
// drawn into its picture, printed, and kept through save and open.
TEST_F(PlusModelTest, KorvanShowsPrintsAndKeepsItsTexts)
{
    load(QStringLiteral("KORVAN-1"));
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelVirevevoPlus>());
    ASSERT_GE(panel().LastAreaIndex(), 2);
    area(1).TextLine1 = QStringLiteral("LIGHTS");
    panel().SetTextEvent.raise();
    const QColor text = doc->m_rgbText.toQColor();

    const QImage shown = render(QStringLiteral("KORVAN-1"));
    const int lit = textOn(shown, panel(), area(1), text);
    EXPECT_GT(lit, 20) << "the text is in the recorded picture";
    EXPECT_LT(textOn(render(QString(), false), panel(), area(2), text), lit) << "the blank cap has none";
    EXPECT_TRUE(pdfText(printPdf()).contains(QStringLiteral("LIGHTS")));

    saveAndReopen(QStringLiteral("Touch.egr"));
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelVirevevoPlus>());
    EXPECT_EQ(area(1).TextLine1, "LIGHTS");
    EXPECT_EQ(textOn(render(QStringLiteral("KORVAN-1-reopened")), panel(), area(1), text), lit);
}

} // namespace
