#include "AutomationFixture.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/panel/picking/MouseFlags.h"
#include "virevevo/panel/PanelVirevevo.h"

namespace {

// A host combining and splitting the caps of the sample's HULVAN-9, whose third
// position (7, 8, 9) starts with its small caps shown: what it is asked and told, and
// what its answers let through.
class MirletCombiningEmbedded : public AutomationTest
{
protected:
    // A new layout whose areas carry the cues "in<i>" and "out<i>".
    CPanelVirevevo &newKeypad()
    {
        EXPECT_TRUE(server->Methods().ProjectNew(QStringLiteral("HULVAN-9 Keypad")));
        CPanelVirevevo &panel = *doc->m_pPanel;
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            panel.Area(i)->InputCue = QStringLiteral("in%1").arg(i);
            panel.Area(i)->OutputCue = QStringLiteral("out%1").arg(i);
        }
        doc->SetModifiedFlag(false);
        return panel;
    }

    void click(int i, unsigned flags = 0)
    {
        CPanelVirevevo &panel = *doc->m_pPanel;
        RECT r = panel.Area(i)->Rect;
        panel.ScaleRectForDisplay(&r);
        panel.OnButtonUp(flags, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
    }

    // Which of the position's long cap and two small caps are in the layout.
    QList<int> shown(int longCap) const
    {
        QList<int> inLayout;
        for (int i = longCap; i <= longCap + 2; ++i) {
            if (doc->m_pPanel->Area(i)->IsVisible)
                inLayout << i;
        }
        return inLayout;
    }

    static QVariantList argsOf(const ScriptedSink &sink, const QString &event)
    {
        for (const ScriptedSink::Received &r : sink.received) {
            if (r.event == event)
                return r.args;
        }
        return {};
    }
};

TEST_F(MirletCombiningEmbedded, WithoutASinkEveryChangeIsRefused)
{
    serve(true);
    newKeypad();
    EXPECT_TRUE(automation(QStringLiteral("CombineButtonAreas"), {8, 9}).toBool());
    EXPECT_TRUE(automation(QStringLiteral("UncombineButtonArea"), {1}).toBool());
    EXPECT_EQ(shown(7), QList<int>({8, 9}));
    EXPECT_EQ(shown(1), QList<int>({1}));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(MirletCombiningEmbedded, TheHostIsAskedFirstAndToldOfTheCapsThatArrive)
{
    serve(true);
    newKeypad();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));

    // Consent to the combine itself: the layout question is not put.
    EXPECT_TRUE(automation(QStringLiteral("CombineButtonAreas"), {9, 8}).toBool());
    EXPECT_EQ(sink.events(), QStringList({"OnCombine", "OnRemoveProgrammableCues", "OnDocumentModified",
                                          "OnAreaListChanged"}));
    EXPECT_EQ(argsOf(sink, "OnCombine"), QVariantList({"in8", "out8", "in9", "out9", 1}));
    EXPECT_EQ(argsOf(sink, "OnRemoveProgrammableCues"), QVariantList({"in8:out8,in9:out9", "Combining buttons"}));
    EXPECT_EQ(argsOf(sink, "OnAreaListChanged"), QVariantList({"in7:out7", "Combining buttons"}));
    EXPECT_EQ(shown(7), QList<int>({7}));

    // A refused split that the layout question lets through.
    sink.received.clear();
    sink.answers = {{QStringLiteral("OnUnCombine"), 1}, {QStringLiteral("OnConfigurationLayoutChanged"), 0}};
    EXPECT_TRUE(automation(QStringLiteral("UncombineButtonArea"), {7}).toBool());
    EXPECT_EQ(sink.events(), QStringList({"OnUnCombine", "OnConfigurationLayoutChanged", "OnRemoveProgrammableCues",
                                          "OnDocumentModified", "OnAreaListChanged"}));
    EXPECT_EQ(argsOf(sink, "OnUnCombine"), QVariantList({"in7", "out7", 1}));
    EXPECT_EQ(argsOf(sink, "OnConfigurationLayoutChanged"), QVariantList({"UncombineButtons"}));
    EXPECT_EQ(argsOf(sink, "OnRemoveProgrammableCues"), QVariantList({"in7:out7", "Uncombining buttons"}));
    EXPECT_EQ(argsOf(sink, "OnAreaListChanged"), QVariantList({"in8:out8,in9:out9", "Uncombining buttons"}));
    EXPECT_EQ(shown(7), QList<int>({8, 9}));

    // The picked caps, through the methods on an area.
    sink.received.clear();
    sink.answers.clear();
    click(8, MouseFlags::MkControl);
    click(9, MouseFlags::MkControl);
    EXPECT_TRUE(automation(QStringLiteral("Combine"), {8}).toBool());
    EXPECT_EQ(shown(7), QList<int>({7}));
    EXPECT_EQ(doc->m_pPanel->Area(7)->IsSelected, 1);
    click(7);
    EXPECT_TRUE(automation(QStringLiteral("UnCombine"), {7}).toBool());
    EXPECT_EQ(shown(7), QList<int>({8, 9}));
    EXPECT_EQ(sink.events().count(QStringLiteral("OnAreaListChanged")), 2);
}

TEST_F(MirletCombiningEmbedded, ARefusalLeavesTheLayoutAsItWas)
{
    serve(true);
    newKeypad();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    // The combine and the layout question refused.
    sink.answer = 1;
    EXPECT_TRUE(automation(QStringLiteral("CombineButtonAreas"), {8, 9}).toBool());
    EXPECT_EQ(sink.events(), QStringList({"OnCombine", "OnConfigurationLayoutChanged"}));
    EXPECT_EQ(argsOf(sink, "OnConfigurationLayoutChanged"), QVariantList({"CombineButtons"}));
    // The combine agreed, but not the removal of the small caps' cues.
    sink.received.clear();
    sink.answer = 0;
    sink.answers = {{QStringLiteral("OnRemoveProgrammableCues"), 1}};
    EXPECT_TRUE(automation(QStringLiteral("CombineButtonAreas"), {8, 9}).toBool());
    EXPECT_EQ(sink.events(), QStringList({"OnCombine", "OnRemoveProgrammableCues"}));
    EXPECT_EQ(shown(7), QList<int>({8, 9}));
    EXPECT_FALSE(doc->IsModified());
    // Not a pair of one position: nothing is asked at all.
    sink.received.clear();
    EXPECT_FALSE(automation(QStringLiteral("CombineButtonAreas"), {9, 10}).toBool());
    EXPECT_TRUE(sink.received.empty());
}

} // namespace
