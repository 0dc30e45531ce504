#include "ModulesFixture.h"

#include "virevevo/panel/capabilities/ModePanel.h"

namespace {

using Lorvex12 = ModulesFixture;

constexpr int kBlackFinish = 551;
constexpr int kAlmondFinish = 552;

int mode(CPanelVirevevo &panel)
{
    return dynamic_cast<CTwoModePanel &>(panel).Mode();
}

// Its zones and its picture are the same in both modes, so the button switches nothing:
// a click repaints, and the mode and the caption stay.
TEST_F(Lorvex12, AClickOnTheButtonKeepsTheModeAndTheCaption)
{
    loadOnView(QStringLiteral("LORVEX-1"));
    ASSERT_TRUE(modeButton());
    EXPECT_EQ(modeButton()->text(), QStringLiteral("To Preset Mode"));
    expectAbout(modeButton()->geometry(), QRect(70, 355, 130, 25));
    EXPECT_EQ(mode(panel()), CTwoModePanel::AdjustMode);

    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        modeButton()->click();
        EXPECT_EQ(modeButton()->text(), QStringLiteral("To Preset Mode"));
        EXPECT_EQ(mode(panel()), CTwoModePanel::AdjustMode);
        // Placed anew at the view's scale, it keeps its caption.
        window->RefreshButtonArea();
        EXPECT_EQ(modeButton()->text(), QStringLiteral("To Preset Mode"));
    }
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 448);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(area(i).IsVisible, 1) << i;
}

// Selecting a zone that is taken out acts as a click on the button: a repaint of the
// whole view, in the same mode; selecting one that is not does nothing.
TEST_F(Lorvex12, SelectingATakenOutZoneActsAsAClickOnTheButton)
{
    load(QStringLiteral("LORVEX-1"));
    const int before = view.count(QStringLiteral("UpdateAllViews"));
    modes().OnAreaSelected(2);
    EXPECT_EQ(view.count(QStringLiteral("UpdateAllViews")), before);
    area(2).IsHidden = 1;
    modes().OnAreaSelected(2);
    EXPECT_EQ(view.count(QStringLiteral("UpdateAllViews")), before + 1);
    EXPECT_EQ(mode(panel()), CTwoModePanel::AdjustMode);
}

TEST_F(Lorvex12, ACapClickOrAKeyRepaintsTheWholeView)
{
    load(QStringLiteral("LORVEX-1"));
    const int before = view.count(QStringLiteral("UpdateAllViews"));
    panel().OnButtonUp(0, 50, 100, nullptr);
    panel().OnKeyDown('A', 1, 0, nullptr);
    EXPECT_EQ(view.count(QStringLiteral("UpdateAllViews")), before + 2);
}

// The picture's lines stand out from the bezel: black lines with white left out on a
// light bezel, white lines with black left out on a black one.
TEST_F(Lorvex12, ThePictureLeavesOutWhiteOrOnABlackBezelBlack)
{
    const struct
    {
        int finish;
        QColor line;
        QColor inlay;
    } finishes[] = {{kAlmondFinish, Qt::black, QColor(239, 222, 205)}, {kBlackFinish, Qt::white, Qt::black}};
    for (const auto &f : finishes) {
        SCOPED_TRACE(f.finish);
        load(QStringLiteral("LORVEX-1"), f.finish);
        const QImage shown = render(QStringLiteral("lorvex1-%1").arg(f.finish));
        // The screen's frame is a line of the picture; inside it, away from the zones,
        // the inlay shows through.
        EXPECT_GE(countNear(shown, QRect(14, 150, 3, 20), f.line, 60), 20);
        EXPECT_EQ(countNear(shown, QRect(130, 180, 10, 10), f.inlay, 10), 100);
    }
}

// Legends typed on three zones show on every finish: on a new layout and on the layout
// saved and opened again, each zone holds pixels that the panel without its texts lacks.
TEST_F(Lorvex12, TypedLegendsShowOnEveryFinish)
{
    const auto legendPixels = [this](const QString &name) {
        const QImage bare = render(QString(), false);
        const QImage shown = render(name);
        std::vector<int> counts;
        for (int i = 1; i <= 3; ++i) {
            RECT r = area(i).Rect;
            panel().ScaleRectForDisplay(&r);
            int count = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    count += bare.pixel(x, y) != shown.pixel(x, y) ? 1 : 0;
            counts.push_back(count);
        }
        return counts;
    };
    const QStringList finishes =
        column(sampleDeviceDatabase(), "SELECT f.BezelFinishId FROM BezelFinishes f JOIN \"Dovizero Definitions\" d"
                                       " ON d.BezelFinishGroupId = f.BezelFinishGroupId WHERE d.Panel_Name = 'LORVEX-1'");
    ASSERT_EQ(finishes.size(), 2);
    for (const QString &finish : finishes) {
        SCOPED_TRACE(finish.toStdString());
        open();
        choose(QStringLiteral("LORVEX-1"), finish.toInt());
        for (int i = 1; i <= 3; ++i)
            area(i).TextLine1 = QStringLiteral("KEY%1").arg(i);
        for (const int count : legendPixels(QStringLiteral("lorvex1-legends-") + finish))
            EXPECT_GT(count, 40);
        saveAndReopen(QStringLiteral("Lorvex1.egr"));
        ASSERT_EQ(area(2).TextLine1, "KEY2");
        for (const int count : legendPixels(QStringLiteral("lorvex1-legends-reopened-") + finish))
            EXPECT_GT(count, 40);
    }
}

} // namespace
