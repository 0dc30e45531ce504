/*
 * Checks how comma-separated id lists become numbers, and how a panel uses them. The first tests
 * call the IdList functions directly: splitting into tokens, reading each token as a number, and
 * the extended form with ranges, All and None. The later ones go through a panel made by the
 * fixture, whose document and areas they change before asking again. They cover searching, merging
 * and comparing lists, the limits on All, and part counts reduced by excluded areas.
 */
#include "PanelFixture.h"

#include "virevevo/records/PanelLayoutPartData.h"
#include "virevevo/panel/areas/IdList.h"

namespace {

// EXPECT_EQ cannot take a bare braced list, because its type cannot be deduced and its commas
// would split the macro's arguments.
std::list<int> ids(std::initializer_list<int> values)
{
    return values;
}

TEST(IdList, TokensSkipEmptyPiecesAndKeepBlanks)
{
    EXPECT_EQ(IdList::Tokens(QStringLiteral(",,3,,5,")), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_TRUE(IdList::Tokens(QString()).isEmpty());
    EXPECT_TRUE(IdList::Tokens(QStringLiteral(",,,")).isEmpty());
    // Each token gives its leading number: blanks around 4 are ignored, 9a stops at the letter,
    // and x becomes 0 instead of being dropped.
    EXPECT_EQ(IdList::Parse(QStringLiteral(" 4 ,x,9a,-2,+3")), ids({4, 0, 9, -2, 3}));
    // A number too large for int stops at the largest int and does not wrap round.
    EXPECT_EQ(IdList::ToInt(QStringLiteral("99999999999999999999")), std::numeric_limits<int>::max());
}

struct ExtendedCase
{
    const char *text;
    int buttonCount;
    std::list<int> expected;
};

class IdListExtendedTest : public ::testing::TestWithParam<ExtendedCase>
{
};

TEST_P(IdListExtendedTest, RangesAllAndNone)
{
    const ExtendedCase &c = GetParam();
    EXPECT_EQ(IdList::ParseExtended(QString::fromLatin1(c.text), c.buttonCount), c.expected) << c.text;
}

// A reversed or open-ended range yields nothing. All replaces what came before it and ignores what
// follows, so "1,All" and "All,7" both give 1 to 5; None discards both sides in the same way. The
// words are case-sensitive: "all" is read as a plain token and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdListExtendedTest,
    ::testing::Values(ExtendedCase{"5-3", 10, {}}, ExtendedCase{"3-", 10, {}}, ExtendedCase{"2-4,2", 10, {2, 3, 4, 2}},
                      ExtendedCase{"3-6,9", 10, {3, 4, 5, 6, 9}}, ExtendedCase{"1,All", 5, {1, 2, 3, 4, 5}},
                      ExtendedCase{"All,7", 5, {1, 2, 3, 4, 5}}, ExtendedCase{"5,None,7", 5, {}},
                      ExtendedCase{"all", 5, {0}}, ExtendedCase{"All", 0, {}}, ExtendedCase{"2-All", 4, {}},
                      // Ranges never reach beyond the panel's buttons.
                      ExtendedCase{"-4", 5, {1, 2, 3, 4}}, ExtendedCase{"3-2000000000", 5, {3, 4, 5}}));

using PanelIdListTest = PanelFixture;

TEST_F(PanelIdListTest, SearchesAndComparesLists)
{
    makePanel(5);
    CPanelVirevevo &p = panel();
    EXPECT_FALSE(p.IsIdInList(0, QStringLiteral(",,,")));
    // The token x converts to 0 and so matches id 0, while a list of commas has no tokens to
    // match.
    EXPECT_TRUE(p.IsIdInList(0, QStringLiteral("x")));
    EXPECT_TRUE(p.IsIdInList(7, QStringLiteral("1, 7 ")));
    EXPECT_FALSE(p.IsIdInList(7, QStringLiteral("17,70")));

    // The merged ids come out sorted, with duplicates kept: 2 is in two lists and appears twice.
    EXPECT_EQ(p.CollectIdsFromLists({QStringLiteral("9,2"), QStringLiteral("2,5"), QStringLiteral(",,")}),
              ids({2, 2, 5, 9}));

    EXPECT_TRUE(p.AreListValuesEqual(ids({4, 4, 4})));
    EXPECT_FALSE(p.AreListValuesEqual(ids({4, 5})));
    EXPECT_FALSE(p.AreListValuesEqual(ids({4, 4, 5})));
    EXPECT_TRUE(p.AreListValuesEqual({}));
    EXPECT_TRUE(p.ListContains(ids({3, 8}), 8));
    EXPECT_FALSE(p.ListContains({}, 0));
}

TEST_F(PanelIdListTest, EngravableTextFollowsThePanelsList)
{
    makePanel(10);
    doc.m_PanelInfo.AllowedEngravableText = QStringLiteral("3-6,9");
    EXPECT_TRUE(panel().IsEngravableTextAllowed(4));
    EXPECT_TRUE(panel().IsEngravableTextAllowed(9));
    EXPECT_FALSE(panel().IsEngravableTextAllowed(7));

    // The list changes after the panel was built, so the answer has to come from the document's
    // current text.
    doc.m_PanelInfo.AllowedEngravableText = QStringLiteral("All");
    EXPECT_TRUE(panel().IsEngravableTextAllowed(10));
    EXPECT_FALSE(panel().IsEngravableTextAllowed(11));

    doc.m_PanelInfo.AllowedEngravableText.clear();
    EXPECT_FALSE(panel().IsEngravableTextAllowed(1));
}

TEST_F(PanelIdListTest, AllNeverReachesBeyondTheAreaArray)
{
    makePanel(3);
    // Raised only after the panel was made with three areas, so the count and the area array
    // disagree and the array must set the limit.
    doc.m_PanelInfo.NumButtons = 2000000000;
    EXPECT_EQ(panel().ParseIdListToStdList(QStringLiteral("All")), ids({1, 2, 3}));
}

TEST_F(PanelIdListTest, UnusedPartCountSubtractsExcludedAreasOfThePart)
{
    makePanel(4);
    for (int i = 1; i <= 4; ++i)
        area(i).ButtonId = i;
    area(1).IsVisible = area(1).IsHidden = 1;
    area(3).IsVisible = area(3).IsHidden = 1;
    area(2).IsHidden = 1; // not in the layout
    area(4).IsVisible = area(4).IsHidden = 1; // not in the part

    SPanelLayoutPartData part;
    part.PartCount = 6;
    part.AreaIds = QStringLiteral("1,2,3");
    // Only areas 1 and 3 are in the part, visible and hidden at once, so 6 - 2 = 4. With a count
    // of 1 the result is -1: it is not held at zero, and callers must expect a negative number.
    EXPECT_EQ(panel().GetUnusedPartCount(part), 4);
    part.PartCount = 1;
    EXPECT_EQ(panel().GetUnusedPartCount(part), -1);
}

} // namespace
