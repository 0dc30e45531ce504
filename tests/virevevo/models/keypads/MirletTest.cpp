#include "ModelFamilyFixture.h"
#include "ModelClassName.h"

#include <algorithm>
#include <tuple>

#include "virevevo/models/keypads/PanelMirlet.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/picking/MouseFlags.h"
#include "virevevo/panel/PanelFactory.h"

namespace {

// HULVAN-9 of the sample: ten positions, two a row, each a long cap 3j + 1 and its small
// caps 3j + 2 and 3j + 3; the third position (7, 8, 9) starts with its small caps shown,
// the others with their long caps; 31 and 32 are text areas.
class MirletFixture : public ModelFamilyFixture
{
protected:
    MirletFixture() { load(QStringLiteral("HULVAN-9")); }

    CPanelMirlet &keypad() { return dynamic_cast<CPanelMirlet &>(panel()); }
    IButtonCombining &combining() { return *As<IButtonCombining>(&panel()); }

    // A release over the middle of area i, with the view's key flags.
    void click(int i, unsigned flags = 0)
    {
        RECT r = area(i).Rect;
        panel().ScaleRectForDisplay(&r);
        panel().OnButtonUp(flags, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
    }
    void controlClick(int i) { click(i, MouseFlags::MkControl); }

    QList<int> picked()
    {
        QList<int> indexes;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (area(i).IsSelected)
                indexes << i;
        }
        return indexes;
    }

    // The three flags of a position's caps: in the layout, area state, picked.
    struct Flags
    {
        int visible;
        int hidden;
        int selected;
        friend bool operator==(const Flags &, const Flags &) = default;
    };
    Flags flags(int i) { return {area(i).IsVisible, area(i).IsHidden, area(i).IsSelected}; }
    void expectLongCapShown(int longCap, bool picked)
    {
        EXPECT_EQ(flags(longCap), (Flags{1, 0, picked ? 1 : 0})) << longCap;
        EXPECT_EQ(flags(longCap + 1), (Flags{0, 1, 0})) << longCap + 1;
        EXPECT_EQ(flags(longCap + 2), (Flags{0, 1, 0})) << longCap + 2;
    }
    void expectSmallCapsShown(int longCap)
    {
        EXPECT_EQ(flags(longCap), (Flags{0, 1, 0})) << longCap;
        EXPECT_EQ(flags(longCap + 1), (Flags{1, 0, 0})) << longCap + 1;
        EXPECT_EQ(flags(longCap + 2), (Flags{1, 0, 0})) << longCap + 2;
    }
};

using MirletModelTest = MirletFixture;
using MirletPickingTest = MirletFixture;
using MirletCombiningTest = MirletFixture;
using MirletOrderTest = MirletFixture;

TEST_F(MirletModelTest, TheSampleKeypadStartsWithItsLongCapsButOnePosition)
{
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelMirlet>());
    EXPECT_EQ(doc->m_PanelInfo.ClassID, 12);
    ASSERT_EQ(panel().AreaArraySize(), 33);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 337);
    EXPECT_EQ(panel().GetPanelImageId(), 337);
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(dynamic_cast<const CAreaMirlet *>(&area(i)), nullptr);
        EXPECT_TRUE(area(i).IsButton);
        EXPECT_EQ(area(i).IsHidden, 0);
        const bool longCap = i % 3 == 1;
        EXPECT_EQ(area(i).IsVisible != 0, (i >= 7 && i <= 9) ? !longCap : longCap);
        // A cap counts while it is shown.
        EXPECT_EQ(area(i).IsBlank(), area(i).IsVisible != 0);
    }
    for (const int text : {31, 32}) {
        EXPECT_FALSE(area(text).IsButton) << text;
        EXPECT_TRUE(area(text).IsVisible) << text;
    }
}

// The four tests, on given areas and on what the mouse picked.
TEST_F(MirletPickingTest, TheCombineAndUncombineTestsAsTables)
{
    const struct
    {
        int first, second;
        bool can;
    } pairs[] = {{2, 3, true},   {3, 2, true},   {29, 30, true}, {1, 2, false}, {3, 4, false},  {2, 2, false},
                 {0, 3, false},  {2, 0, false},  {32, 33, false}, {31, 32, false}, {5, 9, false}};
    for (const auto &p : pairs)
        EXPECT_EQ(combining().CanCombineButtons(p.first, p.second), p.can) << p.first << "," << p.second;
    const std::pair<int, bool> longCaps[] = {{1, true}, {28, true}, {2, false}, {0, false}, {31, false}, {33, false}};
    for (const auto &[index, can] : longCaps)
        EXPECT_EQ(combining().CanUncombineButton(index), can) << index;
    // A long cap is merged and leaves the order itself; a small cap leaves it only with
    // its position; a text area is single and leaves it alone.
    using Role = IButtonCombining::Role;
    const std::tuple<int, Role, bool> roles[] = {
        {1, Role::Merged, false}, {2, Role::Single, true}, {30, Role::Single, true}, {31, Role::Single, false}};
    for (const auto &[index, role, withPosition] : roles) {
        EXPECT_EQ(combining().RoleOf(index), role) << index;
        EXPECT_EQ(combining().IsExcludedOnlyWithItsButton(index), withPosition) << index;
    }

    // Position 4 (13, 14, 15) shows its small caps as well, for picks in two positions.
    combining().UncombineButton(13);
    const struct
    {
        const char *what;
        std::vector<std::pair<int, bool>> clicks; // area, with Control
        bool combine;
        bool uncombine;
    } picks[] = {
        {"two small caps of a position", {{8, true}, {9, true}}, true, false},
        {"small caps of two positions", {{9, true}, {14, true}}, false, false},
        {"one small cap", {{8, false}}, true, false},
        {"one long cap", {{1, false}}, false, true},
        {"two long caps", {{1, true}, {4, true}}, false, false},
        {"a text area", {{31, false}}, false, false},
        {"nothing", {}, false, false},
    };
    for (const auto &c : picks) {
        SCOPED_TRACE(c.what);
        panel().OnButtonUp(0, -5, -5, nullptr); // a miss clears the picks

        for (const auto &[index, control] : c.clicks)
            click(index, control ? unsigned(MouseFlags::MkControl) : 0u);
        EXPECT_EQ(combining().CanCombineSelection(), c.combine);
        EXPECT_EQ(combining().CanUncombineSelection(), c.uncombine);
    }
}

TEST_F(MirletPickingTest, ControlAddsAndRemovesAPlainClickReplacesAndAMissClears)
{
    click(1);
    EXPECT_EQ(picked(), QList<int>({1}));
    EXPECT_EQ(doc->m_nSelectedArea, 1);
    controlClick(4);
    controlClick(8);
    EXPECT_EQ(picked(), QList<int>({1, 4, 8}));
    EXPECT_EQ(keypad().PickCount(), 3);
    EXPECT_EQ(doc->m_nSelectedArea, 8);
    // Taking a pick back leaves the selection where it was.
    controlClick(1);
    EXPECT_EQ(picked(), QList<int>({4, 8}));
    EXPECT_EQ(keypad().PickCount(), 2);
    EXPECT_EQ(doc->m_nSelectedArea, 8);

    click(9);
    EXPECT_EQ(picked(), QList<int>({9}));
    EXPECT_EQ(keypad().PickCount(), 1);
    EXPECT_EQ(doc->m_nSelectedArea, 9);

    // A cap out of the layout is not picked: its long cap's click is a miss there.
    RECT hiddenLong = area(7).Rect;
    panel().ScaleRectForDisplay(&hiddenLong);
    panel().OnButtonUp(0, hiddenLong.left + 1, hiddenLong.top + 1, nullptr);
    EXPECT_TRUE(picked().isEmpty());

    for (const QPoint miss : {QPoint(3, 3), QPoint(-5, 40), QPoint(400, 40)}) {
        click(1);
        panel().OnButtonUp(0, miss.x(), miss.y(), nullptr);
        EXPECT_TRUE(picked().isEmpty()) << miss.x() << "," << miss.y();
        EXPECT_EQ(doc->m_nSelectedArea, 0);
        EXPECT_EQ(keypad().PickCount(), 0);
    }

    // Each pick repaints its cap with ten pixels around it at least: its outline stands
    // out further.
    view.invalidated.clear();
    click(1);
    RECT r = area(1).Rect;
    panel().ScaleRectForDisplay(&r);
    EXPECT_TRUE(std::any_of(view.invalidated.begin(), view.invalidated.end(), [&](const RECT &repainted) {
        return repainted.left <= r.left - 10 && repainted.top <= r.top - 10 && repainted.right >= r.right + 10
               && repainted.bottom >= r.bottom + 10;
    }));
}

TEST_F(MirletCombiningTest, CombineThenUncombineSwapTheFlagsAndMarkTheLayout)
{
    controlClick(8);
    controlClick(9);
    keypad().CombineSelectedButtons();
    expectLongCapShown(7, true);
    EXPECT_EQ(doc->m_nSelectedArea, 0);
    EXPECT_EQ(keypad().PickCount(), 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_GT(view.count(QStringLiteral("UpdateAllViews")), 0);

    doc->SetModifiedFlag(false);
    click(7);
    keypad().UncombineSelectedButtons();
    expectSmallCapsShown(7);
    EXPECT_EQ(doc->m_nSelectedArea, 0);
    EXPECT_EQ(keypad().PickCount(), 0);
    EXPECT_TRUE(doc->IsModified());

    // On given areas, and the engravable areas' combine of one picked small cap.
    combining().UncombineButton(1);
    expectSmallCapsShown(1);
    combining().CombineButtons(3, 2);
    expectLongCapShown(1, true);
    click(9);
    keypad().CombineEngravableAreas();
    expectLongCapShown(7, true);
}

// Whoever calls, an operation whose test fails changes nothing: no index outside the
// rows reaches the areas.
TEST_F(MirletCombiningTest, AnOperationWhoseTestFailsChangesNothing)
{
    const auto before = [this] {
        std::vector<Flags> all;
        for (int i = 1; i <= 32; ++i)
            all.push_back(flags(i));
        return all;
    }();
    combining().CombineButtons(31, 32);
    combining().CombineButtons(0, 1);
    combining().CombineButtons(1, 2);
    combining().UncombineButton(33);
    combining().UncombineButton(31);
    combining().UncombineButton(8);
    keypad().CombineSelectedButtons();
    keypad().UncombineSelectedButtons();
    keypad().CombineEngravableAreas();
    click(1);
    keypad().CombineSelectedButtons();
    click(8);
    keypad().UncombineSelectedButtons();
    panel().OnButtonUp(0, -5, -5, nullptr);
    for (int i = 1; i <= 32; ++i)
        EXPECT_EQ(flags(i), before[std::size_t(i - 1)]) << i;
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(MirletCombiningTest, ASavedLayoutReopensWithItsCaps)
{
    combining().UncombineButton(1);
    combining().CombineButtons(8, 9);
    area(2).TextLine1 = QStringLiteral("UP");
    saveAndReopen(QStringLiteral("combined.egr"));
    expectSmallCapsShown(1);
    expectLongCapShown(7, false);
    // A position never changed keeps the area states of a new layout, all 0.
    EXPECT_EQ(flags(4), (Flags{1, 0, 0}));
    EXPECT_EQ(flags(5), (Flags{0, 0, 0}));
    EXPECT_EQ(area(2).TextLine1, "UP");
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelMirlet>());
}

// Long caps and small caps are two parts, two small caps to a part; the summary is for
// one panel and leaves the order alone.
TEST_F(MirletOrderTest, PartsCountLongCapsAndPairsOfSmallCaps)
{
    EXPECT_EQ(doc->m_PanelInfo.ModelId, "LONGCAP-9 (10)/ SMALLCAP-9 (20)");
    // Positions 0 and 1 long, 2 and 3 small, the rest excluded.
    combining().UncombineButton(10);
    for (int i = 13; i <= 30; ++i)
        area(i).IsHidden = 1;
    doc->m_OrderInfo.Quantity = 3;
    EXPECT_EQ(panel().BuildLayoutParts(3), "6 : LONGCAP-9 (10)\r\n6 : SMALLCAP-9 (20)");
    EXPECT_EQ(doc->m_nTotalParts, 12);
    EXPECT_EQ(panel().GetPartsSummary(), "LONGCAP-9:2,SMALLCAP-9:2");
    EXPECT_EQ(doc->m_OrderInfo.Quantity, 3);
    EXPECT_EQ(doc->m_nTotalParts, 12);

    area(1).IsHidden = area(4).IsHidden = 1;
    EXPECT_EQ(panel().BuildLayoutParts(1), "2 : SMALLCAP-9 (20)");
    EXPECT_EQ(panel().GetPartsSummary(), "SMALLCAP-9:2");
    area(8).IsHidden = 1; // a lone small cap makes no part
    EXPECT_EQ(panel().BuildLayoutParts(1), "1 : SMALLCAP-9 (20)");
    area(1).IsHidden = 0;
    EXPECT_EQ(panel().GetPartsSummary(), "LONGCAP-9:1,SMALLCAP-9:1");
    for (int i = 1; i <= 12; ++i)
        area(i).IsHidden = 1;
    EXPECT_EQ(panel().BuildLayoutParts(1), "");
    EXPECT_EQ(doc->m_nTotalParts, 0);
}

// Two lines on a long cap; one on a small cap or a text area, whose stacked lines go.
TEST_F(MirletOrderTest, TheTextDialogAllowsTwoLinesOnALongCapOnly)
{
    const std::pair<int, int> lines[] = {{1, 2}, {28, 2}, {8, 1}, {30, 1}, {31, 1}, {32, 1}};
    for (const auto &[index, count] : lines) {
        area(index).IsVertical = 1;
        CAreaVirevevo copy = area(index);
        EXPECT_EQ(panel().SetInputDlgLineCount(copy), count) << index;
        EXPECT_EQ(area(index).IsVertical, count == 2 ? 1 : 0) << index;
    }
    CAreaVirevevo spare;
    EXPECT_EQ(panel().SetInputDlgLineCount(spare), 2);
}

} // namespace
