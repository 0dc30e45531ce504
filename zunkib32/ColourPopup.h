#pragma once

#include "ColourTable.h"
#include "CustomColours.h"

#include <QWidget>

// The palette popup: a grid of colour cells, special rows drawn as one wide cell each and,
// for some palettes, a "More..." box above them that opens a custom-colour dialog. It
// follows the mouse and the arrow keys, tells its parent about every change of the
// highlighted cell and ends on a click, Enter or Esc. The caller reads the outcome after
// finished().
class CColourPopup : public QWidget
{
    Q_OBJECT

public:
    // A cell of the grid by row and column; the two values below are no cell and the
    // "More..." box.
    struct Cell
    {
        int row = -1;
        int column = -1;
        friend bool operator==(const Cell &, const Cell &) = default;
    };
    static constexpr Cell NoCell{-1, -1};
    static constexpr Cell CustomBoxCell{-2, -2};

    // The codes of FinishSelection: the platform's WM_USER + 1004 and + 1005.
    enum FinishCode { Accept = 0x400 + 1004, Cancel = 0x400 + 1005 };

    // Shows the popup at once at `topLeft` (screen coordinates), owned by `parent`. The
    // "More..." box is shown exactly when `customText` is not empty; `customBox` says
    // which dialog it opens.
    CColourPopup(QPoint topLeft, COLORREF initialColour, QWidget *parent, int paletteType,
                 const QString &customText, const ColourTable &palette, CustomBox customBox,
                 int columns, int alpha);

    // The outcome, readable once finished() was sent.
    bool isFinished() const { return m_finished; }
    bool isCancelled() const { return m_cancelled; }
    COLORREF resultColour() const { return m_result; }
    int alpha() const { return m_alpha; }
    // Whether the choice was the translucent row, whose alpha the dialog gave.
    bool isAlphaChosen() const { return m_alphaChosen; }

    Cell currentCell() const { return m_current; }
    Cell chosenCell() const { return m_chosen; }
    int rowCount() const { return m_rows; }
    // Client coordinates; empty outside the grid.
    QRect cellRect(Cell cell) const;
    QRect customBoxRect() const { return m_customRect; }

    void SelectCell(Cell cell);
    void FinishSelection(FinishCode code);

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void LayoutWindow(QPoint topLeft);
    Cell FindColourCell(COLORREF colour) const;
    Cell CellAt(QPoint clientPoint) const;
    bool IsGridCell(Cell cell) const;
    const ColourTableEntry &Entry(Cell cell) const;
    bool IsSpecialRow(Cell cell) const;
    QString SpecialText(COLORREF pseudoColour) const;
    QRect PaintRect(Cell cell) const;
    void RepaintCell(Cell cell);
    void PaintCell(QPainter &painter, Cell cell) const;
    void PaintCustomBox(QPainter &painter) const;
    void MoveByKey(int key);
    bool RunCustomDialog();
    bool RunAlphaDialog();
    QWidget *DialogOwner() const;

    const ColourTable &m_palette;
    int m_cells = 0;
    int m_columns = 8;
    int m_rows = 0;
    int m_cellSize = 18;
    int m_margin = 2;

    Cell m_current = NoCell;
    Cell m_chosen = NoCell;

    bool m_showCustom = false;
    QString m_customText;
    QRect m_customRect;

    COLORREF m_initial;
    COLORREF m_result;
    bool m_cancelled = false;
    bool m_finished = false;
    bool m_alphaChosen = false;

    CustomBox m_customBox;
    int m_paletteType;
    int m_alpha;
    CustomColourSet m_customColours{};
};
