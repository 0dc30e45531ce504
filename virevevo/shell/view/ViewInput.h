#pragma once

#include "platform/painting/RectTypes.h"
#include "virevevo/panel/text/AreaTextAnswer.h"
#include "virevevo/panel/text/ButtonTextEdit.h"
#include "virevevo/shell/commands/CommandTable.h"
#include "virevevo/shell/dialogs/DialogRunner.h"
#include "virevevo/shell/dialogs/ErrorSound.h"
#include "virevevo/shell/view/ViewContextMenu.h"

#include <QPoint>
#include <Qt>

#include <functional>
#include <optional>

class CPanelVirevevo;
class CVirevevoDoc;
class CVirevevoView;
class PaintContext;
class QAction;
class QHelpEvent;

// The input side of the panel view: mouse and keys go to the current panel object, the
// view's own strips (the chooser's arrow, the "Button behavior" legend) are flipped
// here, the context menu is shown, buttons are excluded from the order, two-mode panels
// switch their mode, the area tool tips are relayed, and an embedding host hears of
// every input through the document's events.
//
// Points arrive in viewport pixels ("client" points) and are turned into the panel's
// display units through the view's canvas mapping. Key codes are virtual-key codes.
class CViewInput
{
public:
    // The command the context menu and the in-place frame run.
    static constexpr int ExcludeButtonFromOrderCommand = 32832;

    CViewInput(CVirevevoView &view, CVirevevoDoc &doc, bool embedded);

    // ---- What the application and tests supply ----
    // The button-text dialog is run through these; by default modally with the bell.
    void SetDialogServices(IDialogRunner &runner, IErrorSound &sound);
    // The automation's switch of the area tool tips.
    void SetAreaToolTips(bool on) { m_bAreaToolTips = on; }
    // The frame's commands, which the context menu offers beside the view's own.
    void SetFrameCommands(CCommandTable *commands) { m_pFrameCommands = commands; }
    // The commands of the window the host shows the panel in; the context menu takes
    // them before the frame's.
    void SetInPlaceCommands(CCommandTable *commands) { m_pInPlaceCommands = commands; }
    void SetMenuPresenter(ViewContextMenu::Presenter presenter) { m_presentMenu = std::move(presenter); }
    // The view's own commands: Exclude button from order.
    CCommandTable &Commands() { return m_commands; }

    // ---- Mouse; flags are the mouse message's key flags ----
    void OnLButtonDown(unsigned flags, QPoint client);
    void OnLButtonUp(unsigned flags, QPoint client);
    void OnLButtonDblClk(unsigned flags, QPoint client);
    void OnRButtonDown(unsigned flags, QPoint client);
    void OnRButtonUp(unsigned flags, QPoint client, QPoint global);
    void OnMouseMove(unsigned flags, QPoint client);

    // ---- Keys ----
    void OnKeyDown(int key, int repeat, Qt::KeyboardModifiers modifiers);
    void OnKeyUp(int key, int repeat, Qt::KeyboardModifiers modifiers);
    // The modifiers of the key being handled; none outside a key handler.
    Qt::KeyboardModifiers KeyModifiers() const { return m_keyModifiers; }

    // ---- Commands ----
    void OnExcludeButtonFromOrder();
    void OnUpdateExcludeButtonFromOrder(QAction &action) const;
    // The mode push-button of the two-mode panels (command 301).
    void OnSetModeButton();

    // ---- Areas under a point of the panel (display units) ----
    // The first area in layout whose hit rectangle holds the point; 0 for none.
    int FindAreaAtPoint(unsigned flags, POINT p) const;
    // Releases, at the centre of its rectangle, every pressed area the point has left.
    void ReleaseStrayButtons(unsigned flags, POINT p);
    void ReleaseButtonAt(unsigned flags, POINT p);

    // ---- Tool tips ----
    // Shows the tool tip of the area under the event's point when the host switched
    // them on; false when the event is not the area tips'.
    bool RelayAreaToolTip(const QHelpEvent &event);
    // The text of area i: line 1, or both lines on two rows or side by side.
    QString AreaToolTipText(int index) const;
    void SetToolTipTiming(int autoPopMs) { m_nToolTipAutoPopMs = autoPopMs; }

    std::optional<SButtonTextEdit> RunButtonTextDialog(int areaIndex);
    std::optional<SAreaTextAnswer> RunAreaTextDialog(CAreaVirevevo &area, int areaIndex, bool multiLine);

private:
    CPanelVirevevo *Panel() const;
    // DPtoLP of the view's canvas.
    POINT ToPanel(QPoint client) const;
    // A painting context of the window's mapping, for the panel's input operations.
    void WithDC(const std::function<void(PaintContext &)> &use) const;
    bool InProgrammingMode() const;
    void SetPressed(int index, bool pressed);
    // The panel's button-up and the two events, at a converted point.
    void ButtonUpAt(unsigned flags, POINT p);
    void ToggleChooser(POINT p);
    void PickLegendOption(POINT p);
    void ShowContextMenu(QPoint global);
    void InvalidatePanelRect(const RECT &r);
    void InvalidateAll();

    CVirevevoView &m_view;
    CVirevevoDoc &m_doc;
    bool m_bEmbedded;
    bool m_bAreaToolTips = true;
    int m_nToolTipAutoPopMs = 5000;
    // The area the left button's press marked pressed, which its release lets go.
    int m_nPressedByMouse = 0;
    Qt::KeyboardModifiers m_keyModifiers;
    ModalDialogRunner m_modalRunner;
    BeepErrorSound m_beep;
    IDialogRunner *m_pRunner = &m_modalRunner;
    IErrorSound *m_pSound = &m_beep;
    CCommandTable m_commands;
    CCommandTable *m_pInPlaceCommands = nullptr;
    CCommandTable *m_pFrameCommands = nullptr;
    ViewContextMenu::Presenter m_presentMenu;
};
