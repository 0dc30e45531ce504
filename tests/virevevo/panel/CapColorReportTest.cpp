/*
 * Checks how button caps are tallied by colour and length, and the measure that makes a cap long.
 * The panel case sets up areas as caps, spoils some of them, and reads the resulting rows back by
 * label. The length rule is tried on a bare area record, with no panel.
 */
#include "PanelFixture.h"

#include "virevevo/panel/capabilities/CapColorReport.h"

namespace {

class CapColorReportTest : public PanelFixture
{
protected:
    // A visible button cap of the colour, one position wide or two.
    void cap(int i, const RgbColor &color, bool longCap)
    {
        CAreaVirevevo &a = area(i);
        a.IsVisible = 1;
        a.IsButton = 1;
        a.CapColor = color;
        a.HitRect = longCap ? RECT{0, 0, 300, -700} : RECT{0, 0, 300, -300};
    }

    // The result refers into the report, so a temporary report has to be read within the same full
    // expression.
    const SCapColorReport::Row &row(const SCapColorReport &report, const char *label)
    {
        for (const SCapColorReport::Row &r : report.rows) {
            if (QLatin1String(r.label) == QLatin1String(label))
                return r;
        }
        throw std::out_of_range(label);
    }
};

TEST_F(CapColorReportTest, CountsVisibleCapsByColourAndLength)
{
    makePanel(6);
    const RgbColor red{155, 9, 9};
    cap(1, red, true);
    cap(2, red, false);
    cap(3, red, false);
    cap(4, {1, 2, 3}, false);
    cap(5, red, false);
    area(5).IsVisible = 0;
    cap(6, red, false);
    area(6).IsButton = 0;

    const SCapColorReport report = FillCapColorReport(panel());
    EXPECT_EQ(row(report, "Red:").longCaps, 1);
    EXPECT_EQ(row(report, "Red:").shortCaps, 2);
    int total = 0;
    for (const SCapColorReport::Row &r : report.rows)
        total += r.shortCaps + r.longCaps;
    // Six areas give three caps: the colour {1, 2, 3}, the invisible area and the area that is no
    // button add to no row.
    EXPECT_EQ(total, 3);

    // A second count starts from zero rather than adding to the first.
    EXPECT_EQ(row(FillCapColorReport(panel()), "Red:").shortCaps, 2);
}

TEST(IsLongCap, SpansMoreThanOnePosition)
{
    SAreaRecord a;
    a.HitRect = {0, 0, 350, -350};
    EXPECT_FALSE(IsLongCap(a));
    a.HitRect = {0, 0, 351, -350};
    EXPECT_TRUE(IsLongCap(a));
    a.HitRect = {0, 0, 350, -351};
    EXPECT_TRUE(IsLongCap(a));
}

} // namespace
