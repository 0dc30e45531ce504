/*
 * Drives a list control whose cells are edited in place, through a subclass that plays the host
 * program. HostList fills in the hooks for columns, validation and saving, and writes down each
 * save and swap as a short string. The fixture puts one such list in a shown window, since cell
 * rectangles, mouse hits and grabbed pixels depend on a real layout. Most tests open an editor
 * over a cell, send keys or mouse events, and compare the recorded strings. The last two read
 * pixels to check the drawing.
 */
#include "ostrel/CellEditors.h"
#include "ostrel/SubListCtrl.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A host's list: a button column, an indicator column and a plain one; text "bad" is
// refused; saves and swaps are recorded.
class HostList : public CSubListCtrl
{
public:
    explicit HostList(QWidget *parent, int grid = 0, int behaviour = 0) : CSubListCtrl(parent, grid, behaviour, parent)
    {
        // Subclass is called here and not left to the base constructor, because virtual calls made
        // while the base is being built would not reach the overrides below.
        Subclass(parent, grid, behaviour);
        // Column 0 is added first with the flag 0, which makes the row; the others pass 1 and fill
        // that row. The 18 calls therefore give 6 rows.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 3; ++column)
                AddItem(row, column, QStringLiteral("r%1c%2").arg(row).arg(column), column != 0);
    }
    void CreateHeaderColumns() override
    {
        InsertColumn(0, QStringLiteral("Name"), 0, 120);
        InsertColumn(1, QStringLiteral("Kind"), 0, 100);
        InsertColumn(2, QStringLiteral("Note"), 0, 140);
    }
    void InitBtnInfo() override { SetBtnInfo(0, 1); }
    void InitColInfo() override { SetColInfo(1, 1); }
    int ValidEditText(const QString *text) override { return *text != QStringLiteral("bad"); }
    // The format is row,column=text, so "4,0=new" is the text new in the first column of the fifth
    // row.
    void SaveEditText(int row, int column, const QString *text) override { saved << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(*text); }
    void SwapItems(int from, int to) override { swaps << QStringLiteral("%1>%2").arg(from).arg(to); }
    // Row 1 is the one row with its drop-down disabled, which the drawing test sees as a grey
    // arrow.
    int IsDropDownEnabled(int row) override { return row != 1; }
    void LoadColComboBox() override
    {
        GetColComboBox()->addItem(QStringLiteral("Arial"), 7);
        GetColComboBox()->addItem(QStringLiteral("Courier New"), 9);
    }
    void SaveComboBoxText(int row, int column, const QString *text, quint32 itemData) override
    {
        // The data arrives unsigned. The cast turns the value for a text that matches no entry
        // into -1.
        saved << QStringLiteral("%1,%2=%3#%4").arg(row).arg(column).arg(*text).arg(qint32(itemData));
    }

    QStringList saved;
    QStringList swaps;
};

class SubListWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        new QVBoxLayout(&host);
        // Without margins the list fills the whole window.
        host.layout()->setContentsMargins(0, 0, 0, 0);
    }
    // The list is a child of the host and is destroyed with it, so tests don't delete it. The
    // check is an EXPECT because ASSERT can't be used in a function that returns a value.
    HostList *show(int grid = 0, int behaviour = 0)
    {
        auto *list = new HostList(&host, grid, behaviour);
        host.layout()->addWidget(list);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        return list;
    }
    QWidget host;
};

TEST_F(SubListWindow, ColumnInformationAndRows)
{
    HostList *list = show();
    EXPECT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->rowCount(), 6);
    // Columns 0 to 2 exist, so 3 is the first index out of range.
    EXPECT_THROW(list->SetBtnInfo(3, 1), std::out_of_range);
    list->SetCurSel(2);
    EXPECT_EQ(list->GetCurSel(), 2);
    list->Deselect();
    EXPECT_EQ(list->GetCurSel(), -1);
    int row = -1, column = -1;
    // The rightmost 15 pixels of the button column, and not one pixel more.
    const QRect cell = list->GetColumnRect(1, 0);
    // right() is the last column inside the rectangle. A click 13 pixels before it still counts,
    // one 14 before it does not. A hit also fills in row and column.
    EXPECT_EQ(list->IsColumnIndicatorClicked(QPoint(cell.right() - 13, cell.center().y()), row, column), 1);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 0));
    EXPECT_EQ(list->IsColumnIndicatorClicked(QPoint(cell.right() - 14, cell.center().y()), row, column), 0);
    EXPECT_EQ(list->IsColumnIndicatorClicked(list->GetColumnRect(1, 2).center(), row, column), 0);
}

TEST_F(SubListWindow, EditingSavesThroughTheValidator)
{
    HostList *list = show();
    list->EditColumnText(1, 2, 0, 0);
    ASSERT_TRUE(list->GetColEdit());
    EXPECT_EQ(list->GetColEdit()->text(), QStringLiteral("r1c2"));
    list->GetColEdit()->setText(QStringLiteral("bad"));
    // A refused text returns 0, yet the editor closes all the same and nothing is saved.
    EXPECT_EQ(list->EndColEdit(1), 0);
    EXPECT_FALSE(list->GetColEdit());
    EXPECT_TRUE(list->saved.isEmpty());
    // A click on a button opens the editor; Tab saves and moves to the next row.
    const QRect button = list->GetColumnRect(4, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(button.right() - 3, button.center().y()));
    ASSERT_TRUE(list->GetColEdit());
    // The old text r4c0 is gone after typing, so the editor must open with its text selected.
    QTest::keyClicks(list->GetColEdit(), QStringLiteral("new"));
    QTest::keyClick(list->GetColEdit(), Qt::Key_Tab);
    EXPECT_EQ(list->saved, QStringList{QStringLiteral("4,0=new")});
    ASSERT_TRUE(list->GetColEdit());
    EXPECT_EQ(list->GetColEdit()->Info().row, 5);
    // Tab in the last row saves and opens nothing more.
    QTest::keyClick(list->GetColEdit(), Qt::Key_Tab);
    // The second save is row 5 with its text untouched: Tab saves even when nothing was changed.
    EXPECT_EQ(list->saved.size(), 2);
    EXPECT_FALSE(list->GetColEdit());
    // Escape closes without saving; scrolling closes too.
    list->EditColumnText(0, 2, 0, 0);
    QTest::keyClick(list->GetColEdit(), Qt::Key_Escape);
    EXPECT_FALSE(list->GetColEdit());
    EXPECT_EQ(list->saved.size(), 2);
}

TEST_F(SubListWindow, MaximumLengthAndSubstitutes)
{
    HostList *list = show();
    list->AddItem(0, 2, QStringLiteral("abcde"), 1);
    // From here on a typed a is to be entered as b.
    list->GetSubstituteList()->push_back(new CSubstituteChar('a', 'b'));
    // The last argument is the maximum length; the text already has all 5 characters.
    list->EditColumnText(0, 2, 0, 5);
    CColumnEdit *edit = list->GetColEdit();
    ASSERT_TRUE(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("abcde"));
    QTest::keyClick(edit, Qt::Key_Home);
    // Delete still works at the maximum length and makes room for one more letter.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("bcde"));
    QTest::keyClicks(edit, QStringLiteral("a"));
    // The typed a goes in at the start, where the cursor is, and comes out as b.
    EXPECT_EQ(edit->text(), QStringLiteral("bbcde"));
}

TEST_F(SubListWindow, ComboBoxEditorSavesTheEntrysData)
{
    HostList *list = show();
    list->ComboBoxColumn(0, 2, 0, 0);
    ASSERT_TRUE(list->GetColComboBox());
    // Opening the editor has filled it through LoadColComboBox with the two entries.
    EXPECT_EQ(list->GetColComboBox()->count(), 2);
    // Setting the text alone is enough: on saving, the box looks up the entry with that text and
    // passes its data, 9. Helvetica is no entry, so the text is saved with -1.
    list->GetColComboBox()->setEditText(QStringLiteral("Courier New"));
    QTest::keyClick(list->GetColComboBox()->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(list->GetColComboBox());
    list->ComboBoxColumn(1, 2, 0, 0);
    list->GetColComboBox()->setEditText(QStringLiteral("Helvetica"));
    EXPECT_EQ(list->EndColEdit(1), 1);
    EXPECT_EQ(list->saved, (QStringList{QStringLiteral("0,2=Courier New#9"), QStringLiteral("1,2=Helvetica#-1")}));
    // At its maximum length the box takes no more keys.
    list->ComboBoxColumn(2, 2, 0, 4);
    // Completion is switched off, as it could otherwise fill in Arial by itself. With a limit of
    // 4, "Ari" takes the a and drops the l.
    list->GetColComboBox()->SetAutoEnable(0);
    list->GetColComboBox()->setEditText(QStringLiteral("Ari"));
    QTest::keyClicks(list->GetColComboBox()->lineEdit(), QStringLiteral("al"));
    EXPECT_EQ(list->GetColComboBox()->currentText(), QStringLiteral("Aria"));
}

TEST_F(SubListWindow, PlainClicksSetSingleSelection)
{
    HostList *list = show();
    const QPoint note = list->GetColumnRect(2, 2).center();
    // The Shift click puts the list in extended selection, so that the plain click after it has
    // something to reset.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, note);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, note);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->GetColumnRect(3, 2).center());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->GetCurSel(), 3);
}

TEST_F(SubListWindow, DropDownNearTheBottomOpensAboveTheCell)
{
    HostList *list = show();
    list->DropListColumn(5, 1, 0);
    ASSERT_TRUE(list->GetColDropDown());
    const QRect cell = list->GetColumnRect(5, 1);
    // The list must end at or above the cell's top edge. For row 0, where there is room
    // underneath, it must start below the cell.
    EXPECT_LE(list->GetColDropDown()->geometry().bottom(), cell.top());
    // Closes the first drop-down without saving before the next one is opened.
    list->EndColEdit(0);
    list->DropListColumn(0, 1, 0);
    EXPECT_GT(list->GetColDropDown()->geometry().top(), list->GetColumnRect(0, 1).bottom());
}

TEST_F(SubListWindow, DraggingMovesOneRowAtATime)
{
    HostList *list = show(0, CSubListCtrl::DRAG_ROWS);
    QWidget *viewport = list->viewport();
    // Sends the move with the left button held, as a drag needs. The row's middle is used to stay
    // clear of its borders.
    auto moveTo = [&](int row) {
        const QPoint at = list->GetColumnRect(row, 2).center();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, list->GetColumnRect(0, 2).center());
    // Jumping from row 0 to row 2 swaps nothing, since a swap needs a neighbouring row. Moving to
    // 1 and then 2 gives two swaps, and the selection follows the dragged row.
    moveTo(2);
    EXPECT_TRUE(list->swaps.isEmpty());
    moveTo(1);
    moveTo(2);
    EXPECT_EQ(list->swaps, (QStringList{QStringLiteral("0>1"), QStringLiteral("1>2")}));
    EXPECT_EQ(list->GetCurSel(), 2);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, list->GetColumnRect(2, 2).center());
}

TEST_F(SubListWindow, DrawnRows)
{
    HostList *list = show(CSubListCtrl::GRID_VERTICAL);
    // A selected row would be painted in the highlight colour and upset the pixel checks.
    list->Deselect();
    const QImage image = list->viewport()->grab().toImage();
    // The grid lines and the inside of the button triangle share this grey.
    const QRgb grid = qRgb(192, 192, 192);
    // The button triangle at the right end of the first column: light grey inside,
    // a black edge along its right side.
    const QRect button = list->GetColumnRect(0, 0);
    EXPECT_EQ(image.pixel(button.right() - 4, button.bottom() - 4), grid);
    EXPECT_EQ(image.pixel(button.right() - 1, button.center().y()), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(button.right() - 2, button.center().y()), qRgb(128, 128, 128));
    // The indicator arrow: black where the drop-down is enabled, grey in row 1.
    for (const auto &[row, colour] : {std::pair{0, qRgb(0, 0, 0)}, std::pair{1, qRgb(128, 128, 128)}}) {
        const QRect cell = list->GetColumnRect(row, 1);
        const int x0 = cell.right() + 1 - cell.height();
        // The arrow is 14 pixels wide and centred in a square as wide as the cell is high, at the
        // cell's right end. With a height of 20 and right() at 219, x0 is 200 and the middle is
        // (20 - 14) / 2 + 200 + 7 = 210.
        const int middle = (cell.right() + 1 - x0 - 14) / 2 + x0 + 7;
        EXPECT_EQ(image.pixel(middle, cell.top() + 10), colour) << row;
    }
    // Vertical grid lines only.
    const QRect note = list->GetColumnRect(2, 2);
    EXPECT_EQ(image.pixel(note.right(), note.center().y()), grid);
    EXPECT_NE(image.pixel(note.center().x(), note.bottom()), grid);
}

TEST_F(SubListWindow, ATextExactlyAsWideAsItsCellIsCut)
{
    HostList *list = show();
    const QString text = QStringLiteral("MMMMMM");
    const int width = QFontMetrics(list->font()).horizontalAdvance(text);
    // The image is 10 pixels wider than the cell, so text that runs past the cell still lands
    // inside the image.
    auto drawn = [&](int cellWidth) {
        QImage image(cellWidth + 10, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(list->font());
        painter.setPen(Qt::black);
        list->DrawItemColumnText(&painter, text, QRect(0, 0, cellWidth, 20), 0);
        return image;
    };
    // The top of the last few pixels: an M's stroke when it fits, nothing above the dots
    // when it is cut.
    auto inkAtTop = [](const QImage &image, int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 3; y < 8; ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    // The dots' width plus 3 pixels gives the part of the cell where cut and uncut text differ.
    const int strip = QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("...")) + 3;
    EXPECT_FALSE(inkAtTop(drawn(width), width - strip, width));
    // One more pixel is enough for the text to fit. Both checks look at the same columns, so the
    // cell's width is the sole difference between them.
    EXPECT_TRUE(inkAtTop(drawn(width + 1), width - strip, width));
}

} // namespace
