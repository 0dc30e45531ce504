#include "ModelFamilyFixture.h"

#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ColouredCapCombining.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/ExclusionSets.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/panel/capabilities/LaserRasters.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"

namespace {

// One feature: whether the model's class can do it, whether the model table offers it to
// the model, and what a caller gets.
struct CapabilityProbe
{
    const char *name;
    bool (*classHasIt)(const CPanelVirevevo &);
    ModelTest offered;
    bool (*callerGetsIt)(const CPanelVirevevo &);
};

template <class Capability>
CapabilityProbe probe(const char *name)
{
    return {name, [](const CPanelVirevevo &panel) { return dynamic_cast<const Capability *>(&panel) != nullptr; },
            OfferedWhen<Capability>, [](const CPanelVirevevo &panel) { return As<Capability>(&panel) != nullptr; }};
}

const CapabilityProbe capabilityProbes[] = {
    probe<IConfigurablePositions>("IConfigurablePositions"),
    probe<ISingleRowPositions>("ISingleRowPositions"),
    probe<IButtonCombining>("IButtonCombining"),
    probe<IColouredCapCombining>("IColouredCapCombining"),
    probe<IColouredCaps>("IColouredCaps"),
    probe<ICombinableButtons>("ICombinableButtons"),
    probe<IGroupTitles>("IGroupTitles"),
    probe<IExclusionSets>("IExclusionSets"),
    probe<ILaserRasters>("ILaserRasters"),
    probe<ITwoColumnPanel>("ITwoColumnPanel"),
};

} // namespace

using ModelCapabilitiesTest = ModelFamilyFixture;

// A row that gains a feature its class cannot do would leave a live command doing
// nothing; a class whose model the row leaves out would hide what it can do.
TEST_F(ModelCapabilitiesTest, EachSampleModelIsOfferedExactlyWhatItsClassCanDo)
{
    const QStringList models = column(sampleDeviceDatabase(), "SELECT Panel_Name FROM \"Dovizero Definitions\"");
    ASSERT_FALSE(models.isEmpty());
    int offers = 0;
    for (const QString &model : models) {
        const CPanelVirevevo &made = load(model);
        for (const CapabilityProbe &capability : capabilityProbes) {
            SCOPED_TRACE(model.toStdString() + " " + capability.name);
            const bool offered = capability.offered(doc->m_PanelInfo);
            EXPECT_EQ(capability.classHasIt(made), offered);
            EXPECT_EQ(capability.callerGetsIt(made), offered);
            offers += offered ? 1 : 0;
        }
    }
    // Each feature is offered to some sample model, so that none passes by being no one's.
    EXPECT_GE(offers, int(std::size(capabilityProbes)));
}

// The mode switch is offered to the models whose button the command switches, and each
// such class can switch; the wall boxes of one mode share a class with it and are offered
// nothing.
TEST_F(ModelCapabilitiesTest, EachModelWithAModeButtonIsOfferedItsSwitch)
{
    const QStringList models = column(sampleDeviceDatabase(), "SELECT Panel_Name FROM \"Dovizero Definitions\"");
    int offers = 0;
    for (const QString &model : models) {
        SCOPED_TRACE(model.toStdString());
        const CPanelVirevevo &made = load(model);
        const bool offered = ModelTests::HasModeButton(doc->m_PanelInfo);
        EXPECT_EQ(As<IModeSwitch>(&made) != nullptr, offered);
        offers += offered ? 1 : 0;
    }
    EXPECT_GE(offers, 4);
}

// The gate follows the document's model: the same class asked for another model's
// features answers none, and so does a missing panel.
TEST_F(ModelCapabilitiesTest, GateFollowsTheDocumentsModel)
{
    CPanelVirevevo &keypad = load(QStringLiteral("BEXOL-7"));
    ASSERT_NE(As<IConfigurablePositions>(&keypad), nullptr);
    doc->m_PanelInfo.PanelName = QStringLiteral("BEXOL-1");
    doc->m_PanelInfo.ClassID = 0;
    EXPECT_EQ(As<IConfigurablePositions>(&keypad), nullptr);
    EXPECT_EQ(As<IButtonCombining>(&keypad), nullptr);
    EXPECT_EQ(As<IConfigurablePositions>(static_cast<CPanelVirevevo *>(nullptr)), nullptr);
}
