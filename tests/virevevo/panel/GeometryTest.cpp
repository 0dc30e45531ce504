/*
 * Checks the panel's arithmetic: layout to display scaling, text heights and line gaps, fitting to
 * the page, widening of enlarged areas, and engraver coordinates. Most cases build a panel without
 * areas and pass in their own rectangles or area, which the panel changes in place. The paper-cut
 * case also needs a small SQLite database, from which the document takes its finish facts.
 */
#include "PanelFixture.h"

#include "taskel/BaseDbObj.h"

#include <sqlite3.h>

#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

using GeometryTest = PanelFixture;

TEST_F(GeometryTest, DisplayScalingTruncatesTowardZeroAndFlipsY)
{
    makePanel(0);
    struct Case
    {
        RECT layout;
        RECT display;
    };
    // Ten layout units make a pixel and y changes sign, so (15, -15) becomes (1, 1). The negative
    // case tells truncation from flooring, which would turn -15 into -2.
    for (const Case &c : {Case{{15, -15, 25, -25}, {1, 1, 2, 2}}, Case{{-15, 15, -25, 25}, {-1, -1, -2, -2}},
                          Case{{0, 0, 4000, -2500}, {0, 0, 400, 250}}}) {
        RECT r = c.layout;
        panel().ScaleRectForDisplay(&r);
        EXPECT_EQ(r, c.display);
    }

    POINT points[2] = {{19, -19}, {-19, 19}};
    panel().ScalePointsForDisplay(points, 2);
    EXPECT_EQ(points[0], (POINT{1, 1}));
    EXPECT_EQ(points[1], (POINT{-1, -1}));

    // A size is divided but not flipped: cy stays positive.
    SIZE s{-25, 25};
    panel().ScaleSizeForDisplay(&s);
    EXPECT_EQ(s, (SIZE{-2, 2}));
}

TEST_F(GeometryTest, TextHeightsInSinglePrecisionWithTheDefaultForUnusableValues)
{
    makePanel(0);
    CAreaVirevevo a;
    // NaN compares false with every number, so a plain check for zero or less would let it
    // through.
    for (double unusable : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        a.ArialFontHeightMM = unusable;
        EXPECT_FLOAT_EQ(panel().GetTextHeightMils(true, &a), 100.0f);
    }
    a.ArialFontHeightMM = 3;
    a.TalvorinFontHeightMM = 0;
    // Compared exactly, so the steps matter: the division is done in double, cut to float, then
    // multiplied by 1000 in float.
    EXPECT_EQ(panel().GetTextHeightMils(true, &a), static_cast<float>(static_cast<float>(3.0f / 25.4) * 1000));
    EXPECT_FLOAT_EQ(panel().GetTextHeightMils(true, &a), 118.11024f);
    EXPECT_FLOAT_EQ(panel().GetTextHeightMils(false, &a), 100.0f);

    EXPECT_FLOAT_EQ(panel().GetLineGapForHeight(40, &a), 80.0f);
    a.LineHeightIN = 0.25;
    // 0.25 inch is 250 mils; less the text height of 100, that leaves a gap of 150.
    EXPECT_FLOAT_EQ(panel().GetLineGapForHeight(100, &a), 150.0f);
}

TEST_F(GeometryTest, WidePanelsAreFittedToThePortraitPage)
{
    makePanel(0);
    RECT narrow{0, 0, 8000, -4000};
    EXPECT_EQ(panel().FitRectWidth(&narrow), 8000);
    EXPECT_EQ(narrow, (RECT{0, 0, 8000, -4000}));

    RECT wide{0, 0, 12000, -4000};
    EXPECT_EQ(panel().FitRectWidth(&wide), -2000);
    EXPECT_EQ(wide, (RECT{0, 0, 6000, -2000}));

    // With this set, the rectangle that was just halved keeps its size.
    panel().SetFitWidth(true);
    RECT landscape{0, 0, 12000, -4000};
    EXPECT_EQ(panel().FitRectWidth(&landscape), 12000);
    EXPECT_EQ(landscape, (RECT{0, 0, 12000, -4000}));
}

void exec(sqlite3 *db, const char *sql)
{
    // ASSERT_EQ needs a function returning void, and a failure leaves this helper, not the calling
    // test.
    char *error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
}

TEST_F(GeometryTest, PaperCutFinishesAreNeverFitted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZizadiviRed.mdb"));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    exec(db, "CREATE TABLE BezelFinishes (BezelFinishId INTEGER, IsPaperCut INTEGER)");
    exec(db, "INSERT INTO BezelFinishes VALUES (7, -1), (8, 0)");
    sqlite3_close(db);

    doc.m_pDeviceDb = std::make_unique<CBaseDbObj>(path);
    doc.m_PanelInfo.BezelFinishId = 7;
    doc.ReloadDeviceFacts();
    makePanel(0);
    RECT wide{0, 0, 12000, -4000};
    EXPECT_EQ(panel().FitRectWidth(&wide), 1);
    // The rectangle is unchanged, so it can serve again for finish 8, which is fitted.
    EXPECT_EQ(wide, (RECT{0, 0, 12000, -4000}));

    doc.m_PanelInfo.BezelFinishId = 8;
    doc.ReloadDeviceFacts();
    EXPECT_EQ(panel().FitRectWidth(&wide), -2000);
}

TEST_F(GeometryTest, EnlargedAreasGrowBy320TowardTheirSide)
{
    makePanel(0);
    CAreaVirevevo a;
    a.Rect = a.UpperRect = a.LowerRect = {1000, -100, 2000, -500};
    panel().WidenAreaRect(&a);
    EXPECT_EQ(a.Rect, (RECT{1000, -100, 2000, -500}));

    a.IsEnlarged = 1;
    a.EnlargeTo = 2;
    panel().WidenAreaRect(&a);
    EXPECT_EQ(a.Rect, (RECT{1000, -100, 2320, -500}));
    EXPECT_EQ(a.LowerRect, a.Rect);

    // This call starts from the rectangle already widened to 2320, so the right edge stays there
    // and the left moves from 1000 to 680.
    a.EnlargeTo = 1;
    panel().WidenAreaRect(&a);
    EXPECT_EQ(a.UpperRect, (RECT{680, -100, 2320, -500}));
}

TEST_F(GeometryTest, EngraverCoordinatesNegateYAndAddTheFixtureOffsets)
{
    makePanel(0);
    panel().LaserOffsets().buttonX = 1;
    panel().LaserOffsets().buttonY = 2;
    panel().LaserOffsets().faceplateX = 10;
    panel().LaserOffsets().faceplateY = 20;

    CAreaVirevevo faceplateText;
    faceplateText.Rect = {100, -200, 300, -400};
    faceplateText.CutPath = {5, 5, 5, 5};
    panel().MirrorAreaRect(&faceplateText);
    // Text on the faceplate takes its path from Rect, replacing the old one: 100 + 10 = 110 and
    // 200 + 20 = 220.
    EXPECT_EQ(faceplateText.CutPath, (RECT{110, 220, 310, 420}));

    CAreaVirevevo cap;
    cap.IsButton = 1;
    cap.Rect = {100, -200, 300, -400};
    cap.CutPath = {50, -60, 70, -80};
    panel().MirrorAreaRect(&cap);
    // A cap keeps its own path and uses the button offsets, so Rect plays no part: 50 + 1 = 51 and
    // 60 + 2 = 62.
    EXPECT_EQ(cap.CutPath, (RECT{51, 62, 71, 82}));
}

} // namespace
