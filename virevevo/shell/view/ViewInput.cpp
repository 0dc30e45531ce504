/*
 * Turns mouse, key, command and tool-tip input on the panel view into calls on the document's
 * current panel object and events for the host. Client points first go through the inverse canvas
 * mapping, and hit tests then run in display units. A left press marks an area and remembers its
 * index, and the release clears it before the panel and the host are told. In engraving mode
 * LaserBoth, mouse moves also call the press and release handlers as the pointer crosses areas.
 * Since commands and host events may replace the panel, handlers fetch it through Panel() and do
 * not keep it between calls.
 */
#include "virevevo/shell/view/ViewInput.h"

#include "platform/painting/DisplayUnits.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/AreaTextAnswer.h"
#include "virevevo/shell/dialogs/ButtonInputDlg.h"
#include "virevevo/shell/textdialogs/MultiLineAreaTextDlg.h"
#include "virevevo/shell/textdialogs/PaperAreaTextDlg.h"
#include "virevevo/shell/view/CombineHint.h"
#include "virevevo/shell/view/TextHint.h"
#include "virevevo/shell/view/ViewExclusion.h"
#include "virevevo/shell/view/VirevevoView.h"
#include "virevevo/shell/view/VirtualKeys.h"

#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStringList>
#include <QToolTip>

#include <cmath>

namespace {


// A right click on a panel that combines its picks keeps a multi-selection it lands on.
bool KeepsMultiSelection(const CPanelVirevevo &panel)
{
    return As<IButtonCombining>(&panel) != nullptr;
}

// Display units.
RECT HitRect(const CPanelVirevevo &panel, const CAreaVirevevo &area)
{
    // The hit rectangle comes in the panel's layout units, while converted mouse points are in
    // display units. It has to be scaled before the two are compared.
    RECT r = panel.HitRectOf(area);
    panel.ScaleRectForDisplay(&r);
    return r;
}

QRect ToQRect(const RECT &r)
{
    // QRect takes its second corner as inclusive, so {0, 0, 10, 10} becomes 11 wide. That is
    // harmless for a repaint, but this should not serve for exact sizes. Normalizing covers
    // rectangles whose edges are swapped.
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
}

} // namespace

CViewInput::CViewInput(CVirevevoView &view, CVirevevoDoc &doc, bool embedded)
    : m_view(view)
    , m_doc(doc)
    , m_bEmbedded(embedded)
{
    // The callbacks capture this, so the object must stay at its address for as long as the
    // command table can be used.
    SCommand exclude;
    exclude.id = ExcludeButtonFromOrderCommand;
    exclude.text = QStringLiteral("&Exclude button from order");
    exclude.statusTip = QStringLiteral("Include or Exclude individual button in order");
    exclude.checkable = true;
    exclude.update = [this](QAction &action) { OnUpdateExcludeButtonFromOrder(action); };
    exclude.handler = [this] { OnExcludeButtonFromOrder(); };
    m_commands.Add(exclude);
}

// Only the addresses are kept. Both services must outlive this object or be replaced before they
// go; until this is called the object's own runner and bell are used.
void CViewInput::SetDialogServices(IDialogRunner &runner, IErrorSound &sound)
{
    m_pRunner = &runner;
    m_pSound = &sound;
}

// Null while the document has no panel. The pointer is borrowed from the document and is good only
// until the panel is replaced.
CPanelVirevevo *CViewInput::Panel() const
{
    return m_doc.m_pPanel.get();
}

POINT CViewInput::ToPanel(QPoint client) const
{
    const QPointF p = m_view.CanvasTransform().inverted().map(QPointF(client));
    // Rounds down instead of towards zero, so a point just outside the origin stays outside: -0.5
    // becomes -1, where a plain cast would give 0 and could hit an area at the edge.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void CViewInput::WithDC(const std::function<void(PaintContext &)> &use) const
{
    // The panel's input functions want a context for its mapping, not for visible output, so a
    // one-pixel image is enough. The context lives only during the callback and must not be kept.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setTransform(m_view.CanvasTransform());
    PaintContext dc(painter, PaintContext::Device::Screen, DisplayUnits::ScreenDpi, DisplayUnits::ScreenDpi);
    use(dc);
}

bool CViewInput::InProgrammingMode() const
{
    // LaserRasters is not included, although SizeCanvas scales the canvas to fit in that mode too.
    return m_doc.m_nMode == EngravingMode::LaserVectors || m_doc.m_nMode == EngravingMode::LaserBoth;
}

void CViewInput::InvalidatePanelRect(const RECT &r)
{
    const QRect device = m_view.CanvasTransform().mapRect(ToQRect(r));
    // One extra pixel on each side covers what rounding in the mapping could leave unpainted at
    // the edges.
    m_view.viewport()->update(device.adjusted(-1, -1, 1, 1));
}

void CViewInput::InvalidateAll()
{
    m_view.viewport()->update();
}

// ---- Areas under a point ----

int CViewInput::FindAreaAtPoint(unsigned /*flags*/, POINT p) const
{
    const CPanelVirevevo *panel = Panel();
    if (!panel)
        return 0;
    // Area indexes run from 1 to LastAreaIndex inclusive, which leaves 0 free to mean "no area".
    // Where visible areas overlap, the lowest index wins.
    for (int i = 1; i <= panel->LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *panel->Area(i);
        if (area.IsVisible && HitRect(*panel, area).contains(p))
            return i;
    }
    return 0;
}

void CViewInput::SetPressed(int index, bool pressed)
{
    // Index 0, the "no area" answer of FindAreaAtPoint, is ignored, so callers can pass a hit on
    // without checking it. Nothing is repainted here; that is left to the caller.
    if (CAreaVirevevo *area = Panel() ? Panel()->Area(index) : nullptr; area && index > 0)
        area->DigitalFeedback = pressed ? 1 : 0;
}

void CViewInput::ReleaseStrayButtons(unsigned flags, POINT p)
{
    CPanelVirevevo *panel = Panel();
    if (!panel)
        return;
    for (int i = 1; i <= panel->LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *panel->Area(i);
        const RECT r = HitRect(*panel, area);
        // The release is sent to the area's centre because ButtonUpAt finds the area by hit test,
        // and the pointer itself has already left it. Edges 10 and 21 give 21 - 11 / 2 = 16.
        if (area.IsVisible && area.DigitalFeedback && !r.contains(p))
            ReleaseButtonAt(flags, {r.right - (r.right - r.left) / 2, r.bottom - (r.bottom - r.top) / 2});
    }
}

void CViewInput::ReleaseButtonAt(unsigned flags, POINT p)
{
    ButtonUpAt(flags, p);
}

void CViewInput::ButtonUpAt(unsigned flags, POINT p)
{
    // In this mode an area can be pressed by moving onto it, so the one under the point is cleared
    // as well as the one remembered from the press.
    if (m_doc.m_nMode == EngravingMode::LaserBoth)
        SetPressed(FindAreaAtPoint(flags, p), false);
    // A press lasts while the button is held, in every mode: the cap shows its own
    // colour again once it is let go. Its highlight reaches beyond the cap.
    if (m_nPressedByMouse != 0) {
        // Clears the area that was pressed, even if the pointer has since moved off it. Resetting
        // the index makes a second release without a new press do nothing here.
        SetPressed(m_nPressedByMouse, false);
        m_nPressedByMouse = 0;
        InvalidateAll();
    }
    CPanelVirevevo *panel = Panel();
    if (!panel)
        return;
    // The panel handles the release before the host hears of it, so event handlers find the
    // panel's state already updated. Without a panel no events are sent.
    WithDC([&](PaintContext &dc) { panel->OnButtonUp(flags, p.x, p.y, &dc); });
    PanelEvents::FirePointer(m_doc, PanelEvent::LButtonUp, p.x, p.y);
    PanelEvents::FirePointer(m_doc, PanelEvent::LButtonUpA, p.x, p.y, int(flags));
}

// ---- Mouse ----

void CViewInput::OnLButtonDown(unsigned flags, QPoint client)
{
    const POINT p = ToPanel(client);
    const int hit = FindAreaAtPoint(flags, p);
    SetPressed(hit, true);
    // The index is remembered so that ButtonUpAt can release this area wherever the button is let
    // go. A press beside the areas leaves the remembered index alone.
    if (hit != 0) {
        m_nPressedByMouse = hit;
        InvalidateAll();
    }
    if (Panel()) {
        PanelEvents::FirePointer(m_doc, PanelEvent::LButtonDown, p.x, p.y);
        PanelEvents::FirePointer(m_doc, PanelEvent::LButtonDownA, p.x, p.y, int(flags));
        PanelEvents::FirePointer(m_doc, PanelEvent::ButtonSelected, p.x, p.y);
    }
    // Repaints in the programming modes even when the press hit no area.
    if (InProgrammingMode())
        InvalidateAll();
}

void CViewInput::OnLButtonUp(unsigned flags, QPoint client)
{
    const POINT p = ToPanel(client);
    // The strips are checked first, but a click on them still goes on to the panel and the host
    // through ButtonUpAt.
    if (m_doc.m_LayoutControl.DrawnRect.contains(p))
        ToggleChooser(p);
    if (ViewGeometry::LegendShown(m_doc))
        PickLegendOption(p);
    ButtonUpAt(flags, p);
    // The hints come last and look up panel and area again, because the release may have changed
    // the selection or replaced the panel.
    TextHint::Show(m_view, m_doc, Panel(), FindAreaAtPoint(flags, p));
    CombineHint::Show(m_view, Panel());
    if (InProgrammingMode())
        InvalidateAll();
}

void CViewInput::ToggleChooser(POINT /*p*/)
{
    SLayoutControlSettings &chooser = m_doc.m_LayoutControl;
    // Visible must change before RefreshButtonArea, since the canvas height includes the thumbnail
    // box only while it is set. The strip is repainted last, through the mapping that holds after
    // the resize.
    chooser.Visible = !chooser.Visible;
    PanelEvents::FirePanelLayoutViewVisibilityChanged(m_doc, chooser.Visible);
    m_view.RefreshButtonArea();
    InvalidatePanelRect(chooser.DrawnRect);
}

void CViewInput::PickLegendOption(POINT p)
{
    const ViewGeometry::SLegend &legend = m_view.m_legend;
    int &localMode = m_doc.m_PanelInfo.LocalMode;
    // The mark and its label both count as the option. The first option stands for a LocalMode of
    // 1, the second for 0.
    if (legend.optionMark1.contains(p) || legend.optionLabel1.contains(p)) {
        // Clicking the option already chosen changes nothing and sends no event, so the host hears
        // only real changes.
        if (localMode == 0) {
            localMode = 1;
            PanelEvents::FireLocalModeChanged(m_doc, true);
        }
    } else if (legend.optionMark2.contains(p) || legend.optionLabel2.contains(p)) {
        if (localMode != 0) {
            localMode = 0;
            PanelEvents::FireLocalModeChanged(m_doc, false);
        }
    }
    // Runs after any left release while the legend is shown, even if neither option was hit.
    InvalidatePanelRect(m_view.LayoutBehaviorLegend().legend);
}

void CViewInput::OnLButtonDblClk(unsigned flags, QPoint client)
{
    const POINT p = ToPanel(client);
    CPanelVirevevo *panel = Panel();
    // A BezelColorId of 0 means there is nothing to act on even if a panel object exists. The host
    // hears of the double click before the panel handles it.
    if (panel && m_doc.m_PanelInfo.BezelColorId != 0) {
        PanelEvents::FirePointer(m_doc, PanelEvent::LButtonDblClick, p.x, p.y, int(flags));
        panel->OnDoubleClick(flags, p.x, p.y);
    }
}

void CViewInput::OnRButtonDown(unsigned flags, QPoint client)
{
    // A right press matters only to an embedding host. The panel and the context menu wait for the
    // release.
    if (!m_bEmbedded)
        return;
    const POINT p = ToPanel(client);
    PanelEvents::FirePointer(m_doc, PanelEvent::RButtonDown, p.x, p.y, int(flags));
}

void CViewInput::OnRButtonUp(unsigned flags, QPoint client, QPoint global)
{
    CPanelVirevevo *panel = Panel();
    if (panel) {
        // Tells the panel that the coming OnButtonUp is a right click and that no key is held, so
        // these calls must stay ahead of it.
        panel->SetRightClick(true);
        panel->SetKeyDown(false);
    }
    // The menu's command may have replaced the panel: the one current then is told.
    const auto rightClickEnds = qScopeGuard([this] {
        if (CPanelVirevevo *current = Panel())
            current->SetRightClick(false);
    });
    const POINT p = ToPanel(client);
    if (panel) {
        // With areas 2 and 3 selected on a combining panel, a right click on 3 skips OnButtonUp,
        // so the menu's command applies to both. A click on an unselected area or beside the areas
        // goes through, as does any click on other panels.
        const int hit = KeepsMultiSelection(*panel) ? FindAreaAtPoint(flags, p) : 0;
        if (hit == 0 || !panel->Area(hit)->IsSelected)
            WithDC([&](PaintContext &dc) { panel->OnButtonUp(flags, p.x, p.y, &dc); });
    }
    if (m_bEmbedded) {
        PanelEvents::FirePointer(m_doc, PanelEvent::RButtonUp, p.x, p.y, int(flags));
        PanelEvents::FirePointer(m_doc, PanelEvent::RButtonUpEx, p.x, p.y, int(flags));
    }
    // In the programming modes an embedded panel shows no menu, and the host has only the two
    // events to act on. The guard above still ends the right click on this path.
    if (m_bEmbedded && InProgrammingMode())
        return;
    ShowContextMenu(global);
}

void CViewInput::ShowContextMenu(QPoint global)
{
    ViewContextMenu::SOptions options;
    options.embedded = m_bEmbedded;
    // Taken from the panel current at this moment, after the release and its events have run.
    options.switchParts = As<ITwoColumnPanel>(Panel()) != nullptr;
    // The view's own commands come first, then the in-place ones, then the frame's. The last two
    // tables may be null. The menu is destroyed when this function returns, so a presenter must
    // not keep it.
    std::unique_ptr<QMenu> menu =
        ViewContextMenu::Build(options, {&m_commands, m_pInPlaceCommands, m_pFrameCommands}, &m_view);
    if (menu->isEmpty())
        return;
    if (m_presentMenu)
        m_presentMenu(*menu, global);
    else
        menu->exec(global);
}

void CViewInput::OnMouseMove(unsigned flags, QPoint client)
{
    if (m_doc.m_nMode != EngravingMode::LaserBoth)
        return;
    const POINT p = ToPanel(client);
    // Areas the pointer has left are released before the new one is pressed. Dragging with the
    // left button from area 2 to area 3 releases 2, then calls OnLButtonDown for 3.
    ReleaseStrayButtons(flags, p);
    const int hit = FindAreaAtPoint(flags, p);
    if (hit == 0)
        return;
    const bool pressed = Panel()->Area(hit)->DigitalFeedback != 0;
    // The flags must equal the left-button flag exactly. Any further flag, such as a second
    // button, counts as not pressing, and a pressed area under the pointer is then released.
    if (flags == VirtualKeys::MkLButton && !pressed)
        OnLButtonDown(flags, client);
    else if (flags != VirtualKeys::MkLButton && pressed)
        OnLButtonUp(flags, client);
}

// ---- Keys ----

void CViewInput::OnKeyDown(int key, int repeat, Qt::KeyboardModifiers modifiers)
{
    // Kept only while this key is handled, so that code called from here can ask KeyModifiers().
    // An early return added below would leave old modifiers behind.
    m_keyModifiers = modifiers;
    CPanelVirevevo *panel = Panel();
    if (panel && m_doc.m_PanelInfo.BezelColorId != 0) {
        if (key == VirtualKeys::F1)
            PanelEvents::FireF1Key(m_doc);
        WithDC([&](PaintContext &dc) { panel->OnKeyDown(key, repeat, 0, &dc); });
        // The key runs the menu command under the command's own rule: a read-only
        // layout keeps its buttons as they are.
        if (key == VirtualKeys::Delete && CExcludeButtons::IsEnabled(m_doc, panel))
            OnExcludeButtonFromOrder();
    }
    // The host hears of the key after the panel has handled it, and also when there is no panel.
    PanelEvents::FireKey(m_doc, PanelEvent::KeyDown, key, VirtualKeys::ModifierMask(modifiers));
    m_keyModifiers = {};
}

void CViewInput::OnKeyUp(int key, int repeat, Qt::KeyboardModifiers modifiers)
{
    // Unlike a key press, a release reaches the panel even when BezelColorId is 0.
    if (CPanelVirevevo *panel = Panel())
        panel->OnKeyUp(key, repeat, 0);
    PanelEvents::FireKey(m_doc, PanelEvent::KeyUp, key, VirtualKeys::ModifierMask(modifiers));
}

// ---- Commands ----

void CViewInput::OnExcludeButtonFromOrder()
{
    CPanelVirevevo *panel = Panel();
    if (!panel)
        return;
    // The helper is made anew for each run, around the current panel. It reports changed
    // rectangles in display units, which the callback maps to the viewport for repainting.
    CExcludeButtons exclude(m_doc, *panel, [this](const RECT &r) { InvalidatePanelRect(r); },
                            m_view.ExcludeButtonEvent);
    exclude.Run();
}

void CViewInput::OnUpdateExcludeButtonFromOrder(QAction &action) const
{
    // Uses the same rule as the Delete key in OnKeyDown, so the menu entry and the key are
    // available under the same conditions.
    action.setEnabled(CExcludeButtons::IsEnabled(m_doc, Panel()));
    action.setChecked(CExcludeButtons::IsChecked(m_doc, Panel()));
}

void CViewInput::OnSetModeButton()
{
    // Panels that do not offer the mode switch ignore the command.
    IModeSwitch *modes = As<IModeSwitch>(Panel());
    if (!modes)
        return;
    modes->ToggleMode();
    // The push-button may have taken the keyboard focus; without this the next keys would not
    // reach the panel.
    m_view.setFocus();
}

// ---- Tool tips ----

bool CViewInput::RelayAreaToolTip(const QHelpEvent &event)
{
    const CPanelVirevevo *panel = Panel();
    const SPanelInfo &info = m_doc.m_PanelInfo;
    // Returning false hands the event back to the scroll area's own handling, whereas true means
    // it has been dealt with here.
    if (!panel || ModelTests::IsConfigurableKeypad(info) || !m_bAreaToolTips || !m_bEmbedded || !InProgrammingMode())
        return false;
    const SIZE shown = m_view.ShownCanvasSize();
    const SIZE panelSize = ViewGeometry::PanelDisplaySize(m_doc, panel);
    if (panelSize.cx <= 0 || panelSize.cy <= 0)
        return false;
    // Here the areas are scaled up to viewport pixels, instead of the point being mapped to the
    // panel. A panel 200 units wide shown at 400 pixels has fx = 2, so an area from 10 to 30
    // answers between 20 and 60.
    const double fx = double(shown.cx) / panelSize.cx;
    const double fy = double(shown.cy) / panelSize.cy;
    for (int i = 1; i <= panel->LastAreaIndex(); ++i) {
        RECT r = panel->Area(i)->Rect;
        panel->ScaleRectForDisplay(&r);
        const QRectF tool = QRectF(QPointF(r.left * fx, r.top * fy), QPointF(r.right * fx, r.bottom * fy)).normalized();
        if (!tool.contains(event.pos()) || !panel->Area(i)->IsVisible)
            continue;
        m_view.m_nLastToolTipArea = i;
        // The tip disappears when the pointer leaves the given rectangle or the time runs out. An
        // empty text shows no tip, which is what areas without usable text give.
        QToolTip::showText(event.globalPos(), AreaToolTipText(i), m_view.viewport(), tool.toRect(),
                           m_nToolTipAutoPopMs);
        return true;
    }
    // Between areas a tip still showing is taken away, and the event counts as handled.
    QToolTip::hideText();
    return true;
}

QString CViewInput::AreaToolTipText(int index) const
{
    const CPanelVirevevo *panel = Panel();
    // Areas that are not buttons have no tip text.
    if (!panel || !panel->IsButtonIndex(index))
        return {};
    const CAreaVirevevo &area = *panel->Area(index);
    switch (area.NumTextLines) {
    case 1:
        return area.TextLine1;
    case 2:
        return area.TextLine1 + (area.IsVertical ? QStringLiteral("\n") : QStringLiteral(" ")) + area.TextLine2;
    // Counts other than 1 and 2 give an empty text, so no tip appears.
    default:
        return {};
    }
}

std::optional<SButtonTextEdit> CViewInput::RunButtonTextDialog(int areaIndex)
{
    return RunButtonInputDialog(m_doc, areaIndex, m_view.window(), *m_pRunner, *m_pSound);
}

std::optional<SAreaTextAnswer> CViewInput::RunAreaTextDialog(CAreaVirevevo &area, int areaIndex, bool multiLine)
{
    CPanelVirevevo *panel = Panel();
    // The multi-line dialog works on buttons only, while the other one accepts any area. No panel
    // gives the same empty answer as a cancelled dialog.
    if (!panel || (multiLine && !panel->IsButtonIndex(areaIndex)))
        return std::nullopt;
    // A generic lambda, because the two dialogs are separate types used in the same way. An empty
    // result means the dialog was not accepted; in an accepted one the caller still has to look at
    // TextAccepted.
    const auto answer = [this](auto &dialog) -> std::optional<SAreaTextAnswer> {
        if (m_pRunner->run(dialog) != QDialog::Accepted)
            return std::nullopt;
        return SAreaTextAnswer{dialog.TextAccepted(), dialog.Text()};
    };
    if (multiLine) {
        CMultiLineAreaTextDialog dialog(*panel, areaIndex, *m_pSound, m_view.window());
        return answer(dialog);
    }
    CPaperAreaTextDialog dialog(*panel, area, areaIndex, *m_pSound, m_view.window());
    return answer(dialog);
}
