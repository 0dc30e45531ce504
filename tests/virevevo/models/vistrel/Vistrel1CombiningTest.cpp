#include "Vistrel1Fixture.h"

#include "virevevo/panel/capabilities/ButtonCombining.h"

#include <functional>

namespace {

using Vistrel1Combining = Vistrel1Fixture;

// Two short areas of one kind combine only into the long area whose components they
// are: not with an odd sum, not a cap with a text area, not a pair whose sum another
// long area has, and one above the other only while both companion text areas show.
TEST_F(Vistrel1Combining, WhichPairsCombine)
{
    struct Case
    {
        const char *name;
        int first;
        int second;
        std::function<void()> prepare;
        bool combines;
    };
    const Case cases[] = {
        {"two caps side by side", 91, 92, [] {}, true},
        {"two text areas", 1, 2, [] {}, true},
        {"one above the other", 93, 96, [] {}, true},
        {"an odd sum", 91, 92, [&] { cap(91).ComboId = 3; cap(92).ComboId = 4; cap(106).ComboId = 7; }, false},
        {"a cap and a text area", 91, 2, [] {}, false},
        {"no long area", 91, 95, [] {}, false},
        {"a sum that names another pair's long cap", 93, 97, [&] { cap(97).ComboId = 98; }, false},
        {"a companion hidden", 93, 96, [&] { cap(6).IsVisible = 0; }, false},
        {"beyond the areas", 91, 400, [] {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanelVistrel1 &p = loadVistrel();
        c.prepare();
        EXPECT_EQ(p.CanCombineButtons(c.first, c.second), c.combines);
        if (p.Area(c.second)) {
            click(c.first);
            click(c.second, true);
            EXPECT_EQ(p.CanCombineSelection(), c.combines);
        }
    }
}

// Combining selects the long area alone and makes it current with the smaller tab order;
// it takes the pair's colour when both have the same. One above the other, the long
// cap's text area takes the place of the two. Uncombining goes back and selects the two.
TEST_F(Vistrel1Combining, CombiningAndUncombining)
{
    CPanelVistrel1 &p = loadVistrel();
    cap(91).CapColor = cap(92).CapColor = {155, 9, 9};
    cap(93).CapColor = {20, 99, 177};
    doc->SetModifiedFlag(false);
    click(91);
    click(92, true);
    // Caps combine by the cap commands, which every combining panel answers alike.
    IButtonCombining &caps = *As<IButtonCombining>(&panel());
    caps.CombineSelectedButtons();
    EXPECT_EQ(selected(), std::vector<int>{106});
    EXPECT_EQ(doc->m_nSelectedArea, 106);
    EXPECT_EQ(p.SelectCount(), 1);
    EXPECT_FALSE(cap(91).IsVisible || cap(92).IsVisible);
    EXPECT_TRUE(cap(106).IsVisible);
    EXPECT_EQ(cap(106).TabOrder, 21);
    EXPECT_EQ(cap(106).CapColor, (RgbColor{155, 9, 9}));
    EXPECT_TRUE(doc->IsModified());

    EXPECT_TRUE(caps.CanUncombineSelection());
    caps.UncombineSelectedButtons();
    EXPECT_EQ(selected(), (std::vector<int>{91, 92}));
    EXPECT_EQ(doc->m_nSelectedArea, 0);
    EXPECT_EQ(p.SelectCount(), 2);
    EXPECT_FALSE(cap(106).IsVisible);
    EXPECT_EQ(cap(106).TabOrder, 0);

    // Red and blue: the long cap keeps its own colour.
    const RgbColor own = cap(111).CapColor;
    p.CombineButtons(93, 96);
    EXPECT_EQ(cap(111).CapColor, own);
    EXPECT_FALSE(cap(3).IsVisible || cap(6).IsVisible);
    EXPECT_TRUE(cap(21).IsVisible);
    EXPECT_EQ(cap(21).TabOrder, 3);
    p.UncombineButton(111);
    EXPECT_TRUE(cap(3).IsVisible && cap(6).IsVisible && cap(93).IsVisible && cap(96).IsVisible);
    EXPECT_FALSE(cap(21).IsVisible || cap(111).IsVisible);
}

// Only a long area with both its components splits; several long areas for one pair
// warn and take the last.
TEST_F(Vistrel1Combining, UncombiningNeedsBothComponentsAndDuplicatesWarn)
{
    CPanelVistrel1 &p = loadVistrel();
    for (const auto &[index, splits] : {std::pair{106, true}, {111, true}, {91, false}, {1, false}, {400, false}})
        EXPECT_EQ(p.CanUncombineButton(index), splits) << index;
    cap(92).ComboId = 0;
    EXPECT_FALSE(p.CanUncombineButton(106));
    EXPECT_FALSE(p.CanCombineSelection());
    click(92);
    int first = -1, second = -1;
    EXPECT_FALSE(p.GetFirstTwoSelected(&first, &second));
    EXPECT_EQ(first, 0);

    loadVistrel();
    cap(108).ComboId = 202;
    cap(108).TopLeftComboId = 100;
    vistrel().CombineButtons(91, 92);
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Multiple matches")));
    EXPECT_TRUE(cap(108).IsVisible);
    EXPECT_FALSE(cap(106).IsVisible);
}

// Hiding takes the selected caps out and shows their derived text areas; the selection
// count drops to 0 while the current area stays. Unhiding shows every hidden cap and
// hides every derived text area of the caps side by side.
TEST_F(Vistrel1Combining, HidingAndUnhidingCaps)
{
    CPanelVistrel1 &p = loadVistrel();
    EXPECT_FALSE(p.CanHideSelectedCaps());
    // The long cap over 93 and 96, selected alone, then two short caps.
    p.CombineButtons(93, 96);
    click(91, true);
    click(94, true);
    EXPECT_TRUE(p.CanHideSelectedCaps());
    click(1, true);
    EXPECT_FALSE(p.CanHideSelectedCaps());
    click(1, true);
    const int current = doc->m_nSelectedArea;
    doc->SetModifiedFlag(false);

    p.HideSelectedCaps();
    EXPECT_EQ(p.SelectCount(), 0);
    EXPECT_EQ(doc->m_nSelectedArea, current);
    EXPECT_TRUE(doc->IsModified());
    for (const int hidden : {91, 94, 111}) {
        EXPECT_TRUE(cap(hidden).IsHidden) << hidden;
        EXPECT_FALSE(cap(hidden).IsVisible || cap(hidden).IsSelected) << hidden;
    }
    // The derived areas of 91 and 94; none for 111, one above the other.
    EXPECT_TRUE(cap(169).IsVisible && cap(172).IsVisible);
    EXPECT_FALSE(cap(170).IsVisible || cap(171).IsVisible);

    cap(175).IsVisible = 1;
    p.UnhideAllButtons();
    for (const int shown : {91, 94, 111})
        EXPECT_TRUE(cap(shown).IsVisible && !cap(shown).IsHidden) << shown;
    for (int derived = 169; derived <= 188; ++derived)
        EXPECT_FALSE(cap(derived).IsVisible) << derived;
}

// A colour goes to every selected cap; with nothing selected the layout is still
// marked modified.
TEST_F(Vistrel1Combining, CapColours)
{
    CPanelVistrel1 &p = loadVistrel();
    doc->SetModifiedFlag(false);
    p.SetSelectedCapColor({253, 205, 38});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(cap(91).CapColor, (RgbColor{177, 170, 152}));
    click(91);
    click(105, true);
    p.SetSelectedCapColor({253, 205, 38});
    EXPECT_EQ(cap(91).CapColor, (RgbColor{253, 205, 38}));
    EXPECT_EQ(cap(105).CapColor, (RgbColor{253, 205, 38}));
    EXPECT_EQ(cap(92).CapColor, (RgbColor{177, 170, 152}));
}

} // namespace
