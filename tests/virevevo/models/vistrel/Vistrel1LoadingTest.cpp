#include "Vistrel1Fixture.h"
#include "ModelClassName.h"

#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/panel/text/FontSizeChooser.h"
#include "virevevo/panel/PanelFactory.h"

namespace {

using Vistrel1Loading = Vistrel1Fixture;

std::string str(const RECT &r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

#define EXPECT_RECT(actual, ...) EXPECT_TRUE((actual) == (RECT{__VA_ARGS__})) << str(actual)

// The rows land at their numbers moved onto the picture, the cut paths stay on the
// faceplate, and every cap that is not one above the other gets a derived text area
// from 169 on, over its widened cut path.
TEST_F(Vistrel1Loading, ANewLayoutPlacesTheRowsAndDerivesTextAreasFromTheCaps)
{
    CPanelVistrel1 &p = loadVistrel();
    EXPECT_EQ(PanelFactory::RegisteredClassName(p), classNameOf<CPanelVistrel1>());
    EXPECT_EQ(p.AreaArraySize(), 240);
    EXPECT_EQ(doc->m_PanelInfo.NumButtons, 188);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 188);
    EXPECT_EQ(p.DefaultTextHeight(), 80);
    EXPECT_EQ(p.GetLineGap(), 30);
    EXPECT_TRUE(p.GetPartsSummary().isEmpty());

    const CAreaVistrel1 &text = cap(1);
    EXPECT_RECT(text.Rect, 290, -1550, 810, -1800);
    EXPECT_RECT(text.UpperRect, 290, -1550, 810, -1675);
    EXPECT_RECT(text.LowerRect, 290, -1675, 810, -1800);
    EXPECT_EQ(text.ComboId, 300);
    EXPECT_EQ(text.TabOrder, 1);
    EXPECT_TRUE(text.IsVisible);
    EXPECT_EQ(text.CombineGroupId, -1);

    const CAreaVistrel1 &shortCap = cap(91);
    EXPECT_RECT(shortCap.HitRect, 380, -1850, 720, -2150);
    EXPECT_RECT(shortCap.CutPath, 230, -400, 610, -740);
    EXPECT_TRUE(shortCap.IsButton);
    EXPECT_TRUE(shortCap.IsVisible);
    EXPECT_EQ(shortCap.ComboId, 100);
    EXPECT_FALSE(cap(106).IsVisible);
    EXPECT_EQ(cap(106).TopLeftComboId, 100);

    struct Derived
    {
        int index;
        int capIndex;
        RECT rect;
    };
    // 380 wide cut paths grow by 57 a side, the long caps' 1135 by 114.
    const Derived derived[] = {
        {169, 91, {303, -1830, 797, -2170}},
        {183, 105, {1813, -4710, 2307, -5050}},
        {184, 106, {246, -1830, 1609, -2170}},
        {188, 110, {246, -4710, 1609, -5050}},
    };
    for (const Derived &d : derived) {
        SCOPED_TRACE(d.index);
        const CAreaVistrel1 &a = cap(d.index);
        EXPECT_RECT(a.Rect, d.rect.left, d.rect.top, d.rect.right, d.rect.bottom);
        EXPECT_TRUE(a.HitRect == cap(d.capIndex).HitRect);
        EXPECT_EQ(a.PanelButtonNumber, d.index);
        EXPECT_EQ(a.ButtonId, d.index);
        EXPECT_EQ(a.ComboId, cap(d.capIndex).ComboId);
        EXPECT_EQ(a.TopLeftComboId, cap(d.capIndex).TopLeftComboId);
        EXPECT_EQ(a.TabOrder, cap(d.capIndex).TabOrder);
        EXPECT_FALSE(a.IsButton);
        EXPECT_FALSE(a.IsVisible);
        EXPECT_TRUE(a.CanVisibilityChange);
        // Two lines allowed: halves.
        EXPECT_EQ(a.UpperRect.bottom, a.Rect.top - (a.Rect.top - a.Rect.bottom) / 2);
        EXPECT_DOUBLE_EQ(a.ArialFontHeightMM, 2.0);
    }
    // The caps one above the other get none: the derived numbers end at 188.
    EXPECT_EQ(p.Area(189)->PanelButtonNumber, 0);
}

// The kinds of area, from the cap rectangle alone.
TEST_F(Vistrel1Loading, KindsOfAreaFollowTheCapRectangle)
{
    CPanelVistrel1 &p = loadVistrel();
    struct Case
    {
        int wide;
        int high;
        bool vertical;
        bool longCap;
    };
    const Case cases[] = {
        {300, 700, true, true}, {700, 300, false, true}, {300, 300, false, false},
        {351, 300, false, true}, {350, 350, false, false},
    };
    CAreaVistrel1 a(&p);
    a.IsButton = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.wide) + " x " + std::to_string(c.high));
        a.HitRect = {1000, -1000, 1000 + c.wide, -1000 - c.high};
        EXPECT_EQ(CPanelVistrel1::IsVertical(a), c.vertical);
        EXPECT_EQ(p.IsCombinedVertically(a), c.vertical);
        EXPECT_EQ(p.IsLongCap(a), c.longCap);
    }
    a.IsButton = 0;
    a.HitRect = {0, 0, 300, -700};
    EXPECT_FALSE(CPanelVistrel1::IsVertical(a));

    for (const auto &[number, second] : {std::pair{168, false}, {169, true}, {221, true}, {222, false}})
        EXPECT_EQ(CPanelVistrel1::IsSecondSetAreaId(number), second) << number;

    // Text areas only, the first by index.
    EXPECT_EQ(p.FindTextAreaByComboId(302), 2);
    EXPECT_EQ(p.FindTextAreaByComboId(100), 169);
    EXPECT_EQ(p.FindTextAreaByComboId(999), 0);

    // Halves meet in the middle; an odd height overlaps by one.
    for (const auto &[height, upperBottom, lowerTop] : {std::tuple{1000, -500, -500}, {1001, -501, -500}}) {
        a.Rect = {0, 0, 500, -height};
        a.SplitRect();
        EXPECT_EQ(a.UpperRect.bottom, upperBottom) << height;
        EXPECT_EQ(a.LowerRect.top, lowerTop) << height;
    }
    a.IsButton = 1;
    a.UpperRect = {};
    a.SplitRect();
    EXPECT_EQ(a.UpperRect.bottom, 0);
}

// The text dialog offers one line for areas 31..56 and for one-line areas, clearing
// their two-line display; two otherwise. The font chooser offers 8 to 12 points.
TEST_F(Vistrel1Loading, OneLineAreasAndTheFontSizes)
{
    CPanelVistrel1 &p = loadVistrel();
    struct Case
    {
        int number;
        int maxLines;
        int offered;
    };
    for (const Case &c : {Case{31, 2, 1}, Case{56, 2, 1}, Case{30, 2, 2}, Case{57, 2, 2}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.number);
        CAreaVirevevo &a = *p.Area(c.number);
        a.PanelButtonNumber = c.number;
        a.MaxTextLines = c.maxLines;
        a.IsVertical = 1;
        EXPECT_EQ(p.SetInputDlgLineCount(a), c.offered);
        EXPECT_EQ(a.IsVertical, c.offered == 2 ? 1 : 0);
    }

    struct Chooser : IFontSizeChooser
    {
        void SetSizeRange(int minimum, int maximum) override { range = {minimum, maximum}; }
        int MinimumSize() const override { return range.first; }
        int MaximumSize() const override { return range.second; }
        bool HasSizeEntry(const QString &) const override { return false; }
        void AddSizeEntry(const QString &, int) override {}
        std::pair<int, int> range;
    } chooser;
    p.SetNumberComboRange(&chooser);
    EXPECT_EQ(chooser.range, std::make_pair(8, 12));
}

// A reset keeps the cap, its cut path, the division lines and the selection state, and
// forgets the rest; a layout of no buttons loads none.
TEST_F(Vistrel1Loading, AResetKeepsTheCapAndNoButtonsLoadNone)
{
    CPanelVistrel1 &p = loadVistrel();
    CAreaVistrel1 &a = cap(91);
    a.CapColor = {20, 99, 177};
    a.FamilyValues = {1, 0, 1, 0};
    a.IsSelected = a.IsHidden = 1;
    a.TextLine1 = QStringLiteral("GONE");
    a.ResetToDefaults();
    EXPECT_EQ(a.CapColor, (RgbColor{20, 99, 177}));
    EXPECT_RECT(a.HitRect, 380, -1850, 720, -2150);
    EXPECT_RECT(a.CutPath, 230, -400, 610, -740);
    EXPECT_TRUE(a.DrawsLine(0) && !a.DrawsLine(1) && a.DrawsLine(2));
    EXPECT_TRUE(a.IsSelected && a.IsHidden);
    EXPECT_TRUE(a.TextLine1.isEmpty());
    EXPECT_EQ(a.ComboId, 0);
    EXPECT_EQ(a.PanelButtonNumber, 0);
    EXPECT_EQ(a.IsButton, 0);
    EXPECT_EQ(a.CombineGroupId, -1);
    EXPECT_EQ(a.IsVertical, 1);
    EXPECT_EQ(a.LogFont1.lfHeight, 80);
    EXPECT_EQ(a.LogFont1.lfPitchAndFamily, 0x22);
    EXPECT_EQ(a.JustificationHorz, 1);
    EXPECT_EQ(a.JustificationVert, 4);

    doc->m_PanelInfo.NumButtons = 0;
    EXPECT_TRUE(p.InitNewLayout());
    for (int i = 0; i < p.AreaArraySize(); ++i) {
        EXPECT_EQ(p.Area(i)->PanelButtonNumber, 0);
        EXPECT_FALSE(p.Area(i)->IsVisible);
    }
}

// Rows numbered outside the area array are skipped, and so are derived areas beyond it:
// the keypad loads what fits.
TEST_F(Vistrel1Loading, RowsOutsideTheAreasAreSkipped)
{
    const auto copy = deviceCopy();
    execute(copy->path(), "INSERT INTO \"VISTREL2-Buttons\" (\"ButtonId\", \"PanelButtonNumber\", \"IsButton\","
                          " \"CapLeft\", \"CapTop\", \"CapRight\", \"CapBottom\") VALUES"
                          " (2000, 240, -1, 0, 0, 300, -300), (2001, 0, -1, 0, 0, 300, -300),"
                          " (2002, -3, 0, 0, 0, 300, -300)");
    // 56 more short caps: 76 derived areas, five more than the numbers 169..239 hold.
    execute(copy->path(), "WITH RECURSIVE n(i) AS (SELECT 113 UNION ALL SELECT i + 1 FROM n WHERE i < 168)"
                          " INSERT INTO \"VISTREL2-Buttons\" (\"ButtonId\", \"PanelButtonNumber\", \"IsButton\","
                          " \"CapLeft\", \"CapTop\", \"CapRight\", \"CapBottom\")"
                          " SELECT 3000 + i, i, -1, 0, 0, 300, -300 FROM n");
    CPanelVistrel1 &p = loadVistrelFrom(QFileInfo(copy->path()).path());
    ASSERT_EQ(p.AreaArraySize(), 240);
    EXPECT_EQ(p.Area(239)->PanelButtonNumber, 239);
    EXPECT_EQ(p.Area(0)->PanelButtonNumber, 0);
    EXPECT_TRUE(cap(91).IsButton);
}

} // namespace
