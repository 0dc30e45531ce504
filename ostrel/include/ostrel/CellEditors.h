#pragma once

#include "ostrel/AutoComboBox.h"
#include "ostrel/ObjectLists.h"

#include <QLineEdit>
#include <QList>
#include <QListWidget>

class CSubListCtrl;

// The editors CSubListCtrl opens over a cell. Hosts reach them through the list's
// pointers (GetColEdit, GetColComboBox, GetColDropDown) and use them as the Qt widgets
// they are, filling a combo box or a drop-down in LoadColComboBox or LoadColDropDown;
// the list makes and deletes them, so their own members are not exported.

// What an editor knows of the cell it edits.
struct EditorInfo
{
    CSubListCtrl *list;
    QString text;
    QList<unsigned> bitmapIndexes; // drop-down entries' bitmaps, 1-based; 0 for none
    CObList *substitutes;
    CObList *bitmaps;
    int row;
    int column;
    int maxLength; // 0: no limit
};

class CColumnEdit : public QLineEdit
{
public:
    CColumnEdit(CSubListCtrl *list, int row, int column, const QString &text, int maxLength, CObList *substitutes);
    ~CColumnEdit() override;
    const EditorInfo &Info() const { return m_info; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    EditorInfo m_info;
};

class CColComboBox : public CAutoComboBox
{
public:
    CColComboBox(CSubListCtrl *list, int row, int column, const QString &text, int maxLength, CObList *substitutes);
    ~CColComboBox() override;
    const EditorInfo &Info() const { return m_info; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditorInfo m_info;
};

class CColDropDown : public QListWidget
{
public:
    CColDropDown(CSubListCtrl *list, int row, int column, const QString &text);
    ~CColDropDown() override;
    EditorInfo &Info() { return m_info; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    EditorInfo m_info;
};
