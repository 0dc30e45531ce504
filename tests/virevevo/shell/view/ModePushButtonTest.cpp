#include "ViewInputFixture.h"

#include "virevevo/panel/areas/AreaDornix.h"
#include "virevevo/panel/capabilities/ModePanel.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Its pictures tell the modes apart: each is numbered as its mode.
constexpr PanelTraits TwoModeRow = [] {
    PanelTraits row = PanelBaseTraits;
    row.screenPicture = CTwoModePanel::AdjustMode;
    row.modePicture = CTwoModePanel::PresetMode;
    return row;
}();

// A two-mode panel of row caps: caps 1 and 2 are active in preset mode, 3 and 4 in
// adjust mode, 5 in both.
class TwoModeRowPanel : public CTwoModePanel
{
public:
    explicit TwoModeRowPanel(const PanelContext &context)
        : CTwoModePanel(context, TwoModeRow, {100, -1300, 1500, -1550})
    {
        CreateAreas<CAreaDornix>(context.document->m_PanelInfo.NumButtons);
    }
    bool InPictureMode() const override { return Mode() == PresetMode; }
    void ApplyModeVisibility() override
    {
        for (int i = 1; i <= 4; ++i) {
            const bool active = (i <= 2) == (Mode() == PresetMode);
            Area(i)->IsVisible = active ? 1 : 0;
            Area(i)->IsHidden = active ? 0 : 1;
        }
    }
};

// Caps 1 and 3 (and 2 and 4) share their place, as the caps of two modes do; a wall
// box's caps can be selected.
void makeTwoModePanel(CVirevevoDoc &doc)
{
    makeRowPanel<TwoModeRowPanel>(doc, 5, QStringLiteral("DORNIX-17"));
    doc.m_PanelInfo.PanelHeight = 2000;
    for (int i = 3; i <= 4; ++i)
        doc.m_pPanel->Area(i)->Rect = doc.m_pPanel->Area(i - 2)->Rect;
}

// HIMETRIC units per pixel at 96 pixels an inch.
constexpr double kHimetricPerPixel = 2540.0 / 96;

template <bool Embedded>
class ModePushButtonTest : public ViewInputTest
{
protected:
    ModePushButtonTest()
        : ViewInputTest(Embedded)
    {
        // As the program's rule does for a panel 2.5 times as wide as it is high.
        view.SetWidthRule([this](int width, bool keep) {
            widths << QPair<int, bool>(width, keep);
            doc.m_sizeExtent = {qRound(width * kHimetricPerPixel), qRound(width / 2.5 * kHimetricPerPixel)};
        });
        makeTwoModePanel(doc);
        view.show();
    }

    // The push-button on show; null when there is none.
    QPushButton *button()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QPushButton *> buttons = view.findChildren<QPushButton *>(QStringLiteral("ModeButton"));
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
    int mode() { return static_cast<CTwoModePanel &>(panel()).Mode(); }

    QList<QPair<int, bool>> widths;
};

using ModePushButton = ModePushButtonTest<false>;
using ModePushButtonEmbedded = ModePushButtonTest<true>;

} // namespace

TEST_F(ModePushButton, CreatedOnTheViewInAdjustModeAndSizesTheExtentToThePanel)
{
    modes().CreateModeButton();
    ASSERT_TRUE(button());
    EXPECT_EQ(button()->text(), QStringLiteral("To Preset Mode"));
    // The layout rectangle at display scale: the extent is the panel's own width.
    EXPECT_EQ(widths, (QList<QPair<int, bool>>{{500, true}}));
    EXPECT_EQ(button()->geometry(), QRect(10, 130, 140, 25));
    EXPECT_EQ(button()->font().pointSize(), 12);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(doc.m_PanelInfo.PanelImageResId, CTwoModePanel::AdjustMode);
    EXPECT_EQ(area(3).IsVisible, 1);
    EXPECT_EQ(area(1).IsHidden, 1);

    // A second creation keeps the button and only starts the mode again.
    modes().ToggleMode();
    modes().CreateModeButton();
    EXPECT_EQ(widths.size(), 1);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
}

TEST_F(ModePushButton, ClicksSwitchModeCaptionPictureAndAreaSets)
{
    modes().CreateModeButton();
    button()->click();
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(button()->text(), QStringLiteral("To Adjust Mode"));
    EXPECT_EQ(doc.m_PanelInfo.PanelImageResId, CTwoModePanel::PresetMode);
    EXPECT_EQ(area(1).IsVisible, 1);
    EXPECT_EQ(area(3).IsHidden, 1);
    EXPECT_EQ(area(5).IsVisible, 1);

    button()->click();
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(button()->text(), QStringLiteral("To Preset Mode"));
    EXPECT_EQ(area(3).IsVisible, 1);
}

TEST_F(ModePushButton, ASelectedCapOfTheModeLeftHandsTheSelectionToTheCapInItsPlace)
{
    modes().CreateModeButton();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, capCentre(1));
    ASSERT_EQ(doc.m_nSelectedArea, 3);
    button()->click();
    EXPECT_EQ(doc.m_nSelectedArea, 1);

    // A cap of both modes stays selected.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, capCentre(5));
    button()->click();
    EXPECT_EQ(doc.m_nSelectedArea, 5);
}

TEST_F(ModePushButton, SelectingACapOfTheOtherModeSwitchesToIt)
{
    modes().CreateModeButton();
    modes().OnAreaSelected(3);
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    modes().OnAreaSelected(1);
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(button()->text(), QStringLiteral("To Adjust Mode"));
}

// The click a panel simulates on its cap: the press reaches the cap under the point
// first and marks it pressed, the release then selects it, as the mouse's own would.
TEST_F(ModePushButton, ASimulatedPressAndReleaseReachThePanelInOrder)
{
    modes().CreateModeButton();
    RECT r = area(3).Rect;
    panel().ScaleRectForDisplay(&r);
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    view.PressButtonAt(centre);
    EXPECT_EQ(area(3).DigitalFeedback, 1);
    EXPECT_EQ(doc.m_nSelectedArea, 0);
    view.ReleaseButtonAt(centre);
    EXPECT_EQ(doc.m_nSelectedArea, 3);
}

TEST_F(ModePushButton, FollowsTheScrolledCanvasAndGoesWithItsPanel)
{
    modes().CreateModeButton();
    view.resize(200, 120);
    view.RefreshButtonArea();
    view.horizontalScrollBar()->setValue(30);
    ASSERT_TRUE(button());
    EXPECT_EQ(button()->geometry().left(), 10 - 30);

    makeRowPanel(doc, 3);
    EXPECT_FALSE(button());
}

TEST_F(ModePushButton, WithoutAViewThereIsNoButtonAndTheModesStillSwitch)
{
    CVirevevoDoc bare;
    makeTwoModePanel(bare);
    auto &twoModes = static_cast<CTwoModePanel &>(*bare.m_pPanel);
    twoModes.CreateModeButton();
    twoModes.ToggleMode();
    EXPECT_EQ(twoModes.Mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(bare.m_pPanel->Area(1)->IsVisible, 1);
}

TEST_F(ModePushButtonEmbedded, AHostKeepsItsExtent)
{
    modes().CreateModeButton();
    EXPECT_TRUE(button());
    EXPECT_TRUE(widths.isEmpty());
}
