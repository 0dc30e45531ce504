#pragma once

#include "platform/painting/ColorRef.h"

#include <QDialog>

class QLabel;
class QScrollBar;

// A grey level chosen on a scroll bar, shown in a swatch and as a number. Started with a
// colour that need not be grey: it is answered unchanged until the bar is moved.
class CCustomGray : public QDialog
{
    Q_OBJECT

public:
    explicit CCustomGray(COLORREF colour, QWidget *parent = nullptr);

    COLORREF colour() const { return m_colour; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    QString levelText() const;

private:
    void OnScroll();

    COLORREF m_colour;
    QScrollBar *m_scrollBar;
    QWidget *m_swatch;
    QLabel *m_level;
};
