#include "Bexol10Fixture.h"
#include "ModelClassName.h"

#include "virevevo/models/bexol10/PanelBexol10.h"
#include "virevevo/panel/PanelFactory.h"

namespace {

using Bexol10ModelTest = Bexol10Fixture;

constexpr std::uint32_t left(int type) { return std::uint32_t(type); }
constexpr std::uint32_t right(int type) { return std::uint32_t(type) << 16; }

// A new layout takes its parts from the finish's initially visible rows; the picture
// follows the bezel colour, and a colour without a picture of its own keeps the one set.
TEST_F(Bexol10ModelTest, ANewLayoutTakesItsPartsAndPictureFromTheFinish)
{
    struct Case
    {
        const char *model;
        int finish;
        int code;
        std::vector<int> positions;
        int picture;
    };
    const Case cases[] = {
        {"BEXOL-10", 0, 66, range(1, 12), 508},
        {"BEXOL-10", 14002, 32, {13, 14, 15, 21, 22}, 512},
        {"BEXOL-10", 14003, 66, range(1, 12), 514},
        {"BEXOL-10", 14004, 66, range(1, 12), 77},
        {"WEMBOR-2", 0, 66, range(1, 12), 508},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.finish));
        CPanelBexol10 &p = loadBexol10(c.finish, QString::fromLatin1(c.model));
        EXPECT_EQ(PanelFactory::RegisteredClassName(p), classNameOf<CPanelBexol10>());
        EXPECT_EQ(p.GetConfigurationCode(), c.code);
        EXPECT_EQ(doc->m_PanelInfo.NumButtons, int(c.positions.size()));
        EXPECT_EQ(positions(), c.positions);
        // Every master stays in the panel; only the positions are in the layout.
        ASSERT_EQ(p.AreaArraySize(), 23);
        for (int m = 1; m <= 22; ++m)
            EXPECT_EQ(p.Master(m)->IsVisible != 0,
                      std::find(c.positions.begin(), c.positions.end(), m) != c.positions.end())
                << m;
        if (c.finish == 14004) {
            doc->m_PanelInfo.PanelImageResId = 77;
            p.SetPanelBitmapId();
        }
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, c.picture);
    }
}

// The caps of the part that leaves lose their texts and exclusion; the other column
// keeps its caps; asking for the type a column has, or for no part's type, changes
// nothing, the layout's modified mark included.
TEST_F(Bexol10ModelTest, SwitchingAColumnShowsTheArrivingPart)
{
    CPanelBexol10 &p = loadBexol10();
    for (int i = 1; i <= 12; ++i)
        area(i).TextLine1 = QStringLiteral("CAP %1").arg(i);
    area(2).TextLine2 = QStringLiteral("LOW");
    area(3).IsHidden = 1;
    doc->SetModifiedFlag(false);

    p.OnSwitchParts(left(3));
    EXPECT_EQ(doc->m_PanelInfo.NumButtons, 9);
    EXPECT_EQ(positions(), joined({13, 14, 15}, range(7, 12)));
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(p.Master(m)->TextLine1.isEmpty());
        EXPECT_TRUE(p.Master(m)->TextLine2.isEmpty());
        EXPECT_EQ(p.Master(m)->IsHidden, 0);
        EXPECT_EQ(p.Master(m)->IsVisible, 0);
    }
    EXPECT_EQ(area(4).TextLine1, "CAP 7");
    EXPECT_TRUE(doc->IsModified());

    for (const std::uint32_t same : {left(3), right(6), left(4), right(7), std::uint32_t(0)}) {
        SCOPED_TRACE(same);
        doc->SetModifiedFlag(false);
        p.OnSwitchParts(same);
        EXPECT_EQ(positions(), joined({13, 14, 15}, range(7, 12)));
        EXPECT_EQ(area(4).TextLine1, "CAP 7");
        EXPECT_FALSE(doc->IsModified());
    }

    p.OnSwitchParts(right(2));
    EXPECT_EQ(positions(), (std::vector<int>{13, 14, 15, 21, 22}));
    EXPECT_EQ(p.GetConfigurationCode(), 32);
    // Switching back shows empty caps.
    p.OnSwitchParts(left(6));
    EXPECT_EQ(positions(), joined(range(1, 6), {21, 22}));
    EXPECT_TRUE(area(1).TextLine1.isEmpty());
}

// The codes are the two types' digits; a column's caps are excluded together, each
// inverted on its own, and only that column's.
TEST_F(Bexol10ModelTest, ColumnsAreCodedAndExcludedAsAWhole)
{
    CPanelBexol10 &p = loadBexol10();
    EXPECT_EQ(p.GetConfigurationCode(), 66);
    p.OnSwitchParts(right(3));
    EXPECT_EQ(p.GetConfigurationCode(), 63);
    p.OnSwitchParts(left(2) | right(2));
    EXPECT_EQ(p.GetConfigurationCode(), 22);

    struct Case
    {
        int leftType;
        std::vector<int> toggled;
    };
    const Case cases[] = {{3, range(4, 9)}, {6, range(1, 6)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.leftType);
        p.OnSwitchParts(left(c.leftType) | right(6));
        const int n = doc->m_PanelInfo.NumButtons;
        for (int i = 1; i <= n; ++i)
            area(i).IsHidden = i == c.toggled.front() ? 1 : 0;
        doc->SetModifiedFlag(false);
        p.ToggleColumnButtons(4);
        for (int i = 1; i <= n; ++i) {
            const bool inColumn = std::find(c.toggled.begin(), c.toggled.end(), i) != c.toggled.end();
            EXPECT_EQ(area(i).IsHidden, inColumn && i != c.toggled.front() ? 1 : 0) << i;
        }
        EXPECT_FALSE(doc->IsModified());
        const bool leftToggled = c.toggled.front() == 1;
        EXPECT_EQ(p.IsLeftColumnExcluded(), leftToggled);
        EXPECT_EQ(p.IsRightColumnExcluded(), !leftToggled);
    }
    int first = -1, last = -1;
    p.GetRightColumnRange(&first, &last);
    EXPECT_EQ(std::pair(first, last), std::pair(7, 12));
}

// The part list, the automation's bill of materials and the ordered caps, from the
// finish's part numbers or, without them, the default texts.
TEST_F(Bexol10ModelTest, PartsFollowTheColumnsAndTheFinish)
{
    struct Case
    {
        const char *name;
        int finish;
        int leftType;
        int rightType;
        std::vector<int> excluded;
        int quantity;
        QString parts;
        int total;
        QString summary;
    };
    const Case cases[] = {
        {"quantity 3", 14001, 6, 2, {}, 3, "3 : BX10-1 Single\r\n3 : BX10-3 Triple", 6, "BX10-1:1, BX10-3:1"},
        {"an excluded cap", 14001, 6, 2, {7}, 3, "3 : BX10-1 Single", 3, "BX10-1:1"},
        {"no finish row", 14004, 6, 2, {}, 3, "", 0, "Single:1, Triple:1"},
        {"two doubles", 14001, 3, 3, {}, 1, "2 : BX10-2 Double", 2, "BX10-2:2"},
        {"a whole id", 14002, 3, 3, {}, 1, "2 : BX10-2A", 2, "BX10-2A:2"},
        {"no quantity", 14001, 6, 6, {}, 0, "", 0, "BX10-1:2"},
        {"all excluded", 14001, 6, 6, {1, 12}, 1, "", 0, ""},
    };
    CPanelBexol10 &p = loadBexol10();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_PanelInfo.BezelFinishId = c.finish;
        p.OnSwitchParts(left(c.leftType) | right(c.rightType));
        for (int i = 1; i <= doc->m_PanelInfo.NumButtons; ++i)
            area(i).IsHidden = std::find(c.excluded.begin(), c.excluded.end(), i) != c.excluded.end();
        doc->m_nTotalParts = -1;
        EXPECT_EQ(p.BuildLayoutParts(c.quantity), c.parts);
        EXPECT_EQ(doc->m_nTotalParts, c.total);
        doc->m_nTotalParts = -1;
        EXPECT_EQ(p.GetPartsSummary(), c.summary);
        EXPECT_EQ(doc->m_nTotalParts, -1);
    }

    // Six singles, one excluded, and three doubles: eight caps to order.
    p.OnSwitchParts(left(6) | right(3));
    for (int i = 1; i <= 9; ++i)
        area(i).IsHidden = i == 2;
    EXPECT_EQ(p.CountOrderedButtons(), 8);
}

// Text limits of the keypad's caps: seven characters on a cap, none elsewhere.
// Every cap shown takes text where the model allows text on "All" its areas, whatever
// part shows it: the tall caps are numbered past the count of caps shown.
TEST_F(Bexol10ModelTest, EveryPartsCapsTakeText)
{
    CPanelBexol10 &p = loadBexol10();
    ASSERT_EQ(doc->m_PanelInfo.AllowedEngravableText, "All");
    for (const std::uint32_t parts : {left(3) | right(6), left(2) | right(3), left(6) | right(2)}) {
        SCOPED_TRACE(parts);
        p.OnSwitchParts(parts);
        for (int i = 1; i <= doc->m_PanelInfo.NumButtons; ++i)
            EXPECT_TRUE(p.IsEngravableTextAllowed(area(i).PanelButtonNumber)) << "position " << i;
    }
    // A list of numbers allows those only.
    doc->m_PanelInfo.AllowedEngravableText = QStringLiteral("1,13");
    EXPECT_TRUE(p.IsEngravableTextAllowed(13));
    EXPECT_FALSE(p.IsEngravableTextAllowed(14));
}

TEST_F(Bexol10ModelTest, CapsTakeSevenCharactersALine)
{
    CPanelBexol10 &p = loadBexol10();
    EXPECT_EQ(p.GetMaxCharsPerLine(1), 7);
    area(2).IsButton = 0;
    EXPECT_EQ(p.GetMaxCharsPerLine(2), 0);
    EXPECT_EQ(p.GetMaxTextHeight(1), 80);
    EXPECT_EQ(p.GetLineGap(), 80);
}

} // namespace
