#include "AutomationFixture.h"
#include "ModeButtonTestView.h"

#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

// A host working a DORNIX-1 wall box through the automation methods on the bus: the
// programming mode in which its blank caps count, and areas selected by number. The
// box's preset caps 3 and 4 lie where its adjust caps 5 and 6 lie.
class WallBoxAutomation : public AutomationTest
{
protected:
    // The panel and its button go before the view, which outlives the test's body for it.
    ~WallBoxAutomation() override { doc.reset(); }

    // A new layout the host makes, on `modeView` when asked.
    void newDornix1(bool onModeView)
    {
        serve(true);
        if (onModeView) {
            modeView.doc = doc.get();
            doc->SetPanelView(&modeView);
        }
        ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {QStringLiteral("DORNIX-1 Wall Box")}).toBool());
        ASSERT_TRUE(automation(QStringLiteral("SetMode"), {EngravingMode::LaserVectors}).toBool());
    }

    int mode() const { return static_cast<CTwoModePanel &>(*doc->m_pPanel).Mode(); }
    int selected() { return automation(QStringLiteral("GetSelectedAreaNum")).toInt(); }
    void select(int area) { automation(QStringLiteral("SetSelectedArea"), {area}); }

    ModeButtonTestView modeView;
};

TEST_F(WallBoxAutomation, SelectingAnInactiveCapSwitchesToItsMode)
{
    newDornix1(true);
    EXPECT_EQ(modeView.buttons, 1);
    EXPECT_EQ(modeView.caption, "To Preset Mode");
    // The host sizes its item itself.
    EXPECT_TRUE(modeView.widths.isEmpty());

    select(5);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(modeView.commands, 0);

    select(3);
    EXPECT_EQ(modeView.commands, 1);
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 222);
    EXPECT_EQ(modeView.caption, "To Adjust Mode");
    EXPECT_EQ(selected(), 3);

    // RefreshPanel places the button anew, with the caption of the mode.
    modeView.offset = {40, 50};
    EXPECT_TRUE(automation(QStringLiteral("RefreshPanel")).toBool());
    EXPECT_EQ(modeView.buttons, 1);
    EXPECT_EQ(modeView.caption, "To Adjust Mode");
    EXPECT_EQ(modeView.place.left, 65 + 40);
    EXPECT_TRUE(modeView.widths.isEmpty());
}

TEST_F(WallBoxAutomation, WithoutAViewThereIsNoButtonAndTheModeSwitchesAllTheSame)
{
    newDornix1(false);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    select(4);
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 222);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(doc->m_pPanel->Area(6)->IsHidden, 1);
    select(6);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(selected(), 6);
}

// In the plain mode a host selects the caps the dealer types on, of the boxes with one
// mode and with two; a cap of the other mode switches to it.
TEST_F(WallBoxAutomation, InThePlainModeTheHostSelectsTheCapsOfEveryBox)
{
    const struct
    {
        const char *listed;
        int cap;
    } cases[] = {{"DORNIX-1 Wall Box", 5}, {"DORNIX-21 Wall Box", 2}, {"DORNIX-21 Wall Box", 3},
                 {"DORNIX-7 Wall Box", 2}};
    serve(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.listed << " cap " << c.cap);
        ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {QString::fromLatin1(c.listed)}).toBool());
        ASSERT_EQ(automation(QStringLiteral("GetMode")).toInt(), EngravingMode::Plain);
        EXPECT_EQ(selected(), 0);
        select(c.cap);
        EXPECT_EQ(selected(), c.cap);
    }
}

} // namespace
