#include "ModelFamilyFixture.h"
#include "ModeButtonTestView.h"

#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/models/wallboxes/PanelWallBox.h"

namespace {

// The wall boxes as the program makes them: a new layout chosen in the new-panel dialog,
// on a view with the mode push-button, embedded in a host or on its own.
class WallBoxModesTest : public ModelFamilyFixture
{
protected:
    // The panel and its button go before the view.
    ~WallBoxModesTest() override { doc.reset(); }

    void newLayout(const char *model, bool embedded, int finishId = 0)
    {
        open();
        host.embedded = embedded;
        modeView = std::make_unique<ModeButtonTestView>();
        modeView->doc = doc.get();
        panelView = modeView.get();
        choose(QString::fromLatin1(model), finishId);
        // The programming mode of a host, in which a blank cap counts.
        if (embedded)
            doc->m_nMode = EngravingMode::LaserVectors;
    }

    int mode() { return static_cast<CTwoModePanel &>(panel()).Mode(); }
    // The areas a click at their centre selects, of 1..N.
    QList<int> selectable()
    {
        QList<int> found;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (clickOn(i) == i)
                found << i;
        }
        doc->m_nSelectedArea = 0;
        return found;
    }
    int clickOn(int i)
    {
        RECT r = area(i).Rect;
        panel().ScaleRectForDisplay(&r);
        panel().OnButtonUp(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
        return doc->m_nSelectedArea;
    }

    std::unique_ptr<ModeButtonTestView> modeView;
};

using Dornix1Test = WallBoxModesTest;
using Dornix2RunSetTest = WallBoxModesTest;

// A new DORNIX-1 starts in adjust mode: its picture, the caption that leads to preset
// mode, made large and placed at the view's scale, and the adjust caps 5 and 6 the ones
// a click selects; command 301 switches to preset mode, its picture and caps 3 and 4.
TEST_F(Dornix1Test, StartsInAdjustModeAndTheButtonSwitchesPictureCaptionAndCaps)
{
    newLayout("DORNIX-1", true);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 224);
    EXPECT_EQ(modeView->buttons, 1);
    EXPECT_EQ(modeView->made, 2);
    EXPECT_EQ(modeView->caption, "To Preset Mode");
    EXPECT_EQ(modeView->place, (RECT{70, 362, 210, 387}));
    EXPECT_EQ(modeView->sizes.front(), 200);
    EXPECT_TRUE(modeView->widths.isEmpty()); // embedded: the host sizes the item
    EXPECT_EQ(selectable(), (QList<int>{1, 2, 5, 6}));
    EXPECT_EQ(area(3).IsHidden, 1);

    modeView->OnSetModeButton();
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 222);
    EXPECT_EQ(panel().GetPanelImageId(), 218);
    EXPECT_EQ(modeView->caption, "To Adjust Mode");
    EXPECT_EQ(selectable(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(area(5).IsHidden, 1);
    EXPECT_TRUE(modeView->releases.empty()); // nothing was selected

    // A selected cap of the set left hands the selection to the cap at its place.
    EXPECT_EQ(clickOn(4), 4);
    modeView->OnSetModeButton();
    ASSERT_EQ(modeView->releases.size(), 1u);
    EXPECT_EQ(doc->m_nSelectedArea, 6);
    // Caps 1 and 2 keep their flags in both modes.
    EXPECT_EQ(std::pair(area(1).IsVisible, area(2).IsHidden), std::pair(1, 0));
}

// Standalone the view takes the plate's width once, and a click selects the caps of the
// mode on show, whose text the dealer types; the indicator bar (2) takes none.
TEST_F(Dornix1Test, StandaloneTheViewTakesThePlatesWidth)
{
    newLayout("DORNIX-1", false);
    EXPECT_EQ(modeView->widths, QList<int>{275});
    EXPECT_EQ(selectable(), (QList<int>{1, 5, 6}));
}

// The automation selecting a cap of the other mode switches to that mode; one of the
// current mode does not.
TEST_F(Dornix1Test, SelectingACapOfTheOtherModeSwitches)
{
    newLayout("DORNIX-1", true);
    modes().OnAreaSelected(5);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    modes().OnAreaSelected(3);
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(modeView->commands, 1);
}

// DORNIX-25 keeps its mode without a button, and command 301 leaves it alone.
TEST_F(WallBoxModesTest, Dornix25HasNoButtonAndIgnoresTheCommand)
{
    newLayout("DORNIX-25", true);
    EXPECT_EQ(modeView->made, 0);
    modeView->OnSetModeButton();
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 330);
}

// Standalone DORNIX-2 has no button, starts in run mode and has the view take its width.
TEST_F(Dornix2RunSetTest, StandaloneNoButtonRunModeOneWidth)
{
    newLayout("DORNIX-2", false);
    EXPECT_EQ(modeView->made, 0);
    EXPECT_EQ(static_cast<CPanelDornix2 &>(panel()).Mode(), RunSetMode::Run);
    EXPECT_EQ(modeView->widths, QList<int>{260});
}

// Embedded, the button switches caption, slider and cues, and back: the cues come back
// as the database gave them, also the one that names both modes. The selected cap is
// clicked again and stays selected.
TEST_F(Dornix2RunSetTest, EmbeddedTheButtonSwitchesCaptionIndicatorAndCuesAndBack)
{
    newLayout("DORNIX-2", true, 6453);
    auto &dornix = static_cast<CPanelDornix2 &>(panel());
    EXPECT_EQ(modeView->caption, "To Set Mode");
    EXPECT_EQ(modeView->sizes, (QList<int>{140, 140}));
    EXPECT_EQ(modeView->place, (RECT{55, 430, 215, 454}));
    EXPECT_TRUE(modeView->widths.isEmpty());
    EXPECT_EQ(dornix.Mode(), RunSetMode::Run);
    const QStringList run{"LOAD1 RUN", "LOAD2 RUN", "SCENE RUNSET", "OFF"};
    const auto cues = [&] {
        QStringList found;
        for (int i = 1; i <= 4; ++i)
            found << area(i).OutputCue;
        return found;
    };
    ASSERT_EQ(cues(), run);

    doc->m_nSelectedArea = 2;
    modeView->OnSetModeButton();
    EXPECT_EQ(dornix.Mode(), RunSetMode::Set);
    EXPECT_EQ(modeView->caption, "To Run Mode");
    EXPECT_EQ(cues(), (QStringList{"LOAD1 SET", "LOAD2 SET", "SCENE SETSET", "OFF"}));
    // The click is a press and then a release at the cap's centre.
    EXPECT_EQ(modeView->mouse, (QStringList{"press 130 132", "release 130 132"}));
    EXPECT_EQ(doc->m_nSelectedArea, 2);
    const QImage set = render(QStringLiteral("DORNIX-2-set"), false);
    EXPECT_EQ(countNear(set, QRect(122, 384, 16, 4), Qt::black, 40), 64);

    // The button follows the view as it moves, with the caption of the mode.
    modeView->offset = {35, 47};
    modes().PositionModeButton();
    EXPECT_EQ(modeView->place, (RECT{85, 470, 245, 494}));
    EXPECT_EQ(modeView->caption, "To Run Mode");
    EXPECT_EQ(modeView->buttons, 1);

    modeView->OnSetModeButton();
    EXPECT_EQ(dornix.Mode(), RunSetMode::Run);
    EXPECT_EQ(modeView->caption, "To Set Mode");
    EXPECT_EQ(cues(), run);
    EXPECT_EQ(countNear(render(QString(), false), QRect(94, 384, 14, 4), Qt::black, 40), 56);
}

} // namespace
