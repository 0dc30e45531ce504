#include "AppFixture.h"
#include "ImageProbes.h"
#include "TestPictures.h"
#include "WindowCapture.h"

#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"

#include <vector>

namespace {

// One thing a user does on the panel: a click (Ctrl held or not) on an area, Tab, an
// Options command, or a text typed into an area.
struct Step
{
    enum Kind { Click, ControlClick, Tab, Command, Text } kind;
    int value = 0;
    const char *text = "";
};

struct Script
{
    const char *model;
    std::vector<Step> steps;
};

std::ostream &operator<<(std::ostream &os, const Script &script)
{
    return os << script.model;
}

// The program started on a model in a shown main window, the panel at display scale.
class SelectionRepaintTest : public AppTest
{
protected:
    CVirevevoView &open(const char *model)
    {
        // The coloured-cap keypad hits a cap in its second rectangle.
        m_bHitRects = QString::fromLatin1(model).startsWith(QLatin1String("VISTREL"));
        EXPECT_TRUE(startShown(QString::fromLatin1(model))) << shownTexts().join('|').toStdString();
        return app.GetMainFrame()->GetActiveView();
    }
    CPanelVirevevo &panel() { return *app.GetActiveDocument()->m_pPanel; }
    void run(CVirevevoView &view, const Step &step)
    {
        switch (step.kind) {
        case Step::Click:
        case Step::ControlClick:
            clickAreaCentre(view, panel(), step.value,
                            step.kind == Step::ControlClick ? Qt::ControlModifier : Qt::NoModifier,
                            m_bHitRects && panel().Area(step.value)->IsButton);
            break;
        case Step::Tab:
            QTest::keyClick(view.viewport(), Qt::Key_Tab);
            break;
        case Step::Command:
            app.GetMainFrame()->Commands().Run(step.value);
            break;
        case Step::Text:
            panel().Area(step.value)->TextLine1 = QString::fromLatin1(step.text);
            view.viewport()->update();
            break;
        }
    }

    bool m_bHitRects = false;
};

class EveryStepRepaintTest : public SelectionRepaintTest, public ::testing::WithParamInterface<Script>
{
};

// What the window shows after each pick, Tab, combine and uncombine is what a repaint of
// the whole window shows: the parts the view repainted join up with the rest, and no mark
// of the state before stays behind.
TEST_P(EveryStepRepaintTest, TheWindowShowsWhatAFullRepaintShows)
{
    const Script &script = GetParam();
    CVirevevoView &view = open(script.model);
    ASSERT_TRUE(app.GetActiveDocument()->m_pPanel);
    int number = 0;
    for (const Step &step : script.steps) {
        run(view, step);
        const QString name = QStringLiteral("selection-%1-%2").arg(QString::fromLatin1(script.model)).arg(++number);
        const QImage shown = shownWindow(view);
        const QImage repainted = repaintedWindow(view);
        keepTestPicture(shown, name);
        const int stale = pixelsDiffering(shown, repainted);
        if (stale != 0)
            keepTestPicture(repainted, name + QStringLiteral("-whole"));
        EXPECT_EQ(stale, 0) << "step " << number;
    }
}

constexpr int Combine = CommandId::OptionsCombineButtonCaps;
constexpr int Uncombine = CommandId::OptionsUncombineButtonCaps;

// The configurable keypads' singles of positions 2 and 3 (areas 19 and 37) combine into
// the double of position 2 (area 25); 55 is the cap below it.
const std::vector<Step> ConfigurableSteps{{Step::Click, 19},          {Step::ControlClick, 37}, {Step::Tab},
                                          {Step::Click, 19},          {Step::ControlClick, 37}, {Step::Command, Combine},
                                          {Step::Text, 25, "DOUBLE"}, {Step::Click, 55},        {Step::Click, 25},
                                          {Step::Command, Uncombine}};
const std::vector<Step> PlainSteps{{Step::Click, 1}, {Step::Click, 2}, {Step::Tab}, {Step::Click, 1}};

INSTANTIATE_TEST_SUITE_P(
    Families, EveryStepRepaintTest,
    ::testing::Values(Script{"BEXOL-7 Keypad", ConfigurableSteps}, Script{"BEXOL-8 Keypad", ConfigurableSteps},
                      Script{"BEXOL-2 Keypad", PlainSteps}, Script{"KIPPEL-2 Keypad", PlainSteps},
                      Script{"BEXOL-10 Keypad", PlainSteps}, Script{"MERIN-11 Touch", PlainSteps},
                      Script{"TOBRIN-2 Remote", PlainSteps},
                      // Keys 1 and 2 combine into the wide key 9.
                      Script{"COMBO-100 Combi",
                             {{Step::Click, 1},
                              {Step::ControlClick, 2},
                              {Step::Command, Combine},
                              {Step::Text, 9, "ALL LIGHTS"},
                              {Step::Click, 9},
                              {Step::Command, Uncombine},
                              {Step::Click, 3}}},
                      // Caps 94 and 95 combine into the long cap 107.
                      Script{"VISTREL-1 Caps",
                             {{Step::Click, 97},
                              {Step::Click, 94},
                              {Step::ControlClick, 95},
                              {Step::Command, Combine},
                              {Step::Command, Uncombine},
                              {Step::Click, 97},
                              {Step::Command, CommandId::OptionsHideButtons}}},
                      // The small caps 8 and 9 combine into the long cap 7.
                      Script{"HULVAN-9 Keypad",
                             {{Step::Click, 1},
                              {Step::Tab},
                              {Step::Click, 8},
                              {Step::ControlClick, 9},
                              {Step::Command, Combine},
                              {Step::Text, 7, "TV"},
                              {Step::Click, 7},
                              {Step::Command, Uncombine},
                              {Step::Click, 8}}}));

// A cap the user clicked shows the colour chosen for it, under the stripes of the
// selection, once the button is let go; only while it is held down is it drawn pressed.
TEST_F(SelectionRepaintTest, AClickedColouredCapShowsItsOwnColour)
{
    CVirevevoView &view = open("VISTREL-1 Caps");
    const QColor colour = panel().Area(97)->CapColor.toQColor();
    const QRect inner = clientRect(panel(), 97, true).adjusted(8, 8, -8, -8);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inner.center());
    EXPECT_EQ(countNear(shownWindow(view), inner, colour, 30), 0) << "pressed";
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inner.center());
    const QImage shown = shownWindow(view);
    keepTestPicture(shown, QStringLiteral("selection-coloured-cap-let-go"));
    EXPECT_GE(countNear(shown, inner, colour, 30), inner.width() * inner.height() / 2);
}

// The combining keypad's caps out of the layout are none of the panel's: no frame, no
// text and no Tab stop, whatever they hold.
TEST_F(SelectionRepaintTest, CapsOutOfTheLayoutDrawNothingAndTabPassesThem)
{
    CVirevevoView &view = open("HULVAN-9 Keypad");
    CPanelVirevevo &keypad = panel();
    ASSERT_TRUE(keypad.Area(1)->IsVisible && !keypad.Area(2)->IsVisible && !keypad.Area(3)->IsVisible);
    const QImage bare = repaintedWindow(view);
    for (int i = 1; i <= 30; ++i)
        keypad.Area(i)->TextLine1 = keypad.Area(i)->IsVisible ? QString() : QStringLiteral("K%1").arg(i);
    EXPECT_EQ(pixelsDiffering(repaintedWindow(view), bare), 0) << "the hidden caps' texts are drawn";

    // The small caps' frames (outlines are shown) would cross the long cap's middle.
    const QRect longCap = clientRect(keypad, 1);
    const QRect middle(longCap.center().x() - 1, longCap.top() + 4, 3, longCap.height() - 8);
    EXPECT_EQ(countNear(bare, middle, Qt::white, 30), 0);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, longCap.center());
    QTest::keyClick(view.viewport(), Qt::Key_Tab);
    EXPECT_EQ(app.GetActiveDocument()->m_nSelectedArea, 4) << "Tab goes on to the next long cap";
}

} // namespace
