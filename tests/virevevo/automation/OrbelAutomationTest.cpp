#include "AutomationFixture.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/models/orbel/PanelOrbel.h"

namespace {

// A host driving the configurable keypad of the sample: its programming types, which
// programming areas take text, and the indicators it lights.
class OrbelAutomationTest : public AutomationTest
{
protected:
    CAutomationMethods &methods() { return server->Methods(); }

    CPanelOrbel &newKeypad()
    {
        EXPECT_TRUE(methods().ProjectNew(QStringLiteral("BEXOL-7 Keypad")));
        return dynamic_cast<CPanelOrbel &>(*doc->m_pPanel);
    }

    // What the sink heard besides the modified layout.
    static QStringList announced(const ScriptedSink &sink)
    {
        QStringList names = sink.events();
        names.removeAll(QStringLiteral("OnDocumentModified"));
        return names;
    }

    static QVariantList argsOf(const ScriptedSink &sink, const QString &event)
    {
        for (const ScriptedSink::Received &r : sink.received) {
            if (r.event == event)
                return r.args;
        }
        return {};
    }

    static std::array<int, 6> heights(const CPanelOrbel &keypad)
    {
        std::array<int, 6> h{};
        for (int p = 1; p <= 6; ++p)
            h[static_cast<std::size_t>(p - 1)] = keypad.Position(p).Height;
        return h;
    }
};

// The sample names BEXOL-7's programming areas "Led<id>" (output) and "Key<id>-<position><place>"
// (input); only the areas a position's programming type shows are engravable.
TEST_F(OrbelAutomationTest, TheProgrammingTypeDecidesWhichAreasAreEngravable)
{
    serve(false);
    CPanelOrbel &keypad = newKeypad();
    EXPECT_EQ(methods().GetButtonConfigType(37), 0);
    EXPECT_TRUE(methods().IsEngravable(QStringLiteral("Led127")));
    EXPECT_FALSE(methods().IsEngravable(QStringLiteral("Led128")));
    EXPECT_FALSE(methods().IsEngravable(QStringLiteral("Led999")));
    EXPECT_EQ(methods().GetPanelAreaNumber(QStringLiteral("Led127")), 127);

    keypad.Position(3).ProgramConfigType = 1;
    keypad.RebuildLayout();
    EXPECT_EQ(methods().GetButtonConfigType(127), 1);
    EXPECT_EQ(methods().GetButtonConfigType(37), 1);
    EXPECT_FALSE(methods().IsEngravable(QStringLiteral("Led127")));
    EXPECT_TRUE(methods().IsEngravable(QStringLiteral("Led128")));
    EXPECT_TRUE(methods().IsEngravable(QStringLiteral("Led129")));
}

// The indicator of the position the input cue ends in; other cues light nothing.
TEST_F(OrbelAutomationTest, DigitalFeedbackLightsThePositionOfTheCue)
{
    serve(false);
    CPanelOrbel &keypad = newKeypad();
    EXPECT_TRUE(methods().SetAreaFeedbackDigital(QStringLiteral("Key127-3S"), true));
    EXPECT_EQ(keypad.DigitalFeedback(3), 1);
    EXPECT_TRUE(methods().SetAreaFeedbackDigital(QStringLiteral("Key127-3S"), false));
    EXPECT_EQ(keypad.DigitalFeedback(3), 0);
    EXPECT_FALSE(methods().SetAreaFeedbackDigital(QStringLiteral("Key-9S"), true));
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(keypad.DigitalFeedback(p), 0) << p;
}

// Embedded, a combine asks the host first at each step, then reports the new layout.
TEST_F(OrbelAutomationTest, CombiningAsksTheHostAtEachStep)
{
    serve(true);
    CPanelOrbel &keypad = newKeypad();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    EXPECT_TRUE(methods().CanCombineButtonAreas(19, 37));
    EXPECT_TRUE(methods().CombineButtonAreas(19, 37));
    EXPECT_EQ(announced(sink), QStringList({"OnQueryEvent", "OnCombine", "OnQueryEvent", "OnConfigurationLayoutChanged",
                                            "OnQueryEvent", "OnRemoveProgrammableCues", "OnAreaListChanged",
                                            "OnConfigurationChanged"}));
    EXPECT_EQ(sink.received[0].args, QVariantList({"OnCombine"}));
    EXPECT_EQ(argsOf(sink, "OnCombine"), QVariantList({"Key109-2S", "Led109", "Key127-3S", "Led127", 1}));
    EXPECT_EQ(argsOf(sink, "OnConfigurationLayoutChanged"), QVariantList({"CombineButtons"}));
    EXPECT_EQ(argsOf(sink, "OnRemoveProgrammableCues"),
              QVariantList({"Key109-2S:Led109,Key127-3S:Led127", "Combining buttons"}));
    EXPECT_EQ(argsOf(sink, "OnAreaListChanged"), QVariantList({"Key115-2S:Led115", "Combining buttons"}));
    EXPECT_EQ(heights(keypad), (std::array<int, 6>{1, 2, 0, 1, 1, 1}));
    EXPECT_FALSE(methods().CombineButtonAreas(25, 73)) << "the double's neighbour is position 4";
}

// A refusal at any step leaves the layout and the texts as they were; "OnCombine" itself
// is not asked for consent.
TEST_F(OrbelAutomationTest, ARefusalStopsTheCombine)
{
    serve(true);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    for (const char *refused : {"OnConfigurationLayoutChanged", "OnRemoveProgrammableCues", "OnQueryEvent"}) {
        SCOPED_TRACE(refused);
        CPanelOrbel &keypad = newKeypad();
        keypad.Area(19)->TextLine1 = QStringLiteral("UP");
        sink.received.clear();
        sink.answers.clear();
        sink.answers[QString::fromLatin1(refused)] = 1;
        sink.answers[QStringLiteral("OnCombine")] = 1;
        methods().CombineButtonAreas(19, 37);
        EXPECT_EQ(heights(keypad), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(keypad.Area(19)->TextLine1, "UP");
        EXPECT_FALSE(sink.events().contains("OnConfigurationChanged"));
    }
}

// A host that takes the uncombine is not asked about the layout; one that does not is.
TEST_F(OrbelAutomationTest, UncombiningAsksAboutTheLayoutOnlyWhenTheHostDidNotTakeIt)
{
    serve(true);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    for (const int unCombineAnswer : {0, 1}) {
        SCOPED_TRACE(unCombineAnswer);
        CPanelOrbel &keypad = newKeypad();
        keypad.Position(2).Height = 2;
        keypad.Position(3).Height = 0;
        keypad.RebuildLayout();
        sink.received.clear();
        sink.answers[QStringLiteral("OnUnCombine")] = unCombineAnswer;
        EXPECT_TRUE(methods().UncombineButtonArea(25));
        QStringList expected{"OnUnCombine", "OnRemoveProgrammableCues", "OnConfigurationChanged", "OnAreaListChanged"};
        if (unCombineAnswer != 0)
            expected.insert(1, QStringLiteral("OnConfigurationLayoutChanged"));
        EXPECT_EQ(announced(sink), expected);
        EXPECT_EQ(argsOf(sink, "OnUnCombine"), QVariantList({"Key115-2S", "Led115", 1}));
        EXPECT_EQ(argsOf(sink, "OnAreaListChanged"),
                  QVariantList({"Key109-2S:Led109,Key127-3S:Led127", "Uncombining buttons"}));
        EXPECT_EQ(heights(keypad), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    }
}

// The programming type's change names the areas whose cues go, the host may refuse it,
// and a type outside 0..2 changes nothing.
TEST_F(OrbelAutomationTest, AProgrammingTypeChangeNamesTheCuesItRemoves)
{
    serve(true);
    CPanelOrbel &keypad = newKeypad();
    keypad.Position(3).ProgramConfigType = 2;
    keypad.RebuildLayout();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    EXPECT_TRUE(methods().SetButtonConfigType(37, 0));
    EXPECT_EQ(announced(sink),
              QStringList({"OnConfigurationLayoutChanged", "OnRemoveProgrammableCues", "OnConfigurationChanged"}));
    EXPECT_EQ(argsOf(sink, "OnConfigurationLayoutChanged"), QVariantList({"LeftCenterRightChange"}));
    EXPECT_EQ(argsOf(sink, "OnRemoveProgrammableCues"),
              QVariantList({"Key130-3L:Led130,Key132-3R:Led132", "Changing a button's programming configuration"}));
    EXPECT_EQ(methods().GetButtonConfigType(37), 0);

    sink.received.clear();
    sink.answers[QStringLiteral("OnConfigurationLayoutChanged")] = 1;
    methods().SetButtonConfigType(37, 1);
    EXPECT_EQ(methods().GetButtonConfigType(37), 0);
    sink.answers.clear();
    sink.received.clear();
    methods().SetButtonConfigType(37, 3);
    methods().SetButtonConfigType(200, 1);
    EXPECT_TRUE(announced(sink).isEmpty());
    EXPECT_EQ(methods().GetButtonConfigType(37), 0);

    // A spacer made again tells nothing.
    keypad.SetSpacer(37, true);
    sink.received.clear();
    keypad.SetSpacer(37, true);
    EXPECT_TRUE(sink.received.empty());
}

// Not embedded, nothing is sent and the change is made.
TEST_F(OrbelAutomationTest, WithoutAHostTheChangesAreMadeSilently)
{
    serve(false);
    CPanelOrbel &keypad = newKeypad();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    sink.answer = 1;
    EXPECT_TRUE(methods().CombineButtonAreas(19, 37));
    EXPECT_TRUE(methods().SetButtonConfigType(55, 2));
    EXPECT_TRUE(methods().UncombineButtonArea(25));
    EXPECT_EQ(heights(keypad), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(keypad.Position(4).ProgramConfigType, 2);

    // The engraving-only combine of the pair the user selected.
    for (const int id : {55, 73}) {
        RECT r = keypad.Area(id)->Rect;
        keypad.ScaleRectForDisplay(&r);
        keypad.OnButtonUp(0x8, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
    }
    EXPECT_TRUE(methods().CombineEngravableAreas());
    EXPECT_EQ(heights(keypad), (std::array<int, 6>{1, 1, 1, 2, 0, 1}));
    EXPECT_FALSE(methods().CombineEngravableAreas()) << "nothing is selected in pairs any more";
    EXPECT_TRUE(announced(sink).isEmpty());
}

// What a host reads of the layout: configuration, related areas, areas by cue, parts.
TEST_F(OrbelAutomationTest, TheHostReadsTheConfiguration)
{
    serve(false);
    CPanelOrbel &keypad = newKeypad();
    keypad.Position(3).ProgramConfigType = 2;
    keypad.RebuildLayout();
    QString cues, configuration, third;
    methods().GetCurrentConfiguration(&cues, &configuration, &third);
    EXPECT_TRUE(cues.startsWith("Key91-1S:Led91,Key109-2S:Led109,Key130-3L:Led130")) << cues.toStdString();
    EXPECT_TRUE(configuration.endsWith("Btn6-MergeWBtn5=0"));
    EXPECT_EQ(methods().GetRelatedProgrammableAreas(127), "130,131,132");
    EXPECT_EQ(methods().GetPanelAreaNumber(QStringLiteral("Led131")), 131);
    EXPECT_EQ(methods().GetBOMItems(), "BX7-S:6");
}

} // namespace
