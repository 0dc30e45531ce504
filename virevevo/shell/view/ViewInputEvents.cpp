/*
 * Connects the view widget to its input object: Qt's mouse, key and help events are reduced to key
 * flags, viewport points and virtual-key codes and passed to CViewInput. InitInput creates that
 * object and must run before the other functions, which use it without checking. Mouse handlers
 * call the scroll area's base handler afterwards and then accept the event. The tool-tip event is
 * offered to the input object first and goes to the base class only if it is declined.
 */
#include "virevevo/shell/view/VirevevoView.h"

#include "virevevo/shell/view/VirtualKeys.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>

// Qt's input events as the view's input handlers take them.

namespace {

unsigned Flags(const QMouseEvent &event)
{
    return VirtualKeys::MouseKeyFlags(event.buttons(), event.modifiers());
}

} // namespace

void CVirevevoView::InitInput()
{
    // The input object keeps references to the view and the document, so both must outlive it.
    m_pInput = std::make_unique<CViewInput>(*this, m_doc, m_bEmbedded);
    setFocusPolicy(Qt::StrongFocus);
    // Mode 14 follows the pointer over the caps without a button held.
    viewport()->setMouseTracking(true);
    // The canvas always shows the plain arrow, over the caps too.
    viewport()->setCursor(Qt::ArrowCursor);
}

std::optional<SButtonTextEdit> CVirevevoView::RunButtonTextDialog(int areaIndex)
{
    return m_pInput->RunButtonTextDialog(areaIndex);
}

std::optional<SAreaTextAnswer> CVirevevoView::RunAreaTextDialog(CAreaVirevevo &area, int areaIndex, bool multiLine)
{
    return m_pInput->RunAreaTextDialog(area, areaIndex, multiLine);
}

// Only the display time is used; the other values are accepted and ignored.
void CVirevevoView::SetToolTipTiming(int /*initialMs*/, int /*reshowMs*/, int autoPopMs, int /*maxWidth*/)
{
    m_pInput->SetToolTipTiming(autoPopMs);
}

void CVirevevoView::mousePressEvent(QMouseEvent *event)
{
    // Any button takes the focus first, so that keys pressed after a click reach the panel.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        m_pInput->OnLButtonDown(Flags(*event), event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        m_pInput->OnRButtonDown(Flags(*event), event->position().toPoint());
    QAbstractScrollArea::mousePressEvent(event);
    // The base handler ignores mouse events, which would send them on to the parent widget.
    // Accepting must therefore come after that call.
    event->accept();
}

void CVirevevoView::mouseReleaseEvent(QMouseEvent *event)
{
    // The key flags of a release name the buttons still held, as the platform's do.
    if (event->button() == Qt::LeftButton)
        m_pInput->OnLButtonUp(Flags(*event), event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        m_pInput->OnRButtonUp(Flags(*event), event->position().toPoint(), event->globalPosition().toPoint());
    QAbstractScrollArea::mouseReleaseEvent(event);
    event->accept();
}

// Qt sends this in place of the second press, so the second click does not mark an area as
// pressed. Its release still arrives at mouseReleaseEvent.
void CVirevevoView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pInput->OnLButtonDblClk(Flags(*event), event->position().toPoint());
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    event->accept();
}

void CVirevevoView::mouseMoveEvent(QMouseEvent *event)
{
    m_pInput->OnMouseMove(Flags(*event), event->position().toPoint());
    QAbstractScrollArea::mouseMoveEvent(event);
    event->accept();
}

void CVirevevoView::keyPressEvent(QKeyEvent *event)
{
    const int key = VirtualKeys::FromQtKey(event->key(), event->modifiers());
    m_pInput->OnKeyDown(key, event->count(), event->modifiers());
    // The panel sees the key first; the scroll area may then use it, for instance to scroll with
    // the arrow keys.
    QAbstractScrollArea::keyPressEvent(event);
}

void CVirevevoView::keyReleaseEvent(QKeyEvent *event)
{
    QAbstractScrollArea::keyReleaseEvent(event);
    const int key = VirtualKeys::FromQtKey(event->key(), event->modifiers());
    m_pInput->OnKeyUp(key, event->count(), event->modifiers());
}

void CVirevevoView::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu opens when the right button is released.
    event->accept();
}

// Help events for the viewport arrive here. A true result from the input object ends the handling,
// so the base class never sees an area tip.
bool CVirevevoView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_pInput->RelayAreaToolTip(*static_cast<QHelpEvent *>(event)))
        return true;
    return QAbstractScrollArea::viewportEvent(event);
}

// Refusing to move the focus makes Qt deliver Tab and Shift+Tab to keyPressEvent as ordinary keys,
// so the panel receives them.
bool CVirevevoView::focusNextPrevChild(bool /*next*/)
{
    return false;
}
