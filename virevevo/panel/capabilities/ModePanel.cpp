/*
 * Runs the mode button and the redraw that follows a mode change. CModePushButton owns the button
 * window, which only a view offering IModeButtonView can make; without such a view the mode logic
 * still works and merely shows no button. A mode change passes through ToggleMode, which updates
 * the caption, then the bitmap, area visibility and view, and last releases a selection the new
 * mode hides. CreateModeButton must come before the button can be positioned or captioned.
 */
#include "virevevo/panel/capabilities/ModePanel.h"

#include "virevevo/panel/PanelDocument.h"

IModeButtonView *ModeButtonView(const CPanelVirevevo &panel)
{
    // Null when the panel has no view or its view cannot show a mode button; callers must check.
    return dynamic_cast<IModeButtonView *>(panel.Context().view);
}

// ---- CModePushButton ----

int CModePushButton::FontTenths(int tenths, bool scaled) const
{
    if (!scaled)
        return tenths;
    // The document scales an area's fonts in place, so a copy of area 1 carries the height through
    // and the panel's own font stays unchanged. Without an area 1 a default area of this panel
    // serves.
    const CAreaVirevevo *first = m_panel.Area(1);
    CAreaVirevevo copy = first ? *first : CAreaVirevevo(&m_panel);
    copy.LogFont1.lfHeight = tenths;
    m_panel.Doc().ScaleFontsToExtent(&copy);
    return copy.LogFont1.lfHeight;
}

bool CModePushButton::Create(const QString &caption, RECT layoutRect)
{
    // False means only that a button already exists. True does not promise a new one: it is also
    // returned without a suitable view, or when the look needs no button outside a host.
    if (m_button)
        return false;
    IModeButtonView *view = ModeButtonView(m_panel);
    if (!view)
        return true;
    const CPanelDocument &doc = m_panel.Doc();
    if (!doc.IsEmbedded()) {
        // Only a program running on its own sets the view's width here; an embedded one goes
        // straight to making the button.
        SIZE width{doc.m_PanelInfo.PanelWidth, doc.m_PanelInfo.PanelWidth};
        m_panel.ScaleSizeForDisplay(&width);
        view->SetWidth(width.cx, true);
        if (!m_look.standalone)
            return true;
    }
    m_panel.ScaleRectForDisplay(&layoutRect);
    m_button = view->CreateModeButton(caption, layoutRect, FontTenths(m_look.createdTenths, false));
    return true;
}

void CModePushButton::Position(const QString &caption, RECT layoutRect)
{
    IModeButtonView *view = ModeButtonView(m_panel);
    // Moves an existing button only, so nothing appears where Create made none.
    if (!m_button || !view)
        return;
    m_panel.ScaleRectForDisplay(&layoutRect);
    const RECT device = view->PanelRectToDevice(layoutRect);
    // The old window goes before the new one is made: the view shows one button.
    m_button.reset();
    m_button = view->CreateModeButton(caption, device, FontTenths(m_look.placedTenths, m_look.scalesPlacedText));
}

void CModePushButton::SetCaption(const QString &caption)
{
    if (m_button)
        m_button->SetCaption(caption);
}

// ---- ModeDisplay ----

namespace ModeDisplay {

void RepaintWholeView(const CPanelVirevevo &panel)
{
    // The view's update repaints its whole window with the background.
    if (IPanelView *view = panel.Context().view)
        view->UpdateAllViews();
}

void ReleaseSelectionIfTakenOut(const CPanelVirevevo &panel)
{
    // Nothing selected is entry 0, which is never taken out.
    const CAreaVirevevo *selected = panel.Area(panel.Doc().m_nSelectedArea);
    IModeButtonView *view = ModeButtonView(panel);
    if (!selected || selected->IsHidden == 0 || !view)
        return;
    // Scaled on a copy, so the area keeps its layout coordinates. The release is sent to the
    // centre: edges 40 and 100 give 70.
    RECT r = selected->Rect;
    panel.ScaleRectForDisplay(&r);
    view->ReleaseButtonAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void RunModeCommand(CPanelVirevevo &panel)
{
    // The view's command comes first; the panel toggles itself only when no such view exists.
    if (IModeButtonView *view = ModeButtonView(panel))
        view->OnSetModeButton();
    else if (IModeSwitch *modes = As<IModeSwitch>(&panel))
        modes->ToggleMode();
}

void Refresh(CPanelVirevevo &panel, IModeSwitch &modes)
{
    // The repaint comes last so that it shows both the new bitmap and the new visibility.
    panel.SetPanelBitmapId();
    modes.ApplyModeVisibility();
    RepaintWholeView(panel);
}

} // namespace ModeDisplay

// ---- CModeSwitchPanel ----

CModeSwitchPanel::CModeSwitchPanel(const PanelContext &context, const PanelTraits &row)
    : CPanelVirevevo(context, row)
    , m_modeButton(*this)
{
}

void CModeSwitchPanel::OnAreaSelected(int areaIndex)
{
    const CAreaVirevevo *area = Area(areaIndex);
    // Picking an area that the current mode hides switches the mode instead.
    if (area && area->IsHidden != 0)
        ModeDisplay::RunModeCommand(*this);
}

// ---- CTwoModePanel ----

CTwoModePanel::CTwoModePanel(const PanelContext &context, const PanelTraits &row, RECT modeButtonRect)
    : CModeSwitchPanel(context, row)
    , m_modeButtonRect(modeButtonRect)
{
}

QString CTwoModePanel::ModeButtonCaption(int mode)
{
    // The caption names the mode a press leads to, not the one shown.
    return mode == AdjustMode ? QStringLiteral("To Preset Mode") : QStringLiteral("To Adjust Mode");
}

QString CTwoModePanel::NewModeButtonCaption()
{
    return QStringLiteral("To PREset Mode");
}

void CTwoModePanel::CreateModeButton()
{
    // The button made now is replaced at once by one at the view's scale.
    if (m_modeButton.Create(NewModeButtonCaption(), m_modeButtonRect))
        PositionModeButton();
    m_nMode = AdjustMode;
    RefreshModeDisplay();
}

void CTwoModePanel::PositionModeButton()
{
    m_modeButton.Position(ModeButtonCaption(m_nMode), m_modeButtonRect);
}

void CTwoModePanel::ToggleMode()
{
    m_nMode = m_nMode == PresetMode ? AdjustMode : PresetMode;
    m_modeButton.SetCaption(ModeButtonCaption(m_nMode));
    RefreshModeDisplay();
    // Must follow the refresh, because it reads the hidden flag of the selected area under the new
    // mode.
    ModeDisplay::ReleaseSelectionIfTakenOut(*this);
}

void CTwoModePanel::RefreshModeDisplay()
{
    ModeDisplay::Refresh(*this, *this);
}

void CTwoModePanel::OnButtonUp(unsigned flags, int x, int y, PaintContext *dc)
{
    // The base class handles the event first, so the repaint shows its result.
    CPanelVirevevo::OnButtonUp(flags, x, y, dc);
    ModeDisplay::RepaintWholeView(*this);
}

void CTwoModePanel::OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc)
{
    CPanelVirevevo::OnKeyDown(key, repeat, flags, dc);
    ModeDisplay::RepaintWholeView(*this);
}
