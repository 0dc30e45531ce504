#pragma once

#include "ostrel/OstrelExport.h"

#include <QListWidget>

// A list box that keeps its owner and a value for the list boxes hosts derive from it.
class OSTREL_EXPORT CSubListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CSubListBox(QWidget *parent = nullptr);
    CSubListBox(QWidget *owner, int value, QWidget *parent = nullptr);
    ~CSubListBox() override;

    QWidget *GetOwner() const { return m_owner; }
    int GetValue() const { return m_value; }

private:
    QWidget *m_owner = nullptr;
    int m_value = 0;
};
