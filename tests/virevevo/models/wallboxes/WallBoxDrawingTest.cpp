#include "ModelFamilyFixture.h"

namespace {

// The one-mode boxes of the sample, 275 by 450 display pixels: cap 1 (450, -700, 2300,
// -1400) framed by the picture at y 67, the plate below its frame at y 145..149 (DORNIX-1's
// plate too), and the indicator strip, area 3, at y 265..275.
const QRect CapFrameTop(60, 67, 150, 1);
const QRect Between(60, 145, 150, 5);
const QRect Strip(50, 267, 170, 6);
const QColor Red(255, 0, 0);

class WallBoxDrawingTest : public ModelFamilyFixture
{
protected:
    void loadBox(const char *model, int finish)
    {
        load(QString::fromLatin1(model), finish);
        doc->m_PanelInfo.IndicatorIntensity = 100;
    }
};

// On a black bezel the picture is inverted, its lines white and its ground the bezel's
// black; on any other its white is left out and its lines stay black. DORNIX-7 lays its
// picture over the plate as it is.
TEST_F(WallBoxDrawingTest, ThePictureTakesTheBezelsContrast)
{
    struct Case
    {
        const char *model;
        int finish;
        QColor line;
        QColor ground;
    };
    const Case cases[] = {
        {"DORNIX-8", 6421, Qt::black, Qt::white},
        {"DORNIX-8", 6422, Qt::white, Qt::black},
        {"DORNIX-1", 6303, Qt::black, QColor(239, 222, 205)},
        {"DORNIX-7", 6412, Qt::black, Qt::white},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.finish));
        loadBox(c.model, c.finish);
        const QImage image = render(QStringLiteral("%1-%2").arg(QLatin1String(c.model)).arg(c.finish), false);
        const QRect frame = QLatin1String(c.model) == QLatin1String("DORNIX-1") ? QRect(60, 57, 150, 1) : CapFrameTop;
        EXPECT_EQ(countNear(image, frame, c.line, 10), frame.width());
        EXPECT_EQ(countNear(image, Between, c.ground, 10), Between.width() * Between.height());
    }
}

// An area is lit over its whole rectangle only when it is outside the tab order and its
// level is 1 to 100; the panel base's bars over the caps are never drawn.
TEST_F(WallBoxDrawingTest, IndicatorsLightOnlyAreasOutsideTheTabOrder)
{
    loadBox("DORNIX-8", 6421);
    struct Case
    {
        int tabOrder;
        int level;
        bool lit;
    };
    for (const Case &c : {Case{-1, 50, true}, Case{-1, 1, true}, Case{-1, 100, true}, Case{-1, 0, false},
                          Case{-1, 101, false}, Case{0, 50, false}, Case{3, 50, false}}) {
        SCOPED_TRACE(std::to_string(c.tabOrder) + " level " + std::to_string(c.level));
        area(3).TabOrder = c.tabOrder;
        area(3).AnalogFeedback = c.level;
        area(1).AnalogFeedback = c.level;
        const QImage image = render(QString(), false);
        EXPECT_EQ(countNear(image, Strip, Red, 10), c.lit ? Strip.width() * Strip.height() : 0);
        EXPECT_EQ(countNear(image, QRect(0, 0, image.width(), 150), Red, 10), 0);
    }
    keepTestPicture(render(QString(), false), QStringLiteral("DORNIX-8-lit"));

    // DORNIX-7 has no indicator pass of its own.
    loadBox("DORNIX-7", 6411);
    area(3).AnalogFeedback = 50;
    EXPECT_EQ(countNear(render(QString(), false), Strip, Red, 10), 0);
}

// A click or a key on a wall box repaints the whole view; DORNIX-7 repaints only what
// the panel base repaints.
TEST_F(WallBoxDrawingTest, ClicksAndKeysRepaintTheWholeView)
{
    constexpr int TabKey = 9;
    for (const auto &[model, finish, whole] : {std::tuple{"DORNIX-8", 6421, true}, {"DORNIX-7", 6411, false}}) {
        SCOPED_TRACE(model);
        loadBox(model, finish);
        view.calls.clear();
        panel().OnButtonUp(0, 100, 100, nullptr);
        panel().OnKeyDown(TabKey, 1, 0, nullptr);
        EXPECT_EQ(view.count(QStringLiteral("UpdateAllViews")), whole ? 2 : 0);
    }
}

} // namespace
