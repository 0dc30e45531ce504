#pragma once

#include "ostrel/ObjectLists.h"
#include "ostrel/OstrelExport.h"

#include "platform/painting/ColorRef.h"

#include <QTableWidget>

class CColComboBox;
class CColDropDown;
class CColumnEdit;

// A character the cell editor types in place of another.
class OSTREL_EXPORT CSubstituteChar : public CObject
{
public:
    CSubstituteChar(int character, int replacement) : m_character(character), m_replacement(replacement) {}
    ~CSubstituteChar() override;
    int m_character;
    int m_replacement;
};

// A report list whose cells are edited in place. Cells may show a bitmap before their
// text; a button column draws a push-button triangle and an indicator column a drop-down
// box at the right end of its cells, and a click on those 15 pixels opens an editor over
// the cell. Tab moves to the next row, Enter saves, Escape cancels. A host derives its
// list and answers the virtual hooks, whose defaults draw and edit plain text.
class OSTREL_EXPORT CSubListCtrl : public QTableWidget
{
    Q_OBJECT

public:
    enum GridFlags : unsigned { GRID_VERTICAL = 1, GRID_HORIZONTAL = 2 };
    enum BehaviourFlags : unsigned { DRAG_ROWS = 1 };
    static constexpr int kHitStrip = 15;

    CSubListCtrl(QWidget *owner, int gridFlags, int behaviourFlags, QWidget *parent = nullptr);
    ~CSubListCtrl() override;

    // Runs the set-up hooks of a derived list (a constructor cannot reach them).
    virtual int Subclass(QWidget *owner, int gridFlags, int behaviourFlags);
    virtual int InsertColumn(int column, const QString &heading, int format, int width);
    // Out-of-range columns throw std::out_of_range.
    virtual void SetBtnInfo(int column, int value);
    virtual void SetColInfo(int column, int value);
    virtual void ResetBtnInfo();

    void AddItem(int row, int subItem, const QString &text, int setOnly);
    int GetCurSel() const;
    void GetCurSelList(QList<int> *rows) const;
    void Deselect();
    void SelectAll();
    void SetCurSel(int row);

    virtual int EditColumnText(int row, int column, int readOnly, int maxLength);
    virtual int ComboBoxColumn(int row, int column, unsigned style, int maxLength);
    virtual int DropListColumn(int row, int column, unsigned style);
    int SaveColEdit();
    int SaveColDropDown();
    int SaveColComboBox();
    int EndColEdit(int save);
    int NextColEdit(int row, int column);

    CColumnEdit *GetColEdit() const { return m_edit; }
    CColDropDown *GetColDropDown() const { return m_dropDown; }
    CColComboBox *GetColComboBox() const { return m_comboBox; }
    CObList *GetSubstituteList() { return &m_substitutes; }
    CObList *GetBmpList() { return &m_bitmaps; }
    QWidget *GetOwner() const { return m_owner; }
    QSize GetImageSize() const { return m_imageSize; }

    // Hooks, with their defaults.
    virtual COLORREF GetDefaultBkCol(int row);
    virtual COLORREF GetDefaultTextCol(int row, int column);
    virtual COLORREF GetDefaultTextCol();
    virtual COLORREF GetDefaultBorderColor();
    virtual int GetColBmpIndex(int row, int column, int &hasImage);
    virtual int IsColEnabled(int column);
    virtual int IsDropDownEnabled(int row);
    virtual int ValidEditText(const QString *text);
    virtual int ValidDropDownText(const QString *text);
    virtual int ValidComboBoxText(const QString *text);
    virtual int GetColDropListDy();
    virtual int GetColComboBoxDy();
    virtual void SaveEditText(int row, int column, const QString *text);
    virtual void SaveComboBoxText(int row, int column, const QString *text, quint32 itemData);
    virtual void ColDropDownSelected(int row, int column, const QString *text, quint32 itemData);
    virtual void OnBtnClicked(int row, int column);
    virtual void SwapItems(int from, int to);
    virtual void EndDrag();
    virtual void CreateHeaderColumns();
    virtual void InitColInfo();
    virtual void InitBtnInfo();
    virtual void LoadBmps();
    virtual void SetSubstituteChars();
    virtual void LoadColComboBox();
    virtual void LoadColDropDown();

    // Drawing of one cell of a row (the row background drawn), for the row painter.
    virtual void DrawItemColumnText(QPainter *dc, const QString &text, QRect cell, int hasImage);
    virtual void DrawItemColumnImage(QPainter *dc, QRect cell, int index);
    virtual void DrawItemColumnButton(QPainter *dc, QRect cell, int column);
    virtual void DrawItemColumnIndicator(QPainter *dc, QRect cell, int row, int column);
    virtual void DrawListViewItem(QPainter *dc, int row, int column, QRect cell, bool selected);

    // The cell rectangle for editors, in the viewport's coordinates.
    QRect GetColumnRect(int row, int column) const;
    // Whether `point` (viewport coordinates) hits the button or indicator strip of a cell.
    int IsColumnIndicatorClicked(QPoint point, int &row, int &column) const;
    void DeleteColumnCtrls(int all = 1);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void initialise();
    int checkedColumn(int column) const;
    void placeEditor(QWidget *editor, QRect rect);

    QWidget *m_owner = nullptr;
    CColumnEdit *m_edit = nullptr;
    CColDropDown *m_dropDown = nullptr;
    CColComboBox *m_comboBox = nullptr;
    QSize m_imageSize;
    CObList m_substitutes;
    CObList m_bitmaps;
    QList<unsigned> m_btnInfo;
    QList<unsigned> m_colInfo;
    unsigned m_behaviour = 0;
    unsigned m_grid = 0;
    int m_dragRow = -1;
    bool m_deleting = false;
    bool m_dragging = false;
};
