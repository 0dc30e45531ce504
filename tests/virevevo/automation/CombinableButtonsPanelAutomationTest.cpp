#include "AutomationFixture.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// A host driving the sample's strip of combinable keys (areas 1-3 the keys a, b, c, 4
// the double a+b, 9 the double d+e, 10 the long key W, 11 and 12 its halves).
class CombinableButtonsPanelAutomationTest : public AutomationTest
{
protected:
    CAutomationMethods &methods() { return server->Methods(); }

    // A new strip whose areas carry the cues "in<n>" and "out<n>", n the area's index.
    CPanelVirevevo &newStrip()
    {
        EXPECT_TRUE(methods().ProjectNew(QStringLiteral("COMBO-590 Strip")));
        CPanelVirevevo &panel = *doc->m_pPanel;
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            panel.Area(i)->InputCue = QStringLiteral("in%1").arg(i);
            panel.Area(i)->OutputCue = QStringLiteral("out%1").arg(i);
        }
        return panel;
    }

    std::vector<int> shown() const
    {
        std::vector<int> indexes;
        for (int i = 1; i <= doc->m_pPanel->LastAreaIndex(); ++i) {
            if (doc->m_pPanel->Area(i)->IsVisible)
                indexes.push_back(i);
        }
        return indexes;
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
};

TEST_F(CombinableButtonsPanelAutomationTest, ACombineIsOfferedThenReportedInOrder)
{
    serve(true);
    CPanelVirevevo &panel = newStrip();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    // The double takes a's programming along: only b loses its cues.
    panel.Area(4)->InputCue = QStringLiteral("in1");
    panel.Area(4)->OutputCue = QStringLiteral("out1");

    EXPECT_TRUE(methods().CombineButtonAreas(1, 2));
    EXPECT_EQ(announced(sink), QStringList({"OnCombine", "OnConfigurationLayoutChanged", "OnRemoveProgrammableCues",
                                            "OnAreaListChanged", "OnConfigurationChanged"}));
    EXPECT_EQ(argsOf(sink, "OnCombine"), QVariantList({"in1", "out1", "in2", "out2", 1}));
    EXPECT_EQ(argsOf(sink, "OnConfigurationLayoutChanged"), QVariantList({"CombineButtons"}));
    EXPECT_EQ(argsOf(sink, "OnRemoveProgrammableCues"), QVariantList({"in2:out2", "Combining buttons"}));
    EXPECT_EQ(argsOf(sink, "OnAreaListChanged"), QVariantList({"in1:out1", "Combining buttons"}));
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 8, 9, 10}));
    EXPECT_TRUE(doc->IsModified());

    // Taking it apart: offered with its cues, which a, shown again, carries: nobody loses any.
    sink.received.clear();
    EXPECT_TRUE(methods().UncombineButtonArea(4));
    EXPECT_EQ(announced(sink), QStringList({"OnUnCombine", "OnConfigurationLayoutChanged", "OnRemoveProgrammableCues",
                                            "OnAreaListChanged", "OnConfigurationChanged"}));
    EXPECT_EQ(argsOf(sink, "OnRemoveProgrammableCues"), QVariantList({"", "Uncombining buttons"}));
    EXPECT_EQ(argsOf(sink, "OnAreaListChanged"), QVariantList({"in1:out1,in2:out2", "Uncombining buttons"}));
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));

    // The long key splits on an uncombine: the pieces are listed once, then the change.
    sink.received.clear();
    EXPECT_TRUE(methods().UncombineButtonArea(10));
    EXPECT_EQ(announced(sink), QStringList({"OnUnCombine", "OnConfigurationLayoutChanged", "OnRemoveProgrammableCues",
                                            "OnAreaListChanged", "OnConfigurationChanged"}));
    EXPECT_EQ(argsOf(sink, "OnAreaListChanged"), QVariantList({"in11:out11,in12:out12", "Uncombining buttons"}));
}

TEST_F(CombinableButtonsPanelAutomationTest, ARefusalOrNoHostLeavesTheArrangement)
{
    serve(true);
    newStrip();
    // Embedded and nobody listening: nothing is combined or taken apart.
    EXPECT_TRUE(methods().CombineButtonAreas(1, 2));
    EXPECT_TRUE(methods().UncombineButtonArea(9));
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));

    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    doc->SetModifiedFlag(false);
    sink.answer = 1;
    EXPECT_TRUE(methods().CombineButtonAreas(1, 2));
    // A refused combine tells nothing further.
    EXPECT_EQ(announced(sink), QStringList({"OnCombine"}));
    sink.answers.insert(QStringLiteral("OnUnCombine"), 0);
    sink.received.clear();
    EXPECT_TRUE(methods().UncombineButtonArea(9));
    EXPECT_EQ(announced(sink), QStringList({"OnUnCombine", "OnConfigurationLayoutChanged", "OnRemoveProgrammableCues"}));
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
    EXPECT_FALSE(doc->IsModified());
}

// The methods a host calls by area: what can combine, and split and unsplit.
TEST_F(CombinableButtonsPanelAutomationTest, TheMethodsWorkOnTheStrip)
{
    serve(false);
    CPanelVirevevo &panel = newStrip();
    // a alone neither combines nor comes apart.
    panel.OnButtonUp(0, 75, 70, nullptr);
    EXPECT_EQ(automation(QStringLiteral("IsCombinable"), {1}).toInt(), 0);
    EXPECT_FALSE(methods().CanCombineButtonAreas(1, 3));
    EXPECT_FALSE(methods().CombineButtonAreas(1, 3));
    EXPECT_EQ(methods().Split(1), 0);

    EXPECT_EQ(methods().Split(10), 1);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 11, 12}));
    EXPECT_EQ(doc->m_nSelectedArea, 12);
    EXPECT_EQ(methods().UnSplit(12), 1);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));

    // a and b selected: the selection combines, through Combine and the engravable form.
    panel.OnButtonUp(0, 75, 70, nullptr);
    panel.OnButtonUp(0x0008, 185, 70, nullptr);
    EXPECT_EQ(automation(QStringLiteral("IsCombinable"), {2}).toInt(), 1);
    EXPECT_TRUE(methods().Combine(2));
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 8, 9, 10}));
    EXPECT_EQ(automation(QStringLiteral("IsCombinable"), {4}).toInt(), 2);
    EXPECT_TRUE(methods().UnCombine(4));
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
    panel.OnButtonUp(0, 75, 70, nullptr);
    panel.OnButtonUp(0x0008, 185, 70, nullptr);
    EXPECT_TRUE(methods().CombineEngravableAreas());
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 8, 9, 10}));
}

// COMBO-100 chooses its keys from a button layout: a host that combined the top pair and
// named the wide key saves, opens the file again and finds the wide key with its name, not
// the layout's two small keys.
TEST_F(CombinableButtonsPanelAutomationTest, TheSavedArrangementWinsOverTheButtonLayoutOnOpen)
{
    serve(true); // a host's save asks for no order information
    doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    advise(QStringLiteral("/Sink")); // a host that lets every combine go ahead
    ASSERT_TRUE(methods().ProjectNew(QStringLiteral("COMBO-100 Combi")));
    ASSERT_TRUE(doc->m_PanelInfo.HasPanelLayout);
    ASSERT_TRUE(methods().CombineButtonAreas(1, 2));
    methods().SetAreaText(9, QStringLiteral("All Lights"), QString(), 1, false, 0, 0);
    const QString typed = methods().GetAreaText(9, 1);
    ASSERT_FALSE(typed.isEmpty());
    ASSERT_EQ(shown(), std::vector<int>({3, 4, 5, 6, 7, 8, 9}));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Combo.egr"));
    ASSERT_TRUE(methods().SaveProject(path)) << messages.texts().join(QLatin1Char('\n')).toStdString();

    ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {path}).toBool());
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(automation(QStringLiteral("GetAreaText"), {9, 1}).toString(), typed);
    EXPECT_TRUE(automation(QStringLiteral("CanUncombineButtonArea"), {9}).toBool());
    const QString parts = automation(QStringLiteral("GetBOMItems")).toString();
    EXPECT_TRUE(parts.contains(QStringLiteral("CB-K2"))) << parts.toStdString();
    EXPECT_FALSE(doc->IsModified());
}

// Whether a key can be split is one rule: the automation answers it as the split command
// does, and Split answers 1 only when the key came apart.
TEST_F(CombinableButtonsPanelAutomationTest, SplitAnswersAsTheSplitCommandsRule)
{
    struct Case
    {
        const char *name;
        std::function<void(CPanelVirevevo &)> arrange;
        int canSplit;
        std::vector<int> after;
    };
    const auto recordOfW = [this]() -> SCombinableButtonInfo & {
        for (SCombinableButtonInfo &record : doc->m_lstCombinableButtons) {
            if (record.VisibleButtonAreaId == 600)
                return record;
        }
        return doc->m_lstCombinableButtons.front();
    };
    const Case cases[] = {
        {"the long key shown", [](CPanelVirevevo &) {}, 1, {1, 2, 3, 8, 9, 11, 12}},
        // Its halves shown instead: splitting it again would lay them over themselves.
        {"the long key out of the arrangement", [this](CPanelVirevevo &) { EXPECT_EQ(methods().Split(10), 1); }, 0,
         {1, 2, 3, 8, 9, 11, 12}},
        {"a record whose pieces name no area",
         [&](CPanelVirevevo &) { recordOfW().SplitIntoButtonAreaId = QStringLiteral("4711"); }, 0,
         {1, 2, 3, 8, 9, 10}},
        {"a record without pieces", [&](CPanelVirevevo &) { recordOfW().SplitIntoButtonAreaId.clear(); }, 0,
         {1, 2, 3, 8, 9, 10}},
    };
    serve(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelVirevevo &panel = newStrip();
        c.arrange(panel);
        // One pick, the key: the split command's rule.
        RECT r = panel.Area(10)->Rect;
        panel.ScaleRectForDisplay(&r);
        panel.OnButtonUp(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
        const auto *buttons = As<ICombinableButtons>(&panel);
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->CanSplitButton(10), c.canSplit == 1);

        EXPECT_EQ(methods().CanSplit(10), c.canSplit);
        EXPECT_EQ(methods().Split(10), c.canSplit);
        EXPECT_EQ(shown(), c.after);
    }
}

// A host asks whether an area is a piece of a split key by the key's record, before the
// pieces are shown too; UnSplit answers 1 only when the pieces joined their whole again.
TEST_F(CombinableButtonsPanelAutomationTest, CanUnSplitAnswersThePiecesRecord)
{
    serve(false);
    newStrip();
    const auto canUnSplit = [this] {
        std::vector<int> answers;
        for (const int area : {1, 10, 11, 12})
            answers.push_back(automation(QStringLiteral("CanUnSplit"), {area}).toInt());
        return answers;
    };
    const std::vector<int> halvesOnly{0, 0, 1, 1};
    EXPECT_EQ(canUnSplit(), halvesOnly);
    // The halves are not shown: nothing joins.
    EXPECT_EQ(automation(QStringLiteral("UnSplit"), {11}).toInt(), 0);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));

    ASSERT_EQ(automation(QStringLiteral("Split"), {10}).toInt(), 1);
    EXPECT_EQ(canUnSplit(), halvesOnly);
    EXPECT_EQ(automation(QStringLiteral("UnSplit"), {11}).toInt(), 1);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
}

} // namespace
