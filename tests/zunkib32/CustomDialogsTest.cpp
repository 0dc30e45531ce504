/*
 * Tests the grey, 256-colour and alpha dialogs directly, without the popup that normally opens
 * them. Each dialog is built on a starting value, worked through its own controls and asked for
 * its answer, without being run. The shared rule is that a starting value the controls cannot show
 * is kept and answered unchanged until something is chosen.
 */
#include "AlphaValueDlg.h"
#include "ColourTable.h"
#include "Custom256Dlg.h"
#include "CustomGrayDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>

namespace {

TEST(CustomGray, ScrollingGivesTheGreyOfTheBarWithinItsRange)
{
    struct Case
    {
        COLORREF start;
        QAbstractSlider::SliderAction action;
        int level;
    };
    // The bar starts at the red part of the colour: RGB(100, 0, 0) starts at 100 and a page step
    // of 10 gives 110 or 90, while RGB(0, 50, 90) starts at 0. Steps past either end stay at 0 or
    // 255.
    const std::vector<Case> cases{
        {RGB(0, 0, 0), QAbstractSlider::SliderSingleStepSub, 0},
        {RGB(255, 255, 255), QAbstractSlider::SliderSingleStepAdd, 255},
        {RGB(100, 0, 0), QAbstractSlider::SliderPageStepAdd, 110},
        {RGB(100, 0, 0), QAbstractSlider::SliderPageStepSub, 90},
        {RGB(0, 50, 90), QAbstractSlider::SliderSingleStepSub, 0},
        {RGB(100, 0, 0), QAbstractSlider::SliderToMaximum, 255},
        {RGB(100, 0, 0), QAbstractSlider::SliderToMinimum, 0},
    };
    for (const Case &c : cases) {
        CCustomGray dialog(c.start);
        dialog.scrollBar()->triggerAction(c.action);
        EXPECT_EQ(dialog.scrollBar()->value(), c.level);
        EXPECT_EQ(dialog.colour(), RGB(c.level, c.level, c.level));
        EXPECT_EQ(dialog.levelText(), QString::number(c.level));
    }
}

// The bar stands at the red part, 120, but the answer turns grey only once the bar is moved.
// Accepting at once must not change a colour that is not grey.
TEST(CustomGray, WithoutScrollingTheStartingColourIsAnswered)
{
    CCustomGray dialog(RGB(120, 30, 60));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom Gray Value"));
    EXPECT_EQ(dialog.scrollBar()->value(), 120);
    EXPECT_EQ(dialog.levelText(), QStringLiteral("120"));
    EXPECT_EQ(dialog.colour(), RGB(120, 30, 60));
}

void choose(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    // In a helper this assertion leaves only the helper; the calling test goes on with the list
    // unchanged.
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // The dialogs react to activated, which setCurrentIndex does not emit.
    emit list->activated(index);
}

TEST(Custom256, BothTablesHold256ColoursFromDarkToLight)
{
    for (int type : {7, 12}) {
        CCustom256 dialog(RGB(0, 0, 0), type);
        const auto &table = dialog.table();
        ASSERT_EQ(table.size(), 256u);
        // Neighbours may be equally light, so the order is checked with less-or-equal.
        for (std::size_t i = 1; i < table.size(); ++i)
            EXPECT_LE(Luminance(table[i - 1]), Luminance(table[i])) << type << " at " << i;
    }
    CCustom256 web(RGB(0, 0, 0), 12);
    for (COLORREF c : {RGB(192, 208, 240), RGB(128, 96, 128), RGB(16, 16, 16), RGB(51, 102, 153)})
        EXPECT_NE(std::find(web.table().begin(), web.table().end(), c), web.table().end());
}

TEST(Custom256, LevelListsOfPalette7)
{
    CCustom256 dialog(RGB(96, 192, 0), 7);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("More Colors..."));
    EXPECT_EQ(dialog.redList()->currentText(), QStringLiteral("96"));
    EXPECT_EQ(dialog.greenList()->currentText(), QStringLiteral("192"));
    EXPECT_EQ(dialog.blueList()->currentText(), QStringLiteral("0"));
    EXPECT_EQ(dialog.blueList()->count(), 4);
    EXPECT_FALSE(dialog.presetList()->isEnabled());
    EXPECT_FALSE(dialog.presetGroup()->isEnabled());

    choose(dialog.redList(), QStringLiteral("224"));
    EXPECT_EQ(dialog.colour(), RGB(224, 192, 0));

    // A level no list holds shows nothing and stays when another level is chosen.
    CCustom256 offLevels(RGB(100, 200, 30), 7);
    EXPECT_EQ(offLevels.redList()->currentIndex(), -1);
    choose(offLevels.greenList(), QStringLiteral("64"));
    // Only green was chosen. Red 100 and blue 30 are on no list, yet they are kept and not
    // replaced by a listed level.
    EXPECT_EQ(offLevels.colour(), RGB(100, 64, 30));
}

TEST(Custom256, WebColoursSynchroniseListsAndPresets)
{
    struct Case
    {
        COLORREF start;
        QString preset;
        bool listsEnabled;
    };
    // A colour equal to a preset selects it and disables the level lists. One whose three levels
    // are all listed shows "Regular Color" with the lists enabled. A colour that is neither leaves
    // the preset empty and the lists disabled, but is still answered as it came.
    const std::vector<Case> cases{
        {RGB(160, 160, 208), QStringLiteral("160,160,208"), false},
        {RGB(51, 102, 153), QStringLiteral("Regular Color"), true},
        // Levels match whole: 5 is not "51".
        {RGB(5, 102, 153), QString(), false},
        {RGB(16, 16, 11), QString(), false},
    };
    for (const Case &c : cases) {
        CCustom256 dialog(c.start, 12);
        EXPECT_EQ(dialog.presetList()->currentText(), c.preset) << c.preset.toStdString();
        EXPECT_EQ(dialog.redList()->isEnabled(), c.listsEnabled) << c.preset.toStdString();
        EXPECT_EQ(dialog.blueList()->isEnabled(), c.listsEnabled) << c.preset.toStdString();
        EXPECT_EQ(dialog.colour(), c.start);
    }
}

TEST(Custom256, PresetsAndGridCellsSetTheColour)
{
    CCustom256 dialog(RGB(51, 102, 153), 12);
    choose(dialog.presetList(), QStringLiteral("144,112,144"));
    EXPECT_EQ(dialog.colour(), RGB(144, 112, 144));
    EXPECT_EQ(dialog.table()[static_cast<std::size_t>(dialog.markedCell())], RGB(144, 112, 144));
    // The lists keep their state until "Regular Color" makes them usable again.
    EXPECT_TRUE(dialog.redList()->isEnabled());

    CCustom256 offPreset(RGB(160, 160, 208), 12);
    choose(offPreset.presetList(), QStringLiteral("Regular Color"));
    EXPECT_TRUE(offPreset.redList()->isEnabled());
    // Choosing "Regular Color" only enables the lists; the colour stays until a level is picked.
    EXPECT_EQ(offPreset.colour(), RGB(160, 160, 208));

    const auto white = std::find(offPreset.table().begin(), offPreset.table().end(), RGB(255, 255, 255));
    // ChooseCell takes the position in the table, so the iterator is turned into an index.
    // Choosing a cell brings the level lists and the preset into line with the colour.
    offPreset.ChooseCell(static_cast<int>(white - offPreset.table().begin()));
    EXPECT_EQ(offPreset.colour(), RGB(255, 255, 255));
    EXPECT_EQ(offPreset.redList()->currentText(), QStringLiteral("255"));
    EXPECT_EQ(offPreset.presetList()->currentText(), QStringLiteral("Regular Color"));

    // The mark is on the colour's last cell, or the first cell when it is not there.
    CCustom256 absent(RGB(1, 2, 3), 12);
    EXPECT_EQ(absent.markedCell(), 0);
    CCustom256 twice(RGB(144, 128, 144), 12);
    const auto &table = twice.table();
    ASSERT_EQ(std::count(table.begin(), table.end(), RGB(144, 128, 144)), 2);
    const auto last = std::find(table.rbegin(), table.rend(), RGB(144, 128, 144));
    // The base of a reverse iterator points one past the element it refers to, hence the minus one
    // to get the index of the last match.
    EXPECT_EQ(twice.markedCell(), static_cast<int>(std::distance(table.begin(), last.base()) - 1));
}

TEST(AlphaValue, StartsOnItsValueAndAnswersTheChoice)
{
    CAlphaValue dialog(128);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Alpha Value"));
    EXPECT_EQ(dialog.list()->currentText(), QStringLiteral("128"));
    EXPECT_EQ(dialog.alpha(), 128);
    dialog.list()->setCurrentIndex(17);
    emit dialog.list()->activated(17);
    EXPECT_EQ(dialog.alpha(), 17);

    CAlphaValue outside(300);
    // No entry matches 300, so nothing is selected, and the value is answered as it was given.
    EXPECT_EQ(outside.list()->currentIndex(), -1);
    EXPECT_EQ(outside.alpha(), 300);
}

} // namespace
