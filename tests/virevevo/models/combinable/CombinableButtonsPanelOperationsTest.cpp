#include "CombinableFixture.h"

namespace {

// The operations on the sample's strip while the program runs on its own: no host is
// asked or told, each operation raises its internal event and the layout is modified.
class CombinableButtonsPanelOperationsTest : public CombinableFixture
{
protected:
    CCombinableButtonsPanel &loadCounting(const char *model = "COMBO-590")
    {
        CCombinableButtonsPanel &panel = loadModel(model);
        raised.clear();
        const std::pair<Event<> *, const char *> events[] = {{&panel.CombineButtonsEvent, "combine"},
                                                             {&panel.UncombineButtonsEvent, "uncombine"},
                                                             {&panel.SplitButtonsEvent, "split"},
                                                             {&panel.UnsplitButtonsEvent, "unsplit"}};
        for (const auto &[event, name] : events)
            event->hook([this, name = QString::fromLatin1(name)] { raised << name; });
        doc->SetModifiedFlag(false);
        return panel;
    }

    QStringList raised;
};

TEST_F(CombinableButtonsPanelOperationsTest, CombiningTwoKeysShowsAndSelectsTheKeyThatCoversThem)
{
    CCombinableButtonsPanel &panel = loadCounting();
    select({1, 2});
    ASSERT_TRUE(panel.CanCombineSelection());
    panel.CombineSelectedButtons();
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 8, 9, 10}));
    EXPECT_EQ(selected(), std::vector<int>({4}));
    EXPECT_EQ(doc->m_nSelectedArea, 4);
    EXPECT_EQ(panel.GetSelectedCount(), 1);
    // The spaces follow the key now selected.
    EXPECT_EQ(panel.GetSelectedSpaces(), 2);
    EXPECT_EQ(raised, QStringList({"combine"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(host.events.isEmpty());
    EXPECT_EQ(panel.GetConfigurationCode(), 21214);

    // With c the double makes the triple, which uncombines into the three single keys.
    click(3, Ctrl);
    ASSERT_TRUE(panel.CanCombineSelection());
    panel.CombineSelectedButtons();
    EXPECT_EQ(shown(), std::vector<int>({5, 8, 9, 10}));
    ASSERT_TRUE(panel.CanUncombineSelection());
    panel.UncombineButton(doc->m_nSelectedArea);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
    // The uncombined key is hidden and no longer selected, the keys shown are not
    // selected, and the document still names the key that was taken apart.
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(doc->m_nSelectedArea, 5);
    EXPECT_EQ(panel.GetSelectedSpaces(), 0);
    EXPECT_EQ(raised, QStringList({"combine", "combine", "uncombine"}));
}

// A "-1" key stays away when the key over it is taken apart.
TEST_F(CombinableButtonsPanelOperationsTest, UncombiningBringsBackOnlyTheKeysThatReturn)
{
    CCombinableButtonsPanel &panel = loadCounting();
    click(9);
    panel.UncombineButton(9);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 6, 8, 10}));
    EXPECT_EQ(raised, QStringList({"uncombine"}));
}

TEST_F(CombinableButtonsPanelOperationsTest, SplittingAndJoiningTheLongKey)
{
    CCombinableButtonsPanel &panel = loadCounting();
    click(10);
    ASSERT_TRUE(panel.CanSplitButton(10));
    EXPECT_FALSE(panel.CanUnsplitButton(10));
    panel.SplitButton(10);
    // Split into "602,601": both shown, the larger id selected.
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 11, 12}));
    EXPECT_EQ(selected(), std::vector<int>({12}));
    EXPECT_EQ(doc->m_nSelectedArea, 12);
    EXPECT_EQ(panel.GetSelectedCount(), 1);

    // Both halves selected and combined: the whole key is back, by an unsplit alone.
    click(11, Ctrl);
    ASSERT_TRUE(panel.CanCombineSelection());
    panel.CombineSelectedButtons();
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(selected(), std::vector<int>({10}));
    EXPECT_EQ(doc->m_nSelectedArea, 10);
    EXPECT_EQ(raised, QStringList({"split", "unsplit"}));
    // With two keys selected nothing splits.
    click(1, Ctrl);
    EXPECT_FALSE(panel.CanSplitButton(10));

    // Uncombining the long key splits it.
    panel.UncombineButton(10);
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 11, 12}));
    EXPECT_EQ(raised, QStringList({"split", "unsplit", "split", "uncombine"}));
}

// COMBO-100's top two keys make its wide key, the one combined key the model allows, and
// come back when it is taken apart; the other pairs have no wide key to make.
TEST_F(CombinableButtonsPanelOperationsTest, TheCombisTopKeysMakeItsWideKeyAndComeBack)
{
    CCombinableButtonsPanel &panel = loadCounting("COMBO-100");
    const std::vector<int> keys{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(shown(), keys);
    select({3, 4});
    EXPECT_FALSE(panel.CanCombineSelection());

    select({1, 2});
    ASSERT_TRUE(panel.CanCombineSelection());
    EXPECT_TRUE(panel.CanCombineButtons(2, 1));
    panel.CombineSelectedButtons();
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(selected(), std::vector<int>({9}));
    EXPECT_EQ(panel.FindPartRecord(509).LayoutRepresentation, "wide");

    // The wide key splits into the two keys it covered.
    ASSERT_TRUE(panel.CanUncombineSelection());
    panel.UncombineButton(9);
    EXPECT_EQ(shown(), keys);
    EXPECT_EQ(selected(), std::vector<int>({2}));
    EXPECT_EQ(raised, QStringList({"combine", "split", "uncombine"}));
}

// A half and a key of another row cover nothing together: nothing is hidden or selected
// anew, whatever the order of the selection.
TEST_F(CombinableButtonsPanelOperationsTest, AMixedSelectionLosesNoKey)
{
    CCombinableButtonsPanel &panel = loadCounting();
    panel.SplitButton(10);
    raised.clear();
    for (const std::vector<int> &order : {std::vector<int>{12, 8}, std::vector<int>{8, 11}}) {
        click(order[0]);
        click(order[1], Ctrl);
        const std::vector<int> before = shown();
        panel.CombineSelectedButtons();
        panel.CombineEngravableAreas();
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(selected().size(), 2u);
    }
    EXPECT_TRUE(raised.isEmpty());
}

// The engravable combine covers the selection without the host and without unsplitting.
TEST_F(CombinableButtonsPanelOperationsTest, TheEngravableCombineCoversTheSelection)
{
    CCombinableButtonsPanel &panel = loadCounting();
    host.embedded = true;
    select({1, 2});
    panel.CombineEngravableAreas();
    EXPECT_EQ(shown(), std::vector<int>({3, 4, 8, 9, 10}));
    EXPECT_EQ(doc->m_nSelectedArea, 4);
    EXPECT_EQ(raised, QStringList({"combine"}));
    host.events.removeAll(QStringLiteral("OnDocumentModified"));
    EXPECT_TRUE(host.events.isEmpty());
}

} // namespace
