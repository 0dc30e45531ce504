#pragma once

#include "TestPictures.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The view of a shown main window as the screen shows it: the window's own backing
// store, into which only the rectangles the view invalidated were painted again since
// the window was first drawn.
inline QImage shownWindow(CVirevevoView &view)
{
    QApplication::processEvents();
    QWidget *top = view.window();
    const QPoint origin = view.viewport()->mapTo(top, QPoint(0, 0));
    const QPixmap whole = top->screen()->grabWindow(top->winId());
    return whole.toImage().copy(QRect(origin, view.viewport()->size())).convertToFormat(QImage::Format_RGB32);
}

// The same view painted whole, as a full repaint shows it.
inline QImage repaintedWindow(CVirevevoView &view)
{
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    view.OnDraw(painter, image.rect());
    return image;
}

// The display rectangle of an area as the view's client pixels (the window not scrolled).
inline QRect clientRect(const CPanelVirevevo &panel, int index, bool hitRect = false)
{
    RECT r = hitRect ? panel.Area(index)->HitRect : panel.Area(index)->Rect;
    panel.ScaleRectForDisplay(&r);
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
}

// A click in the middle of an area on the shown view, `keys` held, as the user gives it.
inline void clickAreaCentre(CVirevevoView &view, const CPanelVirevevo &panel, int index,
                            Qt::KeyboardModifiers keys = Qt::NoModifier, bool hitRect = false)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, keys, clientRect(panel, index, hitRect).center());
}

// A window as it is drawn, kept as `name` when pictures are asked for.
inline void keepWindowPicture(QWidget &window, const QString &name)
{
    if (!testPicturesWanted())
        return;
    QImage shot(window.size(), QImage::Format_ARGB32);
    window.render(&shot);
    keepTestPicture(shot, name);
}
