/*
 * Drives the colour popup through zunkGetColor and checks what comes back in colour, special and
 * alpha. The fixture's pick starts the call and runs the test's script against the open popup, so
 * a script has to end the popup itself, by a choice, Esc or a click. A return of 0 means a choice
 * was answered, 1 a cancel and -1 a missing parent. Variables the script captures carry popup
 * state such as the current cell out to checks made after pick returns. Dialogs that the popup
 * opens are answered from scripts queued beforehand.
 */
#include "ColourPickerFixture.h"

#include "AlphaValueDlg.h"
#include "Custom256Dlg.h"
#include "CustomGrayDlg.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

namespace {

using Cell = CColourPopup::Cell;

TEST_F(ColourPickerTest, ACellChosenByMouse)
{
    // A value other than the fixture's 255 shows that choosing a plain colour leaves the alpha
    // alone.
    alpha = 90;
    EXPECT_EQ(pick(1, 0, [](CColourPopup &popup) {
                  moveTo(popup, Cell{0, 1});
                  clickAt(popup, popup.cellRect({0, 1}).center());
              }),
              0);
    EXPECT_EQ(colour, RGB(0, 0, 255));
    EXPECT_EQ(special, 0);
    EXPECT_EQ(alpha, 90);
    // The move already announces the cell, and the click that takes it adds no second notice.
    EXPECT_EQ(changes.colours, std::vector<COLORREF>{RGB(0, 0, 255)});
}

TEST_F(ColourPickerTest, ACellsToolTipIsItsName)
{
    QString tip;
    pick(3, ZunkXor, [&](CColourPopup &popup) {
        // Palette 3 has six rows of colours, 0 to 5, so the one special row asked for is row 6.
        // Column 4 shows that the tip belongs to the whole row and not just to its first cell.
        const QPoint at = popup.cellRect({6, 4}).center();
        QHelpEvent help(QEvent::ToolTip, at, popup.mapToGlobal(at));
        QApplication::sendEvent(&popup, &help);
        tip = QToolTip::text();
        press(popup, {Qt::Key_Escape});
    });
    EXPECT_EQ(tip, QStringLiteral("XOR"));
}

TEST_F(ColourPickerTest, ACellChosenByKeys)
{
    // Down enters the grid at its first cell and Right goes on to the second. Each step announces
    // its colour, while Enter only takes the current one, hence two notices for three keys.
    EXPECT_EQ(pick(11, 0, [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}); }), 0);
    EXPECT_EQ(colour, RGB(0, 98, 0));
    EXPECT_EQ(changes.colours, (std::vector<COLORREF>{RGB(155, 9, 9), RGB(0, 98, 0)}));
}

TEST_F(ColourPickerTest, ArrowKeysWalkTheGrid)
{
    struct Walk
    {
        int type;
        std::vector<Qt::Key> keys;
        Cell reached;
    };
    // Each walk starts with no current cell. In palette 3, Up then enters at the last row and Left
    // at the last cell, {5, 7}. The "More..." box sits between the last row and the first, so
    // Down, Up, Down goes {0, 0}, box, {0, 0}.
    const std::vector<Walk> walks{
        {3, {Qt::Key_Up}, {5, 0}},
        {3, {Qt::Key_Left}, {5, 7}},
        {3, {Qt::Key_Right, Qt::Key_Left}, {0, 7}},
        {3, {Qt::Key_Left, Qt::Key_Right}, {5, 0}},
        {3, {Qt::Key_Down, Qt::Key_Up}, CColourPopup::CustomBoxCell},
        {3, {Qt::Key_Up, Qt::Key_Down}, CColourPopup::CustomBoxCell},
        {3, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}, {0, 0}},
        // Without a "More..." box the rows wrap round.
        {1, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}, {1, 1}},
        {1, {Qt::Key_Up, Qt::Key_Down}, {0, 0}},
    };
    for (const Walk &walk : walks) {
        Cell reached;
        pick(walk.type, 0, [&](CColourPopup &popup) {
            for (Qt::Key key : walk.keys)
                press(popup, {key});
            // The cell has to be read before Esc ends the popup.
            reached = popup.currentCell();
            press(popup, {Qt::Key_Escape});
        });
        EXPECT_EQ(reached, walk.reached) << walk.type << " after " << walk.keys.size() << " keys";
    }
}

TEST_F(ColourPickerTest, EndingWithoutAChoiceCancels)
{
    // Each ending must answer 1, whether or not a cell was current. The outside click is made with
    // {0, 2} current, so it shows that the click's position decides and not the lack of a cell.
    const std::vector<std::pair<const char *, std::function<void(CColourPopup &)>>> endings{
        {"Enter before any cell", [](CColourPopup &popup) { press(popup, {Qt::Key_Return}); }},
        {"Esc on a cell", [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Escape}); }},
        {"a click outside", [](CColourPopup &popup) {
             moveTo(popup, Cell{0, 2});
             // This lies 40 pixels right of the popup and 30 above it. The event is still sent to
             // the popup, as it would be while the popup holds the input.
             clickAt(popup, QPoint(popup.width() + 40, -30));
         }},
        {"a click inside before any cell", [](CColourPopup &popup) { clickAt(popup, QPoint(1, 1)); }},
    };
    for (const auto &[name, ending] : endings) {
        // The colour is set again for each ending, so a value written by one cannot hide in the
        // next.
        colour = RGB(1, 2, 3);
        EXPECT_EQ(pick(3, 0, ending), 1) << name;
        EXPECT_EQ(colour, RGB(1, 2, 3)) << name;
    }
}

TEST_F(ColourPickerTest, AClickInsideButOffTheCellsTakesTheCurrentCell)
{
    EXPECT_EQ(pick(14, 0, [](CColourPopup &popup) {
                  moveTo(popup, Cell{0, 1});
                  // The bottom left pixel is on no cell. The move before it made {0, 1} current,
                  // and that is why this click answers 0 where the same kind of click without a
                  // current cell cancels.
                  clickAt(popup, QPoint(1, popup.height() - 1));
              }),
              0);
    EXPECT_EQ(colour, RGB(255, 255, 255));
}

TEST_F(ColourPickerTest, ASpecialRowAnswersItsCodeAndKeepsColourAndAlpha)
{
    colour = RGB(10, 20, 30);
    alpha = 77;
    EXPECT_EQ(pick(3, ZunkTransparent | ZunkVideo, [](CColourPopup &popup) {
                  moveTo(popup, Cell{6, 3});
                  // A special row counts as one cell: any column in it is reported as column 0, so
                  // {6, 3} becomes {6, 0}.
                  EXPECT_EQ(popup.currentCell(), (Cell{6, 0}));
                  // Along the row nothing changes: one cell, one notice.
                  moveTo(popup, Cell{6, 5});
                  moveTo(popup, Cell{6, 7});
                  clickAt(popup, popup.cellRect({6, 7}).center());
              }),
              0);
    // The row's code comes back in special, here 2 for transparent. The parent is sent the pseudo
    // colour, but the caller's colour is not overwritten with it.
    EXPECT_EQ(special, 2);
    EXPECT_EQ(colour, RGB(10, 20, 30));
    EXPECT_EQ(alpha, 77);
    EXPECT_EQ(changes.colours, std::vector<COLORREF>{PseudoColour::Transparent});
}

TEST_F(ColourPickerTest, TheCurrentSpecialRowIsPreselected)
{
    special = 4;
    Cell chosen;
    EXPECT_EQ(pick(3, ZunkTransparent | ZunkVideo, [&](CColourPopup &popup) {
                  chosen = popup.chosenCell();
                  press(popup, {Qt::Key_Down, Qt::Key_Return});
              }),
              0);
    // Code 4 belongs to the second of the two special rows, which follow colour rows 0 to 5, so it
    // is found at row 7. Taking a plain colour afterwards sets special back to 0.
    EXPECT_EQ(chosen, (Cell{7, 0}));
    EXPECT_EQ(special, 0);
    EXPECT_EQ(colour, RGB(255, 128, 128));

    // Without its flag the code preselects nothing: the colour is looked for.
    special = 4;
    // This colour is not in the palette, so the search ends on the "More..." box.
    colour = RGB(1, 2, 3);
    pick(3, ZunkTransparent, [&](CColourPopup &popup) {
        chosen = popup.chosenCell();
        press(popup, {Qt::Key_Escape});
    });
    EXPECT_EQ(chosen, CColourPopup::CustomBoxCell);
}

TEST_F(ColourPickerTest, EveryRequestedSpecialRowCanBeChosen)
{
    // The web palette with all six rows has 112 cells; the last row is opaque.
    int rows = 0;
    // 0x7E sets the six bits from 2 to 64, one for each special row. At eight cells a row the 112
    // cells make 14 rows, and Up from no cell goes straight to the last, whose code is 64.
    EXPECT_EQ(pick(12, 0x7E, [&](CColourPopup &popup) {
                  rows = popup.rowCount();
                  press(popup, {Qt::Key_Up, Qt::Key_Return});
              }),
              0);
    EXPECT_EQ(rows, 14);
    EXPECT_EQ(special, 64);
}

TEST_F(ColourPickerTest, TheTranslucentRowAsksForAnAlphaValue)
{
    colour = RGB(40, 50, 60);
    // The script has to be queued before pick, because the dialog opens and is answered inside
    // that call.
    dialogs.scripts.push_back(Accepting<CAlphaValue>([](CAlphaValue &dialog) {
        EXPECT_EQ(dialog.list()->currentText(), QStringLiteral("255"));
        dialog.list()->setCurrentIndex(128);
        // Setting the index from code does not make a QComboBox emit activated, so the signal a
        // user's choice would send is emitted by hand.
        emit dialog.list()->activated(128);
    }));
    EXPECT_EQ(pick(0, ZunkTranslucent, [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Return}); }), 0);
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(colour, RGB(40, 50, 60));
    EXPECT_EQ(special, 0);

    // Chosen while transparent is the current choice, it still answers the alpha value.
    special = 2;
    dialogs.scripts.push_back(Accepting<CAlphaValue>([](CAlphaValue &dialog) {
        dialog.list()->setCurrentIndex(64);
        emit dialog.list()->activated(64);
    }));
    EXPECT_EQ(pick(0, ZunkTranslucent | ZunkTransparent, [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Return}); }), 0);
    EXPECT_EQ(alpha, 64);
    EXPECT_EQ(special, 0);
    EXPECT_EQ(colour, RGB(40, 50, 60));

    // Cancelled, the alpha dialog cancels the choice.
    EXPECT_EQ(pick(0, ZunkTranslucent, [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Return}); }), 1);
    // No script was queued for this third pick, which makes the dialog count as cancelled. The
    // alpha stays at the 64 of the pick before.
    EXPECT_EQ(alpha, 64);
}

TEST_F(ColourPickerTest, TheGreyBoxCancelledCancels)
{
    colour = RGB(10, 20, 30);
    EXPECT_EQ(pick(4, 0, [](CColourPopup &popup) {
                  moveTo(popup, popup.customBoxRect().center());
                  EXPECT_EQ(popup.currentCell(), CColourPopup::CustomBoxCell);
                  press(popup, {Qt::Key_Return});
              }),
              1);
    EXPECT_EQ(dialogs.shown, std::vector<QString>{QStringLiteral("CCustomGray")});
    EXPECT_EQ(colour, RGB(10, 20, 30));
    // On the box the parent is told the starting colour.
    EXPECT_EQ(changes.colours, std::vector<COLORREF>{RGB(10, 20, 30)});
}

TEST_F(ColourPickerTest, TheGreyBoxStartsFromBlackForAPseudoColour)
{
    colour = RGB(1, 1, 2);
    // Starting from white means the black checked below can only have come from the dialog.
    COLORREF started = 0xFFFFFF;
    dialogs.scripts.push_back(Accepting<CCustomGray>([&](CCustomGray &dialog) { started = dialog.colour(); }));
    EXPECT_EQ(pick(4, 0, [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}); }), 0);
    EXPECT_EQ(started, RGB(0, 0, 0));
}

TEST_F(ColourPickerTest, The256BoxAnswersQuantisedOnlyForPalette7)
{
    // Both dialogs are accepted untouched. Palette 7 lowers 100, 200, 30 to its own levels 96,
    // 192, 0, while palette 12 gives the colour back as it was.
    for (const auto &[type, expected] : {std::pair{7, RGB(96, 192, 0)}, std::pair{12, RGB(100, 200, 30)}}) {
        colour = RGB(100, 200, 30);
        dialogs.scripts.push_back(Accepting<CCustom256>());
        EXPECT_EQ(pick(type, 0, [](CColourPopup &popup) { press(popup, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}); }), 0);
        EXPECT_EQ(colour, expected) << type;
    }
}

TEST_F(ColourPickerTest, ThePopupStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Only 10 pixels are left to the right of this point, so the popup is moved left until its
    // right edge meets the screen's. Its top stays at the requested 50.
    pick(3, 0, [](CColourPopup &popup) { press(popup, {Qt::Key_Escape}); }, QPoint(screen.right() - 10, 50));
    EXPECT_EQ(shownGeometry.right(), screen.right());
    EXPECT_EQ(shownGeometry.top(), 50);

    // From the bottom edge it goes up by its own height and the parent's.
    const QPoint low(60, screen.bottom() - 20);
    pick(1, 0, [](CColourPopup &popup) { press(popup, {Qt::Key_Escape}); }, low);
    EXPECT_EQ(shownGeometry.left(), 60);
    EXPECT_EQ(shownGeometry.top(), low.y() - shownGeometry.height() - parent->frameGeometry().height());

    // Never above the top.
    parent->resize(300, screen.height());
    pick(1, 0, [](CColourPopup &popup) { press(popup, {Qt::Key_Escape}); }, low);
    EXPECT_EQ(shownGeometry.top(), screen.top());
}

TEST_F(ColourPickerTest, NoParentAnswersMinusOne)
{
    // Called directly because pick always passes the fixture's parent.
    EXPECT_EQ(zunkGetColor(nullptr, 0, 0, &colour, &special, 0, &alpha, 3), -1);
    EXPECT_EQ(colour, RGB(255, 255, 255));
}

} // namespace

namespace {

// No panel-definition database is loaded in this test program: the panel's display type
// is unknown and only the special rows asked for are offered.
TEST_F(ColourPickerTest, APanelsPaletteWithoutAPanelHoldsOnlyTheSpecialRows)
{
    int rows = 0;
    EXPECT_EQ(pick(-1, ZunkTransparent | ZunkOpaque, [&](CColourPopup &popup) {
                  rows = popup.rowCount();
                  press(popup, {Qt::Key_Escape});
              }),
              1);
    EXPECT_EQ(rows, 2);
    // Each special row fills eight entries of the palette, so two rows give 16.
    ASSERT_EQ(ProcessPalette().size(), 16u);
    EXPECT_EQ(ProcessPalette().front().szName, QStringLiteral("Transparent"));
}

} // namespace
