#include "AutomationFixture.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

// A host driving the two-column keypad of the sample: the switches it is told of and
// may refuse, the column exclusion and the bill of materials.
class Bexol10AutomationTest : public AutomationTest
{
protected:
    CAutomationMethods &methods() { return server->Methods(); }

    // A new BEXOL-10 layout whose areas carry the cues "in<n>" and "out<n>", n the area's
    // number in the device database.
    CPanelVirevevo &newKeypad()
    {
        EXPECT_TRUE(methods().ProjectNew(QStringLiteral("BEXOL-10 Keypad")));
        CPanelVirevevo &panel = *doc->m_pPanel;
        for (int i = 1; i < panel.AreaArraySize(); ++i) {
            CAreaVirevevo &area = *panel.Area(i);
            area.InputCue = QStringLiteral("in%1").arg(area.PanelButtonNumber);
            area.OutputCue = QStringLiteral("out%1").arg(area.PanelButtonNumber);
        }
        return panel;
    }

    static QString cues(int first, int last)
    {
        QStringList pairs;
        for (int n = first; n <= last; ++n)
            pairs << QStringLiteral("in%1:out%1").arg(n);
        return pairs.join(QLatin1Char(','));
    }

    // What the sink heard besides the modified layout.
    static QStringList announced(const ScriptedSink &sink)
    {
        QStringList names = sink.events();
        names.removeAll(QStringLiteral("OnDocumentModified"));
        return names;
    }

    QList<int> positions() const
    {
        QList<int> numbers;
        for (const CAreaVirevevo &area : doc->m_pPanel->ButtonAreas())
            numbers << area.PanelButtonNumber;
        return numbers;
    }
};

TEST_F(Bexol10AutomationTest, SwitchingAColumnTellsTheHostWhichCapsLeaveAndArrive)
{
    serve(true);
    CPanelVirevevo &panel = newKeypad();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    for (int i = 1; i <= 6; ++i)
        panel.Area(i)->TextLine1 = QStringLiteral("KEY");

    methods().SwitchParts(QStringLiteral("left"), 3);
    ASSERT_EQ(announced(sink), QStringList({"OnRemoveProgrammableCues", "OnAreaListChanged"}));
    EXPECT_EQ(sink.received[0].args, QVariantList({cues(1, 6), "Switching Buttons"}));
    EXPECT_EQ(sink.received[1].args, QVariantList({cues(13, 15), "Switching Buttons"}));
    EXPECT_EQ(doc->m_PanelInfo.NumButtons, 9);
    EXPECT_EQ(positions(), QList<int>({13, 14, 15, 7, 8, 9, 10, 11, 12}));
    for (int i = 1; i < panel.AreaArraySize(); ++i) {
        const CAreaVirevevo &area = *panel.Area(i);
        if (area.PanelButtonNumber <= 6) {
            EXPECT_TRUE(area.TextLine1.isEmpty()) << area.PanelButtonNumber;
            EXPECT_EQ(area.IsHidden, 0) << area.PanelButtonNumber;
        }
    }

    // The type the column has: nothing to tell.
    sink.received.clear();
    methods().SwitchParts(QStringLiteral("LEFT"), 3);
    EXPECT_TRUE(announced(sink).isEmpty());

    // A host that refuses the removal and the offered action keeps the configuration.
    sink.received.clear();
    sink.answer = 1;
    methods().SwitchParts(QStringLiteral("right"), 2);
    EXPECT_EQ(announced(sink), QStringList({"OnRemoveProgrammableCues", "OnConfigurationLayoutChanged"}));
    EXPECT_EQ(sink.received[1].args, QVariantList({"SwitchParts"}));
    EXPECT_EQ(panel.GetConfigurationCode(), 36);
    EXPECT_EQ(positions(), QList<int>({13, 14, 15, 7, 8, 9, 10, 11, 12}));

    // One that refuses the removal but takes the action lets it go ahead.
    sink.answers.insert(QStringLiteral("OnConfigurationLayoutChanged"), 0);
    methods().SwitchParts(QStringLiteral("right"), 2);
    EXPECT_EQ(panel.GetConfigurationCode(), 32);
}

// A host that counts the layout's changes hears of none for a request that switches no
// column: the type a column has, a count no part has, the same column twice.
TEST_F(Bexol10AutomationTest, ARequestThatSwitchesNoColumnIsNoChange)
{
    serve(true);
    CPanelVirevevo &panel = newKeypad();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    methods().SwitchParts(QStringLiteral("right"), 3);
    const auto modifications = [&] { return sink.events().count(QStringLiteral("OnDocumentModified")); };
    processEventsUntil([&] { return modifications() == 1; });
    ASSERT_EQ(modifications(), 1);
    sink.received.clear();
    doc->SetModifiedFlag(false);

    const struct {
        const char *side;
        int count;
    } unchanged[] = {{"left", 6}, {"LEFT", 4}, {"right", 3}, {"right", 3}, {"left", 0}};
    for (const auto &c : unchanged) {
        SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.count));
        methods().SwitchParts(QString::fromLatin1(c.side), c.count);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(panel.GetConfigurationCode(), 63);
    }
    // One switch that changes a column, heard after anything the requests before sent.
    methods().SwitchParts(QStringLiteral("left"), 2);
    processEventsUntil([&] { return modifications() > 0; });
    EXPECT_EQ(modifications(), 1) << sink.events().join(' ').toStdString();
    EXPECT_EQ(panel.GetConfigurationCode(), 23);
}

TEST_F(Bexol10AutomationTest, ExclusionAndTheBillOfMaterialsGoByColumn)
{
    serve(false);
    newKeypad();
    methods().SwitchParts(QStringLiteral("left"), 3);
    EXPECT_EQ(automation(QStringLiteral("GetBOMItems")).toString(), QStringLiteral("BX10-1:1, BX10-2:1"));
    EXPECT_TRUE(automation(QStringLiteral("ToggleExcluded"), {4}).toBool());
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(doc->m_pPanel->Area(i)->IsHidden, i >= 4 ? 1 : 0) << i;
    EXPECT_EQ(automation(QStringLiteral("GetBOMItems")).toString(), QStringLiteral("BX10-2:1"));
    EXPECT_TRUE(automation(QStringLiteral("ToggleExcluded"), {2}).toBool());
    EXPECT_EQ(automation(QStringLiteral("GetBOMItems")).toString(), QString());
}

} // namespace
