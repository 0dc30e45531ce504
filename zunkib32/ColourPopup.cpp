/*
 * Drives the popup from placement to outcome. Construction sizes the cells, places the window,
 * finds the cell of the starting colour and shows the popup. Mouse and arrow keys then go through
 * SelectCell, which records the colour and tells the parent synchronously. A left release, Enter,
 * Esc or a close ends in FinishSelection, which hides the popup, runs a further dialog if the
 * highlighted cell calls for one and emits finished(). Until that signal m_result merely follows
 * the highlight and may still be replaced.
 */
#include "ColourPopup.h"

#include "AlphaValueDlg.h"
#include "Custom256Dlg.h"
#include "CustomGrayDlg.h"
#include "Services.h"
#include "zunkib32/ColourChangedEvent.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>

namespace {

// The platform's 3-D edge width, the margin around the grid and inside each cell.
constexpr int kEdge = 2;
constexpr int kCellSize = 18;

// Runs one of the picker's own colour dialogs; its colour when the user accepted it.
template <typename Dialog, typename... Args>
std::optional<COLORREF> runColourDialog(Args &&...args)
{
    Dialog dialog(std::forward<Args>(args)...);
    if (ModalDialogs().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.colour();
}

} // namespace

// The palette is kept by reference and its size is read once, so the table must outlive the popup
// and keep its length meanwhile. The column count is a divisor, hence the minimum of 1.
CColourPopup::CColourPopup(QPoint topLeft, COLORREF initialColour, QWidget *parent, int paletteType,
                           const QString &customText, const ColourTable &palette, CustomBox customBox,
                           int columns, int alpha)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_palette(palette)
    // Every cell is shown: the largest palette with all special rows has 112.
    , m_cells(static_cast<int>(palette.size()))
    , m_columns(std::max(columns, 1))
    , m_margin(kEdge)
    , m_showCustom(!customText.isEmpty())
    , m_customText(customText)
    , m_initial(initialColour)
    , m_result(initialColour)
    , m_customBox(customBox)
    , m_paletteType(paletteType)
    , m_alpha(alpha)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(QApplication::font("QMessageBox"));
    setBackgroundRole(QPalette::Button);

    // For 4 columns the size becomes 18 * 16 / 12 = 24 and for 2 columns 48, so both grids are 96
    // pixels wide.
    m_cellSize = kCellSize;
    // Narrow palettes get larger cells, so the popup keeps a usable width.
    if (m_columns < 8)
        m_cellSize = m_cellSize * 16 / (m_columns * 3);
    // ...and wide enough for the text of their special rows.
    const QFontMetrics metrics = fontMetrics();
    for (const ColourTableEntry &entry : m_palette) {
        if (!PseudoColour::IsPseudo(entry.crColour))
            continue;
        const int needed = metrics.horizontalAdvance(SpecialText(entry.crColour)) + 2 * (m_margin + 2) + 2;
        // The division rounds up so that the whole row holds the text: 150 pixels over 8 columns
        // need cells of 19, not 18.
        m_cellSize = std::max(m_cellSize, (needed + m_columns - 1) / m_columns);
    }

    LayoutWindow(topLeft);
    // A starting colour that is not in the table gives CustomBoxCell, which matches no grid row,
    // so no cell is marked.
    m_chosen = FindColourCell(m_initial);
    show();
    setFocus(Qt::PopupFocusReason);
}

void CColourPopup::LayoutWindow(QPoint topLeft)
{
    int boxHeight = 0;
    int textWidth = 0;
    if (m_showCustom) {
        const QFontMetrics metrics = fontMetrics();
        textWidth = metrics.horizontalAdvance(m_customText) + 2 * m_margin;
        const int textHeight = metrics.height() + 2 * m_margin;
        // The additional 2 * m_margin + 2 is the strip for the etched line, which PaintCustomBox
        // takes off again to place the text. A text 16 pixels high gives a box of 26.
        boxHeight = textHeight + 2 * m_margin + 2;
    }

    m_rows = m_cells / m_columns + (m_cells % m_columns ? 1 : 0);
    int width = m_columns * m_cellSize + 2 * m_margin;
    int height = m_rows * m_cellSize + 2 * m_margin;
    if (m_showCustom) {
        height += m_margin + boxHeight;
        width = std::max(width, textWidth);
        m_customRect = QRect(m_margin, m_margin, width - 2 * m_margin, boxHeight);
    }

    // Kept on the screen: pulled left from the right edge; from the bottom edge it goes
    // above the point and the parent, as a popup under a button goes above the button,
    // but never off the top or the left.
    QRect window(topLeft, QSize(width, height));
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary) {
        const QRect screen = QGuiApplication::screens().size() > 1 ? primary->virtualGeometry()
                                                                   : primary->geometry();
        if (window.right() > screen.right())
            window.moveRight(screen.right());
        // A popup 200 high at y = 1000 under a parent 30 high moves to 770 and so ends just above
        // a parent whose lower edge is at 1000.
        if (window.bottom() > screen.bottom())
            window.moveTop(window.top() - height - (parentWidget() ? parentWidget()->frameGeometry().height() : 0));
        // The left and top limits come last, so a popup larger than the screen keeps its top left
        // corner visible.
        window.moveLeft(std::max(window.left(), screen.left()));
        window.moveTop(std::max(window.top(), screen.top()));
    }
    setGeometry(window);
    update();
}

QRect CColourPopup::cellRect(Cell cell) const
{
    if (!IsGridCell(cell))
        return {};
    // Without the box, cell {1, 2} of size 18 starts at x = 38, y = 20. The box moves the grid
    // down by the same height that LayoutWindow added to the window.
    int top = cell.row * m_cellSize + m_margin;
    if (m_showCustom)
        top += m_customRect.height() + m_margin;
    return QRect(cell.column * m_cellSize + m_margin, top, m_cellSize, m_cellSize);
}

QString CColourPopup::SpecialText(COLORREF pseudoColour) const
{
    // The table's text for this row holds a bare %i, so the text is built from the current alpha
    // instead.
    if (pseudoColour == PseudoColour::Translucent)
        return TranslucentText(m_alpha);
    const SpecialRow *row = SpecialRowOf(pseudoColour);
    return row ? QString::fromLatin1(row->cellText) : QString();
}

bool CColourPopup::IsGridCell(Cell cell) const
{
    // The column test keeps {0, m_columns} from passing as the first cell of the next row, and the
    // index test rejects the empty end of a partly filled last row. NoCell and CustomBoxCell fail
    // on their negative rows.
    return cell.row >= 0 && cell.column >= 0 && cell.column < m_columns
           && cell.row * m_columns + cell.column < m_cells;
}

const ColourTableEntry &CColourPopup::Entry(Cell cell) const
{
    // Callers check IsGridCell first, as the two special cell values have no entry.
    return m_palette.at(static_cast<std::size_t>(cell.row * m_columns + cell.column));
}

bool CColourPopup::IsSpecialRow(Cell cell) const
{
    return IsGridCell(cell) && PseudoColour::IsPseudo(Entry(cell).crColour);
}

CColourPopup::Cell CColourPopup::FindColourCell(COLORREF colour) const
{
    // The first match wins when a colour occurs twice, as (64,0,64) does in the 48-colour table.
    for (int i = 0; i < m_cells; ++i)
        if (m_palette[static_cast<std::size_t>(i)].crColour == colour)
            return {i / m_columns, i % m_columns};
    return CustomBoxCell;
}

CColourPopup::Cell CColourPopup::CellAt(QPoint p) const
{
    if (m_showCustom && m_customRect.contains(p))
        return CustomBoxCell;
    // The same geometry as the cells are drawn with, so a click lands where it is seen.
    const QRect first = cellRect({0, 0});
    if (first.isEmpty())
        return NoCell;
    const int x = p.x() - first.left();
    const int y = p.y() - first.top();
    // Tested before dividing: integer division would turn -5 / 18 into 0 and count the margin as
    // part of the first row or column.
    if (x < 0 || y < 0)
        return NoCell;
    const Cell cell{y / m_cellSize, x / m_cellSize};
    return IsGridCell(cell) ? cell : NoCell;
}

void CColourPopup::SelectCell(Cell cell)
{
    // A special row is one cell for selection.
    if (IsSpecialRow(cell))
        cell.column = 0;
    // Compared after the column was set to 0, so moving along a special row neither repaints nor
    // sends another event.
    if (cell == m_current || !(IsGridCell(cell) || (cell == CustomBoxCell && m_showCustom)))
        return;

    const Cell old = m_current;
    m_current = cell;
    RepaintCell(old);
    RepaintCell(cell);

    // On the "More..." box the parent is told the starting colour, while m_result keeps the last
    // grid colour until FinishSelection settles it.
    COLORREF colour = m_initial;
    if (cell != CustomBoxCell) {
        colour = Entry(cell).crColour;
        m_result = colour;
    }
    if (parentWidget()) {
        ZunkColourChangedEvent changed(colour);
        QCoreApplication::sendEvent(parentWidget(), &changed);
    }
}

void CColourPopup::RepaintCell(Cell cell)
{
    const QRect r = PaintRect(cell);
    if (!r.isEmpty())
        update(r);
}

void CColourPopup::mouseMoveEvent(QMouseEvent *event)
{
    const Cell target = CellAt(event->position().toPoint());
    // Off the cells the last highlight stays, and a release inside the frame acts on that
    // highlight, not on the position of the release.
    if (target != NoCell && target != m_current)
        SelectCell(target);
    QWidget::mouseMoveEvent(event);
}

void CColourPopup::mousePressEvent(QMouseEvent *event)
{
    // The press is taken without closing the popup: the release decides.
    event->accept();
}

void CColourPopup::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // An open popup also receives the mouse events outside its window, so the global position
    // decides between choosing and cancelling.
    const bool inside = frameGeometry().contains(event->globalPosition().toPoint());
    FinishSelection(inside ? Accept : Cancel);
}

void CColourPopup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Left:
        MoveByKey(event->key());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter and Esc return at once, so the base class is not handed the key after finished()
        // was emitted.
        FinishSelection(Accept);
        return;
    case Qt::Key_Escape:
        FinishSelection(Cancel);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void CColourPopup::MoveByKey(int key)
{
    if (m_rows == 0 && !m_showCustom)
        return;
    const int lastRow = m_rows - 1;
    const int lastColumn = m_columns - 1;
    const bool none = m_current == NoCell || m_current == CustomBoxCell;
    // Past the first or the last row the keys reach the "More..." box; a popup without one
    // wraps round within the grid instead.
    Cell target = m_current;
    switch (key) {
    case Qt::Key_Down:
        if (none)
            target = {0, 0};
        else if (m_current.row < lastRow)
            target.row += 1;
        else
            target = m_showCustom ? CustomBoxCell : Cell{0, m_current.column};
        break;
    case Qt::Key_Up:
        if (none)
            target = {lastRow, 0};
        else if (m_current.row > 0)
            target.row -= 1;
        else
            target = m_showCustom ? CustomBoxCell : Cell{lastRow, m_current.column};
        break;
    case Qt::Key_Right:
        // Left and right wrap within the row and never change it, except when entering the grid
        // from the box or from no cell.
        target = none ? Cell{0, 0} : Cell{m_current.row, m_current.column == lastColumn ? 0 : m_current.column + 1};
        break;
    case Qt::Key_Left:
        target = none ? Cell{lastRow, lastColumn}
                      : Cell{m_current.row, m_current.column == 0 ? lastColumn : m_current.column - 1};
        break;
    }
    // The target may be no cell: with 11 cells in 4 columns, Down from {1, 3} aims at index 11,
    // and SelectCell ignores it. On a special row, Left and Right fold back to column 0 and change
    // nothing.
    SelectCell(target);
}

QWidget *CColourPopup::DialogOwner() const
{
    // The popup is hidden while its dialog runs, so the dialog belongs to the caller's window.
    return parentWidget() ? parentWidget()->window() : nullptr;
}

bool CColourPopup::RunCustomDialog()
{
    // A reserved value is a code and not a colour to start from, so the dialogs get black instead.
    const COLORREF start = PseudoColour::IsReserved(m_initial) ? RGB(0, 0, 0) : m_initial;
    std::optional<COLORREF> chosen;
    switch (m_customBox) {
    case CustomBox::GreyDialog:
        chosen = runColourDialog<CCustomGray>(start, DialogOwner());
        break;
    case CustomBox::Colours256Dialog:
        chosen = runColourDialog<CCustom256>(start, m_paletteType, DialogOwner());
        break;
    case CustomBox::ColourDialog:
    case CustomBox::None:
        chosen = ChooseCustomColour(DialogOwner(), start, m_initial, m_customColours);
        break;
    }
    if (!chosen)
        return false;
    m_result = *chosen;
    return true;
}

bool CColourPopup::RunAlphaDialog()
{
    CAlphaValue dialog(m_alpha, DialogOwner());
    if (ModalDialogs().exec(dialog) != QDialog::Accepted)
        return false;
    m_alpha = dialog.alpha();
    // SelectCell had put the translucent code into m_result. The starting colour goes back in, and
    // the choice is reported through m_alpha and m_alphaChosen.
    m_result = m_initial;
    m_alphaChosen = true;
    return true;
}

void CColourPopup::FinishSelection(FinishCode code)
{
    if (m_finished)
        return;
    // Set before hiding and before a dialog runs, so a close arriving meanwhile cannot finish a
    // second time. It is therefore true before the outcome is settled; wait for finished().
    m_finished = true;
    hide();

    bool chosen = false;
    if (code == Accept && m_current == CustomBoxCell)
        chosen = RunCustomDialog();
    else if (code == Accept && IsGridCell(m_current) && Entry(m_current).crColour == PseudoColour::Translucent)
        chosen = RunAlphaDialog();
    else
        chosen = code == Accept && IsGridCell(m_current);

    // A cancel, a refused dialog and an Enter with nothing highlighted all come here and give back
    // the starting colour.
    if (!chosen) {
        m_result = m_initial;
        m_cancelled = true;
    }
    emit finished();
}

void CColourPopup::closeEvent(QCloseEvent *event)
{
    // Closed from outside (the application closing its popups): a cancel.
    if (!m_finished)
        FinishSelection(Cancel);
    event->accept();
}

bool CColourPopup::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Cell cell = CellAt(help->pos());
        if (IsGridCell(cell) && !Entry(cell).szName.isEmpty())
            QToolTip::showText(help->globalPos(), Entry(cell).szName, this, cellRect(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
