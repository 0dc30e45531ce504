#pragma once

#include "ostrel/OstrelExport.h"

#include <QDockWidget>
#include <QRect>
#include <QSize>

class QMainWindow;
class QRubberBand;

// The layout rules of the sizing control bar, as plain functions.
namespace SizingRules {

enum class Dock { Top, Left, Right, Bottom, Floating };

inline constexpr int kEdgeWidth = 6;
inline constexpr int kMinimumSize = 32;

// The client area and the sizing strip of a bar of `window` size: the strip lies on the
// bar's inner side; a floating bar has none.
struct EdgeLayout
{
    QRect client;
    QRect edge;
};
OSTREL_EXPORT EdgeLayout Edge(Dock dock, QSize window);

// The bar's height (top, bottom) or width (left, right) after the edge moved by
// `movement` pixels (down or right positive), held between the minimum and the frame's
// client extent plus the old size.
OSTREL_EXPORT int DraggedSize(Dock dock, int oldSize, int movement, int frameExtent);

// The docked size: the long side the dock's length (or everything when stretched),
// the short side the chosen height or width.
OSTREL_EXPORT QSize FixedLayout(bool stretch, bool horizontal, QSize horizontalSize, QSize verticalSize,
                                int topDockWidth, int leftDockHeight);

// Layout requests of a floating bar, as the framework's layout modes name them.
enum LayoutMode : unsigned {
    LM_STRETCH = 0x01,
    LM_HORZ = 0x02,
    LM_MRUWIDTH = 0x04,
    LM_HORZDOCK = 0x08,
    LM_VERTDOCK = 0x10,
    LM_LENGTHY = 0x20,
    LM_COMMIT = 0x40,
};
struct Dynamic
{
    QSize result;
    QSize floating; // the floating size afterwards
    bool docking;   // a docking request: the fixed layout answers it
};
OSTREL_EXPORT Dynamic DynamicLayout(int length, unsigned mode, QSize floating);

} // namespace SizingRules

// A dockable bar whose docked height (top, bottom) or width (left, right) the user
// changes by dragging the 6-pixel edge on its inner side; floating it keeps its own
// size. A host derives its bar and puts its windows into Client().
class OSTREL_EXPORT CSizingControlBar : public QDockWidget
{
    Q_OBJECT

public:
    // Docks the bar into `frame` at `dockBarId`, shown or hidden by `show`.
    CSizingControlBar(QMainWindow *frame, QSize size, unsigned id, int show, Qt::DockWidgetAreas dockStyle,
                      Qt::DockWidgetArea dockBarId);
    ~CSizingControlBar() override;

    QWidget *Client() const { return m_client; }
    int IsHorz() const;
    SizingRules::Dock DockSide() const;
    QPoint ClientToWnd(QPoint point) const;
    QSize HorizontalSize() const { return m_horizontal; }
    QSize VerticalSize() const { return m_vertical; }
    QSize FloatingSize() const { return m_floating; }
    // The sizing strip in the bar's coordinates; empty while floating.
    QRect EdgeRect() const;

    void StartTracking(QPoint at);
    void StopTracking(int accept);
    bool IsTracking() const { return m_tracking; }
    virtual void SetCaption();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLayout();
    void moveTracker(QPoint at);

    QMainWindow *m_frame;
    QWidget *m_frameWidget;
    QWidget *m_client;
    QRubberBand *m_tracker = nullptr;
    QSize m_horizontal;
    QSize m_vertical;
    QSize m_floating;
    QPoint m_trackStart;
    QPoint m_trackAt;
    bool m_tracking = false;
};
