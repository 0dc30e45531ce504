/*
 * Draws a table cell by cell and edits it in place, with a line edit, a drop-down list or a combo
 * box laid over the cell. A mouse press first saves and closes the open editor; if it then lands
 * on a column's indicator strip, OnBtnClicked() opens a new one. Text passes through a Valid...
 * hook and then a saving hook before the editors go, and those hooks here accept everything and
 * store nothing. The same mouse handlers drag rows when DRAG_ROWS is set, moving one row at a time
 * through SwapItems().
 */
#include "ostrel/SubListCtrl.h"

#include "ostrel/CellEditors.h"
#include "ostrel/Bitmaps.h"
#include "ostrel/LibraryResources.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <stdexcept>

namespace {

constexpr int kDefaultDy = 200;
const QColor kButtonGrey(128, 128, 128);

QColor colour(COLORREF value)
{
    return ColorRefToQColor(value);
}

// Paints each cell through the list's drawing hooks.
class RowPainter : public QStyledItemDelegate
{
public:
    explicit RowPainter(CSubListCtrl *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The hooks change pen and brush; restoring the painter keeps one cell's settings out of
        // the next.
        painter->save();
        m_list->DrawListViewItem(painter, index.row(), index.column(), option.rect,
                                 option.state & QStyle::State_Selected);
        painter->restore();
    }

private:
    CSubListCtrl *m_list;
};

// The width of "..." and its margin, measured once for every list.
int ellipsisWidth(const QFontMetrics &metrics)
{
    static const int width = metrics.horizontalAdvance(QStringLiteral("...")) + 3;
    return width;
}

} // namespace

CSubstituteChar::~CSubstituteChar() = default;

CSubListCtrl::CSubListCtrl(QWidget *owner, int gridFlags, int behaviourFlags, QWidget *parent)
    : QTableWidget(parent), m_owner(owner), m_behaviour(unsigned(behaviourFlags)), m_grid(unsigned(gridFlags))
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // setItemDelegate() takes no ownership, so the delegate is deleted through its QObject parent,
    // this list.
    setItemDelegate(new RowPainter(this));
    // Scrolling, and any change of the header, closes the editors unsaved.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { DeleteColumnCtrls(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { DeleteColumnCtrls(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { DeleteColumnCtrls(); });
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { DeleteColumnCtrls(); });
    // During construction these calls reach this class's own hooks, even where a derived class
    // overrides them. Subclass() runs initialise() again on the finished object.
    initialise();
}

CSubListCtrl::~CSubListCtrl()
{
    DeleteColumnCtrls();
    ZqDeleteList(&m_substitutes);
    ZqDeleteList(&m_bitmaps);
}

void CSubListCtrl::initialise()
{
    // The editor pointers are cleared without deleting anything, so this belongs at a time when no
    // editor is open.
    m_edit = nullptr;
    m_dropDown = nullptr;
    m_comboBox = nullptr;
    m_deleting = m_dragging = false;
    m_imageSize = QSize();
    // Columns come first: SetBtnInfo() and SetColInfo() throw for a column that InsertColumn() has
    // not yet added.
    CreateHeaderColumns();
    InitColInfo();
    InitBtnInfo();
    LoadBmps();
    SetSubstituteChars();
}

int CSubListCtrl::Subclass(QWidget *owner, int gridFlags, int behaviourFlags)
{
    m_owner = owner;
    m_grid = unsigned(gridFlags);
    m_behaviour = unsigned(behaviourFlags);
    initialise();
    return 1;
}

int CSubListCtrl::InsertColumn(int column, const QString &heading, int, int width)
{
    // Both info lists grow by one entry per call, which keeps them the same length;
    // checkedColumn() relies on that.
    m_btnInfo.append(0);
    m_colInfo.append(0);
    // With three columns, a request for 7 becomes 3 and -1 becomes 0. The caller gets the index
    // really used.
    column = std::clamp(column, 0, columnCount());
    insertColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(heading));
    setColumnWidth(column, width);
    return column;
}

// Hands the index back so that it can be used inside a subscript. Testing m_btnInfo alone is
// enough, because m_colInfo has the same length.
int CSubListCtrl::checkedColumn(int column) const
{
    if (column < 0 || column >= m_btnInfo.size())
        throw std::out_of_range("CSubListCtrl: no such column");
    return column;
}

// A column shows either a button or an indicator, so setting one clears the other. The check in
// the first statement covers the second subscript too.
void CSubListCtrl::SetBtnInfo(int column, int value)
{
    m_btnInfo[checkedColumn(column)] = unsigned(value);
    m_colInfo[column] = 0;
}

void CSubListCtrl::SetColInfo(int column, int value)
{
    m_colInfo[checkedColumn(column)] = unsigned(value);
    m_btnInfo[column] = 0;
}

// m_colInfo is left alone, so columns set through SetColInfo() keep their indicator.
void CSubListCtrl::ResetBtnInfo()
{
    std::fill(m_btnInfo.begin(), m_btnInfo.end(), 0u);
}

// Only column 0 without setOnly creates a row; other calls fill a row that must already exist. In
// a table of two rows, row 9 with column 0 is inserted as row 2, but a following call for row 9,
// column 1 is dropped, since 9 is still out of range.
void CSubListCtrl::AddItem(int row, int subItem, const QString &text, int setOnly)
{
    if (subItem == 0 && !setOnly) {
        row = std::clamp(row, 0, rowCount());
        insertRow(row);
    }
    if (row < 0 || row >= rowCount() || subItem < 0 || subItem >= columnCount())
        return;
    // The table owns the new item and deletes the one it replaces.
    setItem(row, subItem, new QTableWidgetItem(text));
}

// With several rows selected this is the topmost one, because GetCurSelList() gathers them in
// ascending order; -1 means none.
int CSubListCtrl::GetCurSel() const
{
    QList<int> rows;
    GetCurSelList(&rows);
    return rows.isEmpty() ? -1 : rows.front();
}

// Appends to the list without clearing it, and does nothing for a null list.
void CSubListCtrl::GetCurSelList(QList<int> *rows) const
{
    for (int row = 0; rows && row < rowCount(); ++row)
        if (selectionModel()->isRowSelected(row, QModelIndex()))
            rows->append(row);
}

void CSubListCtrl::Deselect()
{
    clearSelection();
}

void CSubListCtrl::SelectAll()
{
    selectAll();
}

// An index out of range, such as -1, leaves the table with nothing selected.
void CSubListCtrl::SetCurSel(int row)
{
    Deselect();
    if (row < 0 || row >= rowCount())
        return;
    selectRow(row);
    // NoUpdate moves the current cell without disturbing the selection that selectRow() has just
    // made.
    setCurrentCell(row, 0, QItemSelectionModel::NoUpdate);
    scrollToItem(item(row, 0));
}

// Gives the cell in viewport coordinates. With widths 100, 80 and 60 and a horizontal scroll of
// 30, column 2 starts at 180 - 30 = 150 and is 60 wide.
QRect CSubListCtrl::GetColumnRect(int row, int column) const
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += columnWidth(c);
    left -= horizontalOffset();
    return QRect(left, rowViewportPosition(row), columnWidth(column), rowHeight(row));
}

// A hit is the last kHitStrip pixels of a column that has button or indicator info. The row is
// written even when the result is 0, the column only on a hit.
int CSubListCtrl::IsColumnIndicatorClicked(QPoint point, int &row, int &column) const
{
    row = rowAt(point.y());
    if (row < 0)
        return 0;
    // Column edges are summed from the start of the content, so the scroll offset is added to the
    // point.
    const int x = point.x() + horizontalOffset();
    int right = 0;
    for (int c = 0; c < columnCount() && c < m_btnInfo.size(); ++c) {
        right += columnWidth(c);
        // The right edge belongs to the strip: with widths 100 and 80, column 1 accepts x = 180
        // but not x = 180 - kHitStrip.
        if ((m_btnInfo[c] || m_colInfo[c]) && right >= x && right - kHitStrip < x) {
            column = c;
            return 1;
        }
    }
    return 0;
}

void CSubListCtrl::placeEditor(QWidget *editor, QRect rect)
{
    editor->setGeometry(rect);
    editor->show();
    editor->setFocus();
}

// Any earlier editor must be closed first, as EndColEdit() does, because m_edit is simply
// overwritten. A cell without an item is edited as empty text.
int CSubListCtrl::EditColumnText(int row, int column, int readOnly, int maxLength)
{
    Deselect();
    const QString text = item(row, column) ? item(row, column)->text() : QString();
    m_edit = new CColumnEdit(this, row, column, text, maxLength, &m_substitutes);
    m_edit->setReadOnly(readOnly != 0);
    placeEditor(m_edit, GetColumnRect(row, column));
    return 0;
}

int CSubListCtrl::ComboBoxColumn(int row, int column, unsigned, int maxLength)
{
    Deselect();
    const QString text = item(row, column) ? item(row, column)->text() : QString();
    m_comboBox = new CColComboBox(this, row, column, text, maxLength, &m_substitutes);
    QRect rect = GetColumnRect(row, column);
    const int e = GetColComboBoxDy();
    const QWidget *parent = parentWidget() ? parentWidget() : this;
    // Without room below, the box moves up by the list height. With a parent 500 high, a cell
    // bottom at 350 and e = 200, 550 exceeds 500 and the box is shifted up by 200.
    if (parent->height() < mapTo(parent, rect.bottomLeft()).y() + e)
        rect.translate(0, -e);
    placeEditor(m_comboBox, rect);
    LoadColComboBox();
    // Adding the first entry to an empty combo box makes it current and changes the edit text, so
    // the cell's text is set after loading.
    m_comboBox->setEditText(text);
    return 0;
}

int CSubListCtrl::DropListColumn(int row, int column, unsigned)
{
    Deselect();
    m_dropDown = new CColDropDown(this, row, column, QString());
    const QRect cell = GetColumnRect(row, column);
    // The row height is added to the list height: a 20 pixel row and the default of 200 give 220.
    const int reach = rowHeight(row) + GetColDropListDy();
    const QWidget *parent = parentWidget() ? parentWidget() : this;
    // QRect::bottom() is the last pixel inside the cell, hence the + 1. The point is mapped
    // because the room is measured in the parent, while the cell is in viewport coordinates.
    const int cellBottom = viewport()->mapTo(parent, QPoint(0, cell.bottom() + 1)).y();
    QRect rect(cell.left(), cell.bottom() + 1, cell.width(), reach);
    // For a cell at top 300 with height 20 in a parent 500 high at the same origin, 320 + 220
    // exceeds 500, so the list covers 80 to 299, ending just above the cell.
    if (parent->height() < cellBottom + reach)
        rect = QRect(cell.left(), cell.top() - reach, cell.width(), reach);
    // The parent may reach further down than the viewport, so the list is shortened to end inside
    // it.
    rect.setBottom(std::min(rect.bottom(), viewport()->rect().bottom()));
    placeEditor(m_dropDown, rect);
    LoadColDropDown();
    return 0;
}

// No open line edit counts as success. When ValidEditText() refuses, nothing is saved and the text
// is selected.
int CSubListCtrl::SaveColEdit()
{
    if (!m_edit)
        return 1;
    const QString text = m_edit->text();
    if (!ValidEditText(&text)) {
        Deselect();
        m_edit->selectAll();
        return 0;
    }
    SaveEditText(m_edit->Info().row, m_edit->Info().column, &text);
    return 1;
}

int CSubListCtrl::SaveColDropDown()
{
    // Leaving the list without a choice is not a failure. Both tests are needed, since a list can
    // have a current row that is not selected.
    if (!m_dropDown || m_dropDown->currentRow() < 0 || m_dropDown->selectedItems().isEmpty())
        return 1;
    const QListWidgetItem *entry = m_dropDown->currentItem();
    const QString text = entry->text();
    if (!ValidDropDownText(&text))
        return 0;
    // The entry's number is kept under Qt::UserRole; an entry without one gives 0.
    ColDropDownSelected(m_dropDown->Info().row, m_dropDown->Info().column, &text,
                        entry->data(Qt::UserRole).toUInt());
    return 1;
}

int CSubListCtrl::SaveColComboBox()
{
    if (!m_comboBox)
        return 1;
    const QString text = m_comboBox->currentText();
    if (!ValidComboBoxText(&text))
        return 0;
    const int entry = m_comboBox->findText(text, Qt::MatchExactly);
    // Text that was typed and matches no entry is saved with the marker quint32(-1), which is
    // 4294967295.
    const quint32 itemData = entry < 0 ? quint32(-1) : m_comboBox->itemData(entry).toUInt();
    SaveComboBoxText(m_comboBox->Info().row, m_comboBox->Info().column, &text, itemData);
    return 1;
}

// The editors are closed whether or not the text was accepted; a result of 0 tells the caller not
// to carry on. With save at 0 the text is dropped and the result is 1.
int CSubListCtrl::EndColEdit(int save)
{
    int saved = 1;
    if (save) {
        // The results are stored before they are combined, because && on the calls themselves
        // would skip the later saves after a refusal.
        const int edit = SaveColEdit();
        const int dropDown = SaveColDropDown();
        const int comboBox = SaveColComboBox();
        saved = edit && dropDown && comboBox;
    }
    DeleteColumnCtrls();
    return saved;
}

// Saves, then opens the same column one row down. On the last row it still returns 1, with no
// editor open.
int CSubListCtrl::NextColEdit(int row, int column)
{
    if (!EndColEdit(1))
        return 0;
    if (row + 1 < rowCount()) {
        // Scrolling must come before OnBtnClicked(): a moving scroll bar runs DeleteColumnCtrls(),
        // which would close the new editor at once.
        scrollToItem(item(row + 1, 0));
        OnBtnClicked(row + 1, column);
    }
    return 1;
}

void CSubListCtrl::DeleteColumnCtrls(int)
{
    // A call that comes back here while the editors are being hidden returns at once.
    if (m_deleting)
        return;
    m_deleting = true;
    // An editor may be in the middle of its own key handling: it goes when that ends.
    for (QWidget *editor : std::initializer_list<QWidget *>{m_edit, m_dropDown, m_comboBox})
        if (editor) {
            editor->hide();
            editor->deleteLater();
        }
    // The widgets live on until the event loop deletes them, but cleared pointers make the Save
    // functions see no editor from now on.
    m_edit = nullptr;
    m_dropDown = nullptr;
    m_comboBox = nullptr;
    m_deleting = false;
}

COLORREF CSubListCtrl::GetDefaultBkCol(int)
{
    return QColorToColorRef(palette().color(QPalette::Base));
}

COLORREF CSubListCtrl::GetDefaultTextCol(int, int)
{
    return GetDefaultTextCol();
}

COLORREF CSubListCtrl::GetDefaultTextCol()
{
    return QColorToColorRef(palette().color(QPalette::Text));
}

COLORREF CSubListCtrl::GetDefaultBorderColor()
{
    return RGB(192, 192, 192);
}

// Index 0 means no image, as DrawItemColumnImage() counts from 1. The third argument keeps the
// caller's 0, so the text starts at the left edge.
int CSubListCtrl::GetColBmpIndex(int, int, int &)
{
    return 0;
}

// DrawItemColumnIndicator() draws nothing for a column that answers 0 here.
int CSubListCtrl::IsColEnabled(int)
{
    return 1;
}

// Takes a row, not a column; 0 turns the indicator's arrow grey.
int CSubListCtrl::IsDropDownEnabled(int)
{
    return 1;
}

int CSubListCtrl::ValidEditText(const QString *)
{
    return 1;
}

int CSubListCtrl::ValidDropDownText(const QString *)
{
    return 1;
}

int CSubListCtrl::ValidComboBoxText(const QString *)
{
    return 1;
}

int CSubListCtrl::GetColDropListDy()
{
    return kDefaultDy;
}

int CSubListCtrl::GetColComboBoxDy()
{
    return kDefaultDy;
}

// EndColEdit() itself does not write to the table: the accepted text is handed to this hook, whose
// body here leaves the cell as it was.
void CSubListCtrl::SaveEditText(int, int, const QString *) {}
void CSubListCtrl::SaveComboBoxText(int, int, const QString *, quint32) {}
void CSubListCtrl::ColDropDownSelected(int, int, const QString *, quint32) {}
// Called for each step of a row drag. This body swaps nothing, so only the selection moves.
void CSubListCtrl::SwapItems(int, int) {}
void CSubListCtrl::CreateHeaderColumns() {}
void CSubListCtrl::InitColInfo() {}
void CSubListCtrl::InitBtnInfo() {}
void CSubListCtrl::LoadBmps() {}
void CSubListCtrl::SetSubstituteChars() {}
void CSubListCtrl::LoadColComboBox() {}
void CSubListCtrl::LoadColDropDown() {}

// Reached from a press on the indicator strip and from NextColEdit(); here it opens a plain text
// editor.
void CSubListCtrl::OnBtnClicked(int row, int column)
{
    EditColumnText(row, column, 0, 0);
}

// Paints in layers: background, image, text, button or indicator, then grid lines, which a later
// fill would cover.
void CSubListCtrl::DrawListViewItem(QPainter *dc, int row, int column, QRect cell, bool selected)
{
    const QColor background = selected ? palette().color(QPalette::Highlight) : colour(GetDefaultBkCol(row));
    dc->fillRect(cell.adjusted(0, 0, 0, 1), background);
    int hasImage = 0;
    const int index = GetColBmpIndex(row, column, hasImage);
    // The image goes before the text because it sets m_imageSize, from which the text takes its
    // left edge.
    DrawItemColumnImage(dc, cell, index);
    dc->setPen(selected ? palette().color(QPalette::HighlightedText) : colour(GetDefaultTextCol(row, column)));
    DrawItemColumnText(dc, item(row, column) ? item(row, column)->text() : QString(), cell, hasImage);
    // Throws for a column that has no info entry, before the subscripts below would read past the
    // end.
    checkedColumn(column);
    if (m_btnInfo[column])
        DrawItemColumnButton(dc, cell, column);
    else if (m_colInfo[column])
        DrawItemColumnIndicator(dc, cell, row, column);
    dc->setPen(colour(GetDefaultBorderColor()));
    if (m_grid & GRID_VERTICAL)
        dc->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    if (m_grid & GRID_HORIZONTAL)
        dc->drawLine(cell.right(), cell.bottom(), cell.left(), cell.bottom());
}

void CSubListCtrl::DrawItemColumnImage(QPainter *dc, QRect cell, int index)
{
    // The index counts from 1, so 1 is the first bitmap; 0 and numbers past the end draw nothing.
    if (index < 1 || index > int(m_bitmaps.size()))
        return;
    auto *bitmap = dynamic_cast<CZqBitmapObj *>(*std::next(m_bitmaps.begin(), index - 1));
    if (!bitmap)
        return;
    const bool first = m_imageSize.width() == 0;
    const QPoint at(cell.left() + 2, cell.top() + 2);
    QPoint size;
    ZqDrawBmp(dc, &bitmap->GetBitmap(), &CZqBitmapObj::m_BmpPalette, &at, nullptr, &size);
    m_imageSize = QSize(size.x(), size.y());
    // The texts move right of the first image: every row is drawn again.
    if (first && m_imageSize.width() != 0)
        viewport()->update();
}

void CSubListCtrl::DrawItemColumnText(QPainter *dc, const QString &text, QRect cell, int hasImage)
{
    const QFontMetrics metrics(font());
    const int ellipsis = ellipsisWidth(metrics);
    // Text exactly as wide as the cell is cut as well. In a cell 100 wide with an ellipsis width
    // of 12, the text is clipped to the first 88 pixels and the dots fill the last 12.
    const bool cut = metrics.horizontalAdvance(text) >= cell.width();
    QRect textCell = cell;
    if (cut)
        textCell.setRight(cell.right() - ellipsis);
    const int x = hasImage ? cell.left() + m_imageSize.width() + 4 : cell.left() + 2;
    dc->save();
    dc->setClipRect(textCell);
    // drawText() at a point expects the baseline, so the ascent is added to the top.
    dc->drawText(QPoint(x, cell.top() + 1 + metrics.ascent()), text);
    dc->restore();
    if (cut) {
        const QRect strip(textCell.right() + 1, cell.top(), ellipsis, cell.height());
        dc->save();
        dc->setClipRect(strip);
        dc->drawText(QPoint(strip.left(), cell.top() + 1 + metrics.ascent()), QStringLiteral("..."));
        dc->restore();
    }
}

void CSubListCtrl::DrawItemColumnButton(QPainter *dc, QRect cell, int)
{
    // The cell one pixel up and left, in coordinates whose right and bottom are the edges.
    const int r = cell.right(), b = cell.bottom(), t = cell.top() - 1 + 5;
    // Makes both legs of the corner triangle equal. For a cell with top 0, bottom 19 and right 99,
    // t is 4 and l is 99 + 4 - 19 = 84, so each leg is 15.
    const int l = r + t - b;
    dc->save();
    dc->setPen(Qt::NoPen);
    dc->setBrush(QColor(192, 192, 192));
    dc->drawPolygon(QPolygon({QPoint(r, t), QPoint(r, b), QPoint(l, b)}), Qt::WindingFill);
    dc->setPen(Qt::black);
    dc->drawPolyline(QPolygon({QPoint(r - 1, t + 1), QPoint(r - 1, b - 1), QPoint(l + 1, b - 1)}));
    dc->setPen(kButtonGrey);
    dc->drawPolyline(QPolygon({QPoint(r - 2, t + 2), QPoint(r - 2, b - 2), QPoint(l + 2, b - 2)}));
    dc->drawLine(l + 1, b - 1, r - 1, t + 1);
    dc->setPen(Qt::white);
    dc->drawLine(l + 3, b - 2, r - 2, t + 3);
    dc->restore();
}

void CSubListCtrl::DrawItemColumnIndicator(QPainter *dc, QRect cell, int row, int column)
{
    if (!IsColEnabled(column))
        return;
    // Turns Qt's inclusive right and bottom into edges one past the cell. For a cell 20 high at
    // top 0 with right edge 100, x0 is 80, making a square as wide as the row is high.
    const int top = cell.top(), right = cell.right() + 1, bottom = cell.bottom() + 1;
    const int x0 = right - cell.height();
    dc->save();
    dc->fillRect(QRect(QPoint(x0 + 2, top + 2), QPoint(right - 4, bottom - 4)), QColor(192, 192, 192));
    dc->setPen(Qt::white);
    dc->drawPolyline(QPolygon({QPoint(right - 4, top + 3), QPoint(x0 + 3, top + 3), QPoint(x0 + 3, bottom - 4)}));
    dc->setPen(Qt::black);
    dc->drawPolyline(QPolygon({QPoint(x0 + 3, bottom - 4), QPoint(right - 4, bottom - 4), QPoint(right - 4, top + 3)}));
    dc->setPen(kButtonGrey);
    dc->drawPolyline(QPolygon({QPoint(x0 + 4, bottom - 5), QPoint(right - 5, bottom - 5), QPoint(right - 5, top + 4)}));
    dc->setPen(Qt::NoPen);
    dc->setBrush(IsDropDownEnabled(row) ? QColor(Qt::black) : kButtonGrey);
    // In that same cell the arrow's base runs from x 87 to 93 at y 9, and its tip is at 6 / 2 + 87
    // = 90, y 12.
    dc->drawPolygon(QPolygon({QPoint(x0 + 7, top + 9), QPoint(right - 7, top + 9),
                              QPoint((right - x0 - 14) / 2 + x0 + 7, bottom - 8)}));
    dc->restore();
}

void CSubListCtrl::mousePressEvent(QMouseEvent *event)
{
    // When the text is refused, the press is swallowed, so it neither selects nor opens anything.
    if (!EndColEdit(1))
        return;
    const QPoint at = event->position().toPoint();
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        int row = -1, column = -1;
        if (IsColumnIndicatorClicked(at, row, column)) {
            OnBtnClicked(row, column);
            // The base class does not see this press, which keeps it from selecting the row under
            // the new editor.
            return;
        }
        setSelectionMode(QAbstractItemView::SingleSelection);
        if (m_behaviour & DRAG_ROWS) {
            const int row0 = rowAt(at.y());
            // A press below the last row, or one while a drag is still marked as running, ends the
            // drag instead of starting one.
            if (row0 < 0 || m_dragging) {
                EndDrag();
            } else {
                m_dragRow = row0;
                m_dragging = true;
                if (rowCount() > 1)
                    viewport()->setCursor(ZqDragCursor());
            }
        }
    }
    QTableWidget::mousePressEvent(event);
}

void CSubListCtrl::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // The release may never have reached this widget, so a move without the left button also ends
    // the drag.
    if (!(event->buttons() & Qt::LeftButton)) {
        EndDrag();
        return;
    }
    const int row = rowAt(event->position().toPoint().y());
    // One row at a time: a move that skips a row does nothing.
    if (row >= 0 && std::abs(row - m_dragRow) == 1) {
        // m_dragRow follows the row after each swap, so the next move is measured from its new
        // place. Dragging row 4 over 5 makes it 5; a jump to 7 then waits until the pointer is
        // over 4 or 6.
        SwapItems(m_dragRow, row);
        m_dragRow = row;
        SetCurSel(row);
    }
}

void CSubListCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    EndDrag();
    QTableWidget::mouseReleaseEvent(event);
}

// Qt sends the second press of a double-click here and not to mousePressEvent(), so an open editor
// has to be saved here too.
void CSubListCtrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!EndColEdit(1))
        return;
    EndDrag();
    QTableWidget::mouseDoubleClickEvent(event);
}

// Undoes what a press set up for dragging: the mark, the cursor and the single selection. Without
// DRAG_ROWS it changes nothing.
void CSubListCtrl::EndDrag()
{
    if (!(m_behaviour & DRAG_ROWS))
        return;
    m_dragging = false;
    viewport()->unsetCursor();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}
