#pragma once

#include <QListWidget>

class QPlainTextEdit;

// The live update's list of products with check marks: each line carries the index of
// its record and is ticked when the record is to be downloaded.
class CProductCheckList : public QListWidget
{
    Q_OBJECT

public:
    explicit CProductCheckList(QWidget *parent = nullptr);

    void AddLine(const QString &text, int index, bool ticked);
    bool IsTicked(int row) const;
    void SetTicked(int row, bool ticked);
    int IndexAt(int row) const;
    // The record index of the selected line, or -1 when none is selected.
    int SelectedIndex() const;
};

// The read-only box below a product list that shows the selected line's details, tall
// enough for their three lines.
QPlainTextEdit *NewDetailsBox(QWidget *parent);
