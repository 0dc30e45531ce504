/*
 * Checks when the strip's keys may combine, split or be taken apart, against a button group that
 * is rewritten by SQL before the model loads. Each test gets its panel from loadRules, then sets
 * the allowed buttons or the selection and asks the panel. Two tests run tables of pairs, one
 * expecting a refusal reason and the other a plain yes or no; the last two cover the selection
 * predicates and the operations themselves. The tests address keys by area index, 1 to 11, while
 * the lists in the data hold button ids.
 */
#include "CombinableFixture.h"

#include "SqliteFile.h"

namespace {

// The strip's model on a copy of the sample whose button group holds keys chosen for the
// rules: ids 2 and 3 under the double 20 (number 5), 12 and 13 under the double 21, two
// halves of 32, whose split list is empty, and a pair whose covering key 99 has a record
// but no area. Every key is shown.
class CombinableButtonsPanelRulesTest : public CombinableFixture
{
protected:
    CCombinableButtonsPanel &loadRules()
    {
        copy = deviceCopy();
        // The rows must be in place before the folder is opened and the model loaded. NumButtons
        // has to match the eleven rows inserted. In CanSplit and CanUnsplit -1 means yes, but in
        // UnsplitIntoButtonAreaId it means there is no target.
        execute(copy->path(), R"sql(
DELETE FROM "Buttons" WHERE "ButtonGroupId" = 590;
DELETE FROM "CombinableButtonsVisibility" WHERE "VisibleButtonAreaId" BETWEEN 591 AND 602;
UPDATE "BezelFinishes" SET "NumButtons" = 11 WHERE "BezelFinishGroupId" = 590;
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight")
VALUES
  (2, 590, 1, 1, 250, -300, 1250, -900),    (3, 590, 2, 2, 1350, -300, 2350, -900),
  (12, 590, 3, 3, 2450, -300, 3450, -900),  (13, 590, 4, 4, 250, -1000, 1250, -1600),
  (20, 590, 5, 5, 1350, -1000, 2350, -1600), (21, 590, 6, 6, 2450, -1000, 3450, -1600),
  (30, 590, 7, 7, 250, -1700, 1250, -2300), (31, 590, 8, 8, 1350, -1700, 2350, -2300),
  (32, 590, 9, 9, 2450, -1700, 3450, -2300), (40, 590, 10, 10, 250, -2400, 1250, -3000),
  (41, 590, 11, 11, 1350, -2400, 2350, -3000);
INSERT INTO "CombinableButtonsVisibility"
  ("VisibleButtonAreaId", "SpacesTaken", "NonVisibleButtonAreaId", "CombinableWithButtonAreaId",
   "CanSplit", "SplitIntoButtonAreaId", "CanUnsplit", "UnsplitIntoButtonAreaId")
VALUES
  (2, 1, '20', '3,13', 0, '', 0, -1),   (3, 1, '20', '2', 0, '', 0, -1),
  (12, 1, '21', '13', 0, '', 0, -1),    (13, 1, '21', '12,14', 0, '', 0, -1),
  (20, 2, '2,3', '', 0, '', 0, -1),     (21, 2, '12,13', '', 0, '', 0, -1),
  (30, 1, '32', '', 0, '', -1, 32),     (31, 1, '32', '', 0, '', -1, 32),
  (32, 2, '30,31', '', -1, '', 0, -1),
  (40, 1, '99', '41', 0, '', 0, -1),    (41, 1, '99', '40', 0, '', 0, -1),
  (99, 2, '40,41', '', 0, '', 0, -1);
)sql");
        open(copy->folder());
        loadInto(QStringLiteral("COMBO-590"));
        return combinable();
    }

    // Held by the fixture so that the copy outlives loadRules and is still there while the test
    // uses the layout.
    std::unique_ptr<ScratchCopy> copy;
};

// The first test a pair picked in the window fails is the reason the shell gives.
TEST_F(CombinableButtonsPanelRulesTest, APickedPairThatMayNotCombineSaysWhy)
{
    using Refusal = ICombinableButtons::CombineRefusal;
    // The order of the tests shows in the doubles 5 and 6: they do not list each other either, yet
    // the reason expected is Spaces, so the space count is judged before the neighbours.
    const struct
    {
        const char *name;
        int first;
        int second;
        const char *allowedButtons;
        Refusal refusal;
    } cases[] = {
        {"mutual pair, covering key allowed", 1, 2, "All", Refusal::None},
        {"covering key 5 not in the list 1,2,3", 1, 2, "1,2,3", Refusal::NotOffered},
        {"2 is not listed by 12,13", 1, 4, "All", Refusal::NotNeighbours},
        {"a covering key without an area", 10, 11, "All", Refusal::NotNeighbours},
        {"two doubles take 4 spaces", 5, 6, "All", Refusal::Spaces},
    };
    CCombinableButtonsPanel &panel = loadRules();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_PanelInfo.AllowedCombinableButtons = QString::fromLatin1(c.allowedButtons);
        // The flags are set directly because Ctrl clicks could not select both doubles: 2 + 2
        // spaces pass the limit of 3, and the second click would start a new selection.
        for (int i = 1; i <= panel.LastAreaIndex(); ++i)
            panel.Area(i)->IsSelected = i == c.first || i == c.second;
        doc->m_nSelectedArea = c.second;
        EXPECT_EQ(panel.WhyNotCombinable(), c.refusal);
        EXPECT_EQ(panel.CanCombineSelection(), c.refusal == Refusal::None);
    }
}

TEST_F(CombinableButtonsPanelRulesTest, APairCombinesWhenTheyListEachOtherAndACoveringKeyIsAllowed)
{
    struct Case
    {
        const char *name;
        int first;
        int second;
        // Holds button numbers, not ids: the double with id 20 is number 5, so "1-8" allows it and
        // "1,2,3" does not.
        const char *allowedButtons;
        bool combinable;
    };
    // Pair 1, 4 is ids 2 and 13. Id 2 lists 13, but 13 lists only 12 and 14, so ids must be
    // compared whole: the "2" inside "12" is no match.
    const Case cases[] = {
        {"mutual pair, covering key allowed by All", 1, 2, "All", true},
        {"covering key 5 in the range 1-8", 1, 2, "1-8", true},
        {"covering key 5 not in the list 1,2,3", 1, 2, "1,2,3", false},
        {"the other way round", 2, 1, "All", true},
        {"2 is not listed by 12,13", 1, 4, "All", false},
        {"12 and 13 list each other", 3, 4, "All", true},
        {"two doubles take 4 spaces", 5, 6, "All", false},
        {"halves of one key, though they list nobody", 7, 8, "All", true},
        {"a covering key without an area", 10, 11, "All", false},
        {"an index past the keys", 1, 12, "All", false},
        {"index 0", 0, 1, "All", false},
    };
    CCombinableButtonsPanel &panel = loadRules();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is loaded once for all cases, so the allowed list has to be read anew at each
        // call.
        doc->m_PanelInfo.AllowedCombinableButtons = QString::fromLatin1(c.allowedButtons);
        EXPECT_EQ(panel.CanCombineButtons(c.first, c.second), c.combinable);
    }
}

TEST_F(CombinableButtonsPanelRulesTest, SelectionPredicatesFollowTheSelectedKeys)
{
    CCombinableButtonsPanel &panel = loadRules();
    // One half alone does not combine; both do, and then neither unsplits alone.
    select({7});
    EXPECT_FALSE(panel.CanCombineSelection());
    EXPECT_TRUE(panel.CanUnsplitButton(7));
    select({7, 8});
    EXPECT_TRUE(panel.CanCombineSelection());
    EXPECT_FALSE(panel.CanUnsplitButton(8));

    // A key that claims to split into nothing neither splits nor uncombines.
    select({9});
    // Id 32 covers 30 and 31 just as a double covers its keys, but its split flag is set with an
    // empty list, and that bars uncombining too.
    EXPECT_FALSE(panel.CanSplitButton(9));
    EXPECT_FALSE(panel.CanUncombineButton(9));
    EXPECT_FALSE(panel.CanUncombineSelection());
    // A double uncombines; indexes outside 1..N do not.
    EXPECT_TRUE(panel.CanUncombineButton(5));
    EXPECT_FALSE(panel.CanUncombineButton(0));
    EXPECT_FALSE(panel.CanUncombineButton(12));

    // Only 1 to 3 spaces may combine.
    EXPECT_EQ(panel.ParseAllowedSpaces(QStringLiteral("3, 1,x,3")), std::list<int>({0, 1, 3}));
    // The result does not fall below 0, so a list of negatives gives 0 and not -1.
    EXPECT_EQ(CCombinableButtonsPanel::MaxOfList({-4, -1}), 0);
    EXPECT_EQ(CCombinableButtonsPanel::MaxOfList({2, 7, 3}), 7);
}

// What the data cannot back stops the operation with the layout as it was.
TEST_F(CombinableButtonsPanelRulesTest, OperationsOnKeysTheDataCannotBackChangeNothing)
{
    CCombinableButtonsPanel &panel = loadRules();
    int events = 0;
    for (Event<> *event : {&panel.CombineButtonsEvent, &panel.UncombineButtonsEvent, &panel.SplitButtonsEvent,
                           &panel.UnsplitButtonsEvent})
        event->hook([&] { ++events; });
    select({10, 11});
    const std::vector<int> before = shown();
    // Cleared after loading and selecting, so that the final check sees only what the operations
    // did.
    doc->SetModifiedFlag(false);

    // Keys 10 and 11 name 99 as their cover, which has no area to show. Hiding them before finding
    // that out would leave a hole in the layout.
    panel.CombineSelectedButtons();
    panel.CombineButtons(10, 11);
    panel.CombineButtons(0, 1);
    panel.CombineButtons(1, 12);
    panel.UncombineButton(9);
    panel.UncombineButton(12);
    panel.SplitButton(9);
    // Key 1 is id 2, which is no half: its unsplit flag is 0 and its target -1.
    panel.UnsplitButton(1);
    panel.UnsplitButton(-3);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(selected(), std::vector<int>({10, 11}));
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
