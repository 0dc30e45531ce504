#pragma once

#include <QDialog>

class QComboBox;

// "Alpha Value": a value 0 to 255 from a list. A starting value outside the list selects
// nothing and is answered unchanged unless the user picks one.
class CAlphaValue : public QDialog
{
    Q_OBJECT

public:
    explicit CAlphaValue(int alpha, QWidget *parent = nullptr);

    int alpha() const { return m_alpha; }
    QComboBox *list() const { return m_list; }

private:
    int m_alpha;
    QComboBox *m_list;
};
