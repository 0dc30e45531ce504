/*
 * A dock widget with a sizing strip on its inner side, dragged to change the bar's height or
 * width. An event filter on the bar's inner frame turns mouse events into StartTracking,
 * moveTracker and StopTracking; during the drag only a rubber band moves, and the size changes on
 * release. Sizes for horizontal, vertical and floating use are remembered apart, and applyLayout
 * puts the fitting one in force whenever the bar is docked elsewhere or floated. Where the strip
 * lies and how far it may go is worked out in SizingRules.
 */
#include "ostrel/SizingControlBar.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QVBoxLayout>

using SizingRules::Dock;

namespace {

// The bar's own frame: the host's client area inside, the sizing strip on the inner side,
// drawn raised.
class BarFrame : public QWidget
{
public:
    // Mouse tracking delivers moves with no button held, which the event filter needs to change
    // the cursor over the strip.
    explicit BarFrame(CSizingControlBar *bar) : QWidget(bar), m_bar(bar) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect edge = m_bar->EdgeRect();
        if (edge.isEmpty())
            return;
        QPainter painter(this);
        const QPalette &colours = palette();
        painter.fillRect(edge, colours.button());
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }

private:
    CSizingControlBar *m_bar;
};

Dock dockOf(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::TopDockWidgetArea:
        return Dock::Top;
    case Qt::LeftDockWidgetArea:
        return Dock::Left;
    case Qt::RightDockWidgetArea:
        return Dock::Right;
    case Qt::BottomDockWidgetArea:
        return Dock::Bottom;
    default:
        // An area that is none of the four sides counts as floating, which has no strip.
        return Dock::Floating;
    }
}

} // namespace

CSizingControlBar::CSizingControlBar(QMainWindow *frame, QSize size, unsigned id, int show,
                                     Qt::DockWidgetAreas dockStyle, Qt::DockWidgetArea dockBarId)
    : QDockWidget(frame), m_frame(frame), m_frameWidget(new BarFrame(this)), m_client(new QWidget(m_frameWidget)),
      m_horizontal(size), m_vertical(size), m_floating(size)
{
    // The main window saves and restores dock layouts by object name, so each bar needs an id of
    // its own: id 3 gives "SizingControlBar59395".
    setObjectName(QStringLiteral("SizingControlBar%1").arg(0xE800 + id));
    setAllowedAreas(dockStyle);
    setWidget(m_frameWidget);
    auto *layout = new QVBoxLayout(m_frameWidget);
    layout->addWidget(m_client);
    m_frameWidget->installEventFilter(this);
    frame->installEventFilter(this);
    // The bar is placed before the first applyLayout, which asks the main window for the bar's
    // side and resizes it there.
    frame->addDockWidget(dockBarId, this);
    connect(this, &QDockWidget::dockLocationChanged, this, &CSizingControlBar::applyLayout);
    connect(this, &QDockWidget::topLevelChanged, this, &CSizingControlBar::applyLayout);
    setVisible(show != 0);
    applyLayout();
    SetCaption();
}

CSizingControlBar::~CSizingControlBar() = default;

Dock CSizingControlBar::DockSide() const
{
    return isFloating() ? Dock::Floating : dockOf(m_frame->dockWidgetArea(const_cast<CSizingControlBar *>(this)));
}

int CSizingControlBar::IsHorz() const
{
    const Dock dock = DockSide();
    return dock == Dock::Top || dock == Dock::Bottom ? 1 : 0;
}

QPoint CSizingControlBar::ClientToWnd(QPoint point) const
{
    const Dock dock = DockSide();
    // Only a bottom or right bar has its strip before the client area, at the top or left, and so
    // shifts the client's origin. At a top or left bar the strip comes after it, and the point
    // stays as it is.
    if (dock == Dock::Bottom)
        point.ry() += SizingRules::kEdgeWidth;
    else if (dock == Dock::Right)
        point.rx() += SizingRules::kEdgeWidth;
    return point;
}

QRect CSizingControlBar::EdgeRect() const
{
    return SizingRules::Edge(DockSide(), m_frameWidget->size()).edge;
}

void CSizingControlBar::SetCaption() {}

void CSizingControlBar::applyLayout()
{
    const Dock dock = DockSide();
    // A 100 by 100 sample window turns the client rectangle into margins. Were the strip 6 wide, a
    // left bar's client would end at x = 93, and 100 - 93 - 1 gives a right margin of 6; the sides
    // without a strip get 0.
    const SizingRules::EdgeLayout layout = SizingRules::Edge(dock, QSize(100, 100));
    // The strip's side of the frame keeps it free of the host's windows.
    m_frameWidget->layout()->setContentsMargins(layout.client.left(), layout.client.top(),
                                                100 - layout.client.right() - 1, 100 - layout.client.bottom() - 1);
    setMinimumSize(SizingRules::kMinimumSize, SizingRules::kMinimumSize);
    // A horizontal bar uses only its stored height and a vertical one only its stored width; the
    // main window's layout decides the other measure.
    if (dock == Dock::Floating)
        resize(m_floating);
    else if (IsHorz())
        m_frame->resizeDocks({this}, {m_horizontal.height()}, Qt::Vertical);
    else
        m_frame->resizeDocks({this}, {m_vertical.width()}, Qt::Horizontal);
    m_frameWidget->update();
}

void CSizingControlBar::StartTracking(QPoint at)
{
    // A second press during a drag must not move the starting point, and a floating bar has no
    // strip to drag.
    if (m_tracking || DockSide() == Dock::Floating)
        return;
    m_tracking = true;
    m_trackStart = m_trackAt = at;
    // The band is a child of the main window, not of the bar, so it can be drawn beyond the bar's
    // bounds. It is made on the first drag and reused.
    if (!m_tracker)
        m_tracker = new QRubberBand(QRubberBand::Line, m_frame);
    moveTracker(at);
    m_tracker->show();
}

void CSizingControlBar::moveTracker(QPoint at)
{
    m_trackAt = at;
    // The bar keeps its size while dragging, so EdgeRect() is still the strip's resting place. The
    // whole movement since the press is added to it each time, and small steps do not add up to an
    // error.
    QRect strip = EdgeRect();
    if (IsHorz())
        strip.translate(0, at.y() - m_trackStart.y());
    else
        strip.translate(at.x() - m_trackStart.x(), 0);
    m_tracker->setGeometry(QRect(m_frameWidget->mapTo(m_frame, strip.topLeft()), strip.size()));
}

void CSizingControlBar::StopTracking(int accept)
{
    // Does nothing without a drag, so hiding the bar or deactivating the window can call this at
    // any time.
    if (!m_tracking)
        return;
    m_tracking = false;
    m_tracker->hide();
    if (!accept)
        return;
    const Dock dock = DockSide();
    // The central widget's size is the room the bar can still take; without a central widget the
    // whole main window's size stands in.
    const QSize frameClient = m_frame->centralWidget() ? m_frame->centralWidget()->size() : m_frame->size();
    if (IsHorz())
        m_horizontal.setHeight(SizingRules::DraggedSize(dock, m_horizontal.height(), m_trackAt.y() - m_trackStart.y(),
                                                        frameClient.height()));
    else
        m_vertical.setWidth(SizingRules::DraggedSize(dock, m_vertical.width(), m_trackAt.x() - m_trackStart.x(),
                                                     frameClient.width()));
    applyLayout();
}

bool CSizingControlBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame) {
        // The pointer went to another window: the drag ends without changing the size.
        if (event->type() == QEvent::WindowDeactivate)
            StopTracking(0);
        return QDockWidget::eventFilter(watched, event);
    }
    if (watched != m_frameWidget)
        return QDockWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The mouse position and EdgeRect() are both in the inner frame's coordinates, so they
        // compare directly.
        if (mouse->button() == Qt::LeftButton && EdgeRect().contains(mouse->position().toPoint())) {
            StartTracking(mouse->position().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        if (m_tracking) {
            moveTracker(at);
            return true;
        }
        const bool onEdge = EdgeRect().contains(at);
        // Over the strip the cursor shows the direction of the drag: up and down for a top or
        // bottom bar, sideways for a left or right one.
        if (onEdge)
            m_frameWidget->setCursor(IsHorz() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        else
            m_frameWidget->unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_tracking) {
            StopTracking(1);
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A double click beside the strip floats a docked bar or docks a floating one;
        // topLevelChanged then brings in the size for the new state.
        if (!m_tracking && !EdgeRect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            setFloating(!isFloating());
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (m_tracking && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            StopTracking(0);
            return true;
        }
        break;
    // A bar hidden in the middle of a drag would otherwise leave its rubber band on the main
    // window.
    case QEvent::Hide:
        StopTracking(0);
        break;
    default:
        break;
    }
    return QDockWidget::eventFilter(watched, event);
}
