#pragma once

#include "ostrel/OstrelExport.h"

#include "platform/painting/ColorRef.h"

#include <QWidget>

// A square of one colour, framed or not; a click opens the colour dialog on its colour
// and takes the one chosen. The parent is not told.
class OSTREL_EXPORT CColorSquareWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CColorSquareWnd(QWidget *parent = nullptr);
    ~CColorSquareWnd() override;

    // Any negative width is stored as -1: no border.
    void SetBorderWidth(int width);
    void SetBorderColor(COLORREF colour);
    void SetFillColor(COLORREF colour);
    int GetBorderWidth() const { return m_borderWidth; }
    COLORREF GetBorderColor() const { return m_borderColour; }
    COLORREF GetFillColor() const { return m_fillColour; }
    void EnableLClick(int enable) { m_clickEnabled = enable; }
    int IsLClickEnabled() const { return m_clickEnabled; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_clickEnabled = 1;
    int m_borderWidth = -1;
    COLORREF m_borderColour = RGB(255, 255, 255);
    COLORREF m_fillColour = RGB(255, 255, 255);
};
